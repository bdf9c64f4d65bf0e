/*
 * Drives a floating body by rewriting its velocity and spin on each physics step. Inputs set the
 * rudder first, then propulsion changes the horizontal velocity, buoyancy the vertical, and
 * trimming the spin. Trimming reads the rudder and shares one wave phase with the buoyancy, so
 * heave and rocking belong to the same swell.
 */
#include "platform/vehicles/boat.h"

#include "platform/physics/actor.h"
#include "platform/physics/body.h"
#include "platform/runtime/time.h"
#include "platform/vehicles/car.h"

namespace platform {
namespace {

using time::Step;

constexpr float Draught = 0.35f;  ///< Lifted by this much, the hull is out of the water.
constexpr float HeaveDamping = 6;
constexpr float AsternShare = 0.4f;
constexpr float Keel = 3;  ///< How quickly sideways drift dies away, per second.

}  // namespace

float BoatController::speed() const {
    return glm::length(flat(self().get<Body>().velocity())) * KmhPerMetreSecond;
}

float BoatController::forwardSpeed() const {
    return glm::dot(self().get<Body>().velocity(), unit(flat(self().forward()))) * KmhPerMetreSecond;
}

bool BoatController::afloat() const {
    return self().position().y < waterLevel + Draught + bob;
}

void BoatController::onPhysicsStep() {
    if (playerDriven) {
        throttle = drivingControls().throttle - drivingControls().brake;
        steer = drivingControls().steer;
    }
    const float drive = canControl ? std::clamp(throttle, -1.0f, 1.0f) : 0;
    rudder_ = approach(rudder_, canControl ? std::clamp(steer, -1.0f, 1.0f) : 0, 5 * Step);
    // Speed is scaled to a range of 30, whatever the boat's limit: 25 km/h with a top speed of 50
    // gives 15.
    gearbox_.step(30 * speed() / std::max(topSpeed, 1.0f), 30, std::abs(drive),
                  afloat());  // It has one gear.

    auto& body = self().get<Body>();
    body.actor().glancing = true;
    const bool driven = afloat() || body.actor().scraping;
    // Returning before any velocity is written leaves the body's motion to the wheels.
    if (!driven && self().has<Vehicle>()) return;  // On land an amphibian is a car.

    // The id sets boats out of step with each other. Wrapping at 200 pi is seamless for the sines
    // below, as 1, 0.8 and 0.6 times it are all whole turns.
    const float phase = static_cast<float>(std::fmod(time::now() * 1.7 + self().id(), 200 * Pi));
    Vec3 velocity = driven ? propelled(body.velocity(), drive) : body.velocity();
    if (afloat()) {
        const float weight = -physics::Gravity.y;
        // At depth 0 the lift equals the weight; 0.35 m higher it is nothing, and 0.35 m deeper
        // twice the weight, before damping. The lower clamp keeps water from pulling the hull
        // down.
        const float depth = waterLevel + bob * std::sin(phase) - self().position().y;
        const float lift =
            std::clamp(weight * (1 + depth / Draught) - HeaveDamping * velocity.y, 0.0f, 8 * weight);
        velocity.y += (body.hasGravity() ? lift : lift - weight) * Step;
    }
    body.setVelocity(velocity);
    body.setAngularVelocity(trimmed(body.angularVelocity(), phase));
}

Vec3 BoatController::propelled(Vec3 velocity, float drive) const {
    const Vec3 ahead = unit(flat(self().forward())), across = glm::cross(AxisY, ahead);
    const float limit = std::max(topSpeed / KmhPerMetreSecond, 0.01f);
    const float pace = glm::dot(velocity, ahead);
    const float wanted = drive * limit * (drive < 0 ? AsternShare : 1);
    const float share = clamp01(std::abs(pace) / limit);
    float rate = acceleration * (1 - 0.6f * share * share);
    // Slowing down: opposite throttle bites at 1.5 times the acceleration, while easing off leaves
    // drag, from 0.3 of it near rest to 0.7 at top speed.
    if ((wanted - pace) * pace < 0) rate = acceleration * (drive * pace < 0 ? 1.5f : 0.3f + 0.4f * share);
    return velocity + ahead * (approach(pace, wanted, rate * Step) - pace) -
           across * glm::dot(velocity, across) * smoothing(Keel, Step);
}

Vec3 BoatController::trimmed(Vec3 spin, float phase) const {
    const float pace = forwardSpeed() / std::max(topSpeed, 1.0f);
    // Full turning comes from a third of top speed. Astern, past a twentieth of it, the rudder
    // works the other way round.
    const float underWay = std::lerp(1.0f / 3, 1.0f, clamp01(3 * std::abs(pace))) * (pace < -0.05f ? -1 : 1);
    const float swell = 12 * bob;
    const Quat trim =
        fromEuler({-lean / 3 * clamp01(pace) + swell * std::sin(0.8f * phase), yawOf(self().forward()),
                   -lean * rudder_ * clamp01(pace) + swell * std::cos(0.6f * phase)});
    // The cross product rights the hull towards the trim. As the trim has the present heading,
    // turning is left to the rudder.
    const Vec3 wanted =
        glm::cross(self().up(), trim * AxisY) * 4.0f + AxisY * glm::radians(turnRate) * rudder_ * underWay;
    return glm::mix(spin, wanted, smoothing(afloat() ? 7 : 1.5f, Step));
}

void BoatController::onFrame() {
    gearbox_.sound(engine);
}

}  // namespace platform
