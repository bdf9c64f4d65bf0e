#include "scenes/gameplay/player_seat.h"

#include "core/controls/driving.h"
#include "core/controls/sprite_button.h"
#include "core/hud/guidance.h"
#include "platform/physics/body.h"
#include "platform/vehicles/bike.h"
#include "platform/vehicles/follow_camera.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

/// The reset button lifts a vehicle, so it must not work in mid-air: a few presses would clear any wall.
constexpr float ResetOnlyBelow = 3;

// How fast two things must close, in metres a second, to be heard.
constexpr float BumpSpeed = 2.5f;
constexpr float CrashSpeed = 10;

}  // namespace

void PlayerSeat::takeSeat() {
    // Every slot, so that it is found whichever vehicle the player chose in the menus.
    const Objects everySlot(2 * VehiclesPerFamily, self());
    controller->cars = everySlot;
    controller->position = self();
    hud.tools.get<HornPLay>().vehicles = everySlot;
    hud.hornButton.setShown(self().has<AudioSource>());
    hud.map.get<Minimap>().target = self();

    const bool bike = self().has<BikeController>();
    for (const Object button : {hud.forward, hud.backward, hud.left, hud.right}) {
        button.get<Controller_bike_Qarv>().player = everySlot;
        button.get<Controller_bike_Qarv>().setEnabled(bike);
    }
    hud.steeringSwitch.setLocalScale(self().has<CarController>() ? 1 : 0);

    auto& follow = controller->cam.get<platform::FollowCamera>();
    follow.target = self();
    follow.distance = seat.cameraDistance;
    follow.height = seat.cameraHeight;
    follow.aim = seat.cameraAim;
    bonnetCamera.setParent(self()).setLocalPosition(seat.bonnetCamera / self().worldScale());
    guide.get<GuideArrow>().vehicle = self();
    guide.get<GuideArrow>().height = seat.arrowHeight;
}

void PlayerSeat::onFrame() {
    const Body* body = self().tryGet<Body>();
    if (controller->position != self() || !body) return;
    hud.resetButton.get<SpriteButton>().setEnabled(!body->frozen() &&
                                                   std::abs(body->velocity().y) < ResetOnlyBelow);
}

void PlayerSeat::onCollision(const Contact& contact) {
    AudioSource* speaker = self().tryGet<AudioSource>();
    if (speaker && contact.speed > BumpSpeed)
        speaker->playOnce(contact.speed > CrashSpeed ? sounds::crash() : sounds::bump());
}

const Operations& PlayerSeat::operations() const {
    static const Operations table{{"takeSeat", &PlayerSeat::takeSeat}};
    return table;
}

}  // namespace roadshow
