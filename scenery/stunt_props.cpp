/*
 * Answers contacts by the tag of the other object: sets a body spinning, snaps a gate to a fixed
 * angle, or slows game time until a timer restores it.
 */
#include "scenery/stunt_props.h"

#include "platform/physics/body.h"

namespace roadshow {

void newhadel::onCollision(const Contact& contact) {
    if (contact.other.hasTag("jump")) self().get<Body>().setAngularVelocity({0, 20, 0});
}

void collisionmove::onCollisionStay(const Contact& contact) {
    constexpr float Open = 90;
    constexpr float Overturned = 120;
    // Rounded, since a quarter turn reads back a hair to either side of 90 and would count as another angle.
    const auto yaw = [this] { return std::round(self().yaw() * 100) / 100; };
    const auto snapTo = [this](float angle) { self().setLocalEuler({0, angle, 0}); };

    if (contact.other.hasTag("move")) {
        if (yaw() > Open) snapTo(Open);
        // The yaw is read again here, so a gate that the line above has just snapped to 90 is left
        // there, while one at 60 goes to 0.
        if (yaw() < Open) snapTo(0);
    } else if (contact.other.hasTag("win")) {
        // A gate at 0 opens to 90, one from 90 to 120 stays as it is, and one at 130 goes to 0.
        if (yaw() < Open) {
            snapTo(Open);
        } else if (yaw() > Overturned) {
            snapTo(0);
        }
    }
}

void slow_motion::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("JET")) time::setScale(0.2f);
}

void slow_motion::onTriggerEnd(const Contact&) {
    after(0.35f, &slow_motion::RESUME_TIME);
}

void slow_motion::RESUME_TIME() {
    time::setScale(1);
}

}  // namespace roadshow
