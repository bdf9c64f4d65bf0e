/*
 * Links on-screen controls to the player's bike or car, and turns pedals and wheels to match its
 * speed. The components mostly work apart and meet in `game()`, where `bikeno` or `carsno` gives
 * the chosen vehicle and the steering mode and gear are kept. The four bike buttons do depend on
 * each other: each ramps its own input, writes its part to the same bike, and looks up "Left" and
 * "Right" by name to centre the steering.
 */
#include "core/controls/driving.h"

#include "core/controls/sprite_button.h"
#include "platform/ui/canvas.h"
#include "platform/vehicles/bike.h"
#include "scenery/spinners.h"

namespace roadshow {

using platform::Slider;

namespace {

constexpr float SteerAbove = 0.2f;
constexpr float CentreBelow = 0.1f;
// At a sensitivity of 5, a press takes 0.2 seconds from 0 to 1, and a release 0.05 seconds back.
constexpr float LetGoFaster = 4;

/// The chosen car in a list by `carsno`; empty if the list does not reach that far.
Object chosenCar(const Objects& cars) {
    // The cast turns a negative `carsno` into a huge number, so this one test covers both ends of
    // the list.
    return static_cast<std::size_t>(game().carsno) < cars.size() ? cars[game().carsno] : Object{};
}

}  // namespace

void Controller_bike_Qarv::onFrame() {
    const bool pressing = self().get<Button>().held();
    // Eased in, let go at once: a released button stops the turn.
    input = clamp01(input + time::frame() * (pressing ? sensitivity : -LetGoFaster * sensitivity));
    if (game().PlayerSelect != Bikes || game().bikeno < 0 || game().bikeno >= VehiclesPerFamily) return;

    auto& bike = player[game().bikeno].get<BikeController>();
    const std::string& role = self().name();
    if (role == "Forward") {
        bike.forwardInput = input;
    } else if (role == "Backward") {
        if (input > 0) bike.forwardInput = 0;
        bike.backInput = -input;
    } else if (input > SteerAbove) {
        bike.steerInput = role == "Left" ? -input : input;
    }

    const auto letGo = [](const char* side) {
        return find(side).get<Controller_bike_Qarv>().input < CentreBelow;
    };
    // Between 0.1 and 0.2 a fading input neither steers nor centres, so the bike keeps its last
    // steering there.
    if (letGo("Left") && letGo("Right")) bike.steerInput = 0;
}

void controlsawitch::steerBy(bool wheel) {
    platform::drivingControls().useSteeringWheel = wheel;
    controls[OfferWheel].setShown(!wheel);
    controls[OfferButtons].setShown(wheel);
    hud::scaleItems(controls, {hud::SteerLeft, hud::SteerRight}, wheel ? 0 : 1);
    controls[Wheel].setLocalScale(wheel ? 1 : 0);
    game().i = wheel ? WheelControls : ButtonControls;
}

const Operations& controlsawitch::operations() const {
    static const Operations table{{"street", &controlsawitch::street}, {"leftr", &controlsawitch::leftr}};
    return table;
}

void grea::onStart() {
    controls[Lever].get<Slider>().setValue(0.5f);
}

void grea::down() {
    const float lever = controls[Lever].get<Slider>().value();
    // The tests overlap at 0.35, where the later one wins and the gear is 0. Between 0.7 and 0.75
    // none holds, so at 0.72 the old gear stays.
    if (lever <= 0.35f) engage(1);
    if (lever >= 0.35f && lever <= 0.7f) engage(0);
    if (lever >= 0.75f) engage(2);
}

void grea::engage(int gear) {
    game().Gera = gear;
    if (const Object car = chosenCar(cars)) car.get<CarController>().canControl = gear != 0;
    if (gear == 0) return;
    controls[HighSign].setLocalScale(gear == 2 ? 1.25f : 0);
    controls[LowSign].setLocalScale(gear == 1 ? 1.25f : 0);
}

const Operations& grea::operations() const {
    static const Operations table{
        {"down", &grea::down}, {"btn", &grea::nothing}, {"up", &grea::nothing}, {"enginoff", &grea::nothing}};
    return table;
}

void HornPLay::SoundPLay() {
    if (const Object car = chosenCar(vehicles)) car.get<AudioSource>().play();
}

const Operations& HornPLay::operations() const {
    static const Operations table{{"SoundPLay", &HornPLay::SoundPLay}};
    return table;
}

void objref::onStart() {
    if (const Object car = chosenCar(players)) self().get<SpriteButton>().targetObject = car;
}

void bicycle_p_control::onStart() {
    pedal.add<LoopRotate_X>();
}

void bicycle_p_control::onFrame() {
    if (const auto* bike = self().tryGet<BikeController>()) pedal.get<LoopRotate_X>().speed = bike->speed();
}

void Wheelsmove::onFrame() {
    const auto& car = playr.get<CarController>();
    // Throttle and a nearly full brake together cancel out: at a speed of 10, 10 - 10 leaves the
    // wheels still.
    const float degrees = (car.throttle > 0 ? car.speed() : 0) - (car.brake >= 0.9f ? car.speed() : 0);
    for (const int wheel : {0, 1}) trye[wheel].turn({degrees, 0, 0});
}

}  // namespace roadshow
