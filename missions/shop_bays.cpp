/*
 * Runs a shopping errand bay by bay. A trigger parks the cart and sets pointstop, which lets a
 * drag send the goods off; each finished tween then calls the next operation by name, until ending
 * gives the driving back and moveOn shows the way on. game().point picks the row of the stop
 * table, and the later moves look it up afresh, so it must hold still from the drag until the
 * goods have landed.
 */
#include "missions/shop_bays.h"

#include "core/hud/level_hud.h"
#include "platform/audio/audio.h"
#include "platform/input/touch_area.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "scenery/pulses.h"

namespace roadshow {

namespace {

using Slide = ShopStop::Slide;

constexpr int ChestLevel = 12, ChestStop = 6;
// Stops count from 0 here, as point does, so 2 is the third stop of level 4.
constexpr int HoneyLevel = 4, HoneyStop = 2;
/// From this level on, two steps of the errand come before the first bay.
constexpr int FirstLevelWithCashMachine = 5;

/// The first level has a single stop, whatever `point` holds.
int stopNumber() {
    return game().i_CurrentLevel == 1 ? 0 : game().point;
}

const ShopStop* currentStop() {
    const auto stops = shopStopsOf(game().i_CurrentLevel);
    // Null for a level without rows or a point past its last one: level 2 has two rows, so only 0
    // and 1 pass.
    return stopNumber() >= 0 && stopNumber() < std::ssize(stops) ? &stops[stopNumber()] : nullptr;
}

}  // namespace

void levelcompl::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("Point")) return;
    contact.other.hide();
    self().get<Body>().freeze();
    game().pointstop = true;
    hud::scaleItems(control, {CameraButton, HornButton, ScaledSpare0, ScaledSpare1}, 0);
    hud::showItems(control, {DrivingButtons, Bays}, false);
    if (const ShopStop* stop = currentStop())
        self().setLocalPosition(stop->bay().position).setLocalEuler({0, stop->yaw, 0});
}

void Drag2::pull(Vec2) {
    const ShopStop* stop = currentStop();
    if (!game().pointstop || !stop) return;
    // Otherwise a second drag could start the chain again while the goods are still moving.
    self().get<TouchArea>().setEnabled(false);
    self().get<AudioSource>().play();

    Tween slide{.ease = Ease::OutBounce, .local = true, .then = {self(), "Marnu1"}};
    switch (stop->slide) {
        case Slide::X: slide.x = stop->slideTo; break;
        case Slide::Z: slide.z = stop->slideTo; break;
        // This leg changes only y; Marnu1 adds the z leg once the lift has ended.
        case Slide::LiftThenZ: slide.y = ShopStop::LiftHeight; break;
    }
    tween::move(card, slide);
}

void Drag2::Marnu1() {
    const ShopStop* stop = currentStop();
    if (!stop) return;
    if (stop->slide != Slide::LiftThenZ) return drop(stop->dropTo);
    tween::move(card,
                {.z = stop->slideTo, .ease = Ease::InBounce, .local = true, .then = {self(), "onepoint"}});
}

void Drag2::onepoint() {
    // One row uses LiftThenZ, stop 6 of level 12, so its height, 0.67, is read from there
    // directly.
    if (game().point == ChestStop) drop(shopStopsOf(ChestLevel)[ChestStop].dropTo);
}

void Drag2::drop(float height) {
    tween::move(card, {.y = height, .ease = Ease::InBounce, .local = true, .then = {self(), "ending"}});
}

void Drag2::ending() {
    hud::showItems(controls, {DrivingButtons, ShownSpare0}, true);
    hud::scaleItems(controls, {CameraButton, HornButton, ScaledSpare0, ScaledSpare1}, 1);
    controls[Cart].get<Body>().release();
    controls[ShownSpare1].show();
    controls[BayShot].hide();
    game().pointstop = false;
    // The stop is looked up while point still names the one just served; moveOn may raise it.
    if (const ShopStop* stop = currentStop()) moveOn(*stop);
}

void Drag2::moveOn(const ShopStop& stop) {
    // Taken before point goes up, so that the tests below still mean the stop being left.
    const int number = stopNumber();
    // Stop 0 gives 1 in level 4 but 3 in level 5, past the two extra steps.
    game().arrowcount = number + (stop.level < FirstLevelWithCashMachine ? 1 : 3);
    if (stop.marker != FinalTarget) ++game().point;
    controls[stop.marker].show();
    if (stop.level == HoneyLevel && number == HoneyStop) honey.get<scale>().setEnabled(true);
    if (stop.level == ChestLevel && number == ChestStop) obj[0].show();
    remove();
}

const Operations& Drag2::operations() const {
    // These names must match the strings in the tweens' then, which is how a finished move finds
    // its method.
    static const Operations table{
        {"Marnu1", &Drag2::Marnu1}, {"onepoint", &Drag2::onepoint}, {"ending", &Drag2::ending}};
    return table;
}

void buttoncode::onFrame() {
    constexpr float Reach = 100;
    if (!input::pointerPressed() || !game().pointstop || !self().hasTag("Ok")) return;
    const platform::Ray ray = Camera::main().rayThrough(input::pointer());
    const auto distance = self().get<TouchArea>().hitBy(ray);
    // A miss yields no distance; a hit within reach puts the key 100 units along the same ray.
    if (distance && *distance <= Reach) self().setPosition(ray.at(Reach));
}

const Operations& buttoncode::operations() const {
    static const Operations table{{"btnok", &buttoncode::btnok}};
    return table;
}

}  // namespace roadshow
