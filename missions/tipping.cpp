/*
 * Tips the dumper by a chain of tweens whose closing messages name the next method, then swaps the
 * dumper for the car behind a fade. Those names are looked up in operations(), so a method renamed
 * in one place must be renamed in both. The level number decides how the emptying is staged and
 * what the hand-over shows. In a level without a job the chain ends in dust2, which then starts no
 * tween.
 */
#include "missions/tipping.h"

#include "core/level/outcome.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/tween/tween.h"
#include "platform/ui/minimap.h"

namespace roadshow {

namespace {

constexpr float TippingSpeed = 15;
constexpr float EmptyingSpeed = 0.25f;

/// The two ways in which levels wire the dumper.
enum class Job { None, OneDrive, SecondStage };

Job job() {
    switch (game().i_CurrentLevel) {
        case 2:
        case 11: return Job::OneDrive;
        case 3:
        case 12: return Job::SecondStage;
        default: return Job::None;
    }
}

}  // namespace

void damperdust::dust() {
    controls[TipButton].hide();
    tween::rotate(controls[Bed], {.z = -75, .speed = TippingSpeed, .local = true, .then = {self(), "dust1"}});
}

void damperdust::dust1() {
    tween::rotate(controls[Tailgate],
                  {.z = -60, .speed = TippingSpeed, .local = true, .then = {self(), "dust2"}});
}

void damperdust::dust2() {
    const platform::Message settled{self(), "dust3"};
    if (job() == Job::OneDrive) {
        particles.get<Particles>().play();
        tween::scale(controls[Load], {.y = 0, .speed = EmptyingSpeed, .then = settled});
        tween::scale(controls[Pile].show(), {.y = 0.9948f, .speed = EmptyingSpeed, .then = settled});
    } else if (job() == Job::SecondStage) {
        particles.show();
        // This tween sends no message, so the pile alone leads on to dust3, and the fade waits for
        // it even if the load is gone sooner.
        tween::scale(controls[Load], {.y = 0, .speed = EmptyingSpeed});
        tween::scale(controls[Pile].show(), {.y = 0.00185f, .speed = 0.05f, .then = settled});
    }
}

void damperdust::dust3() {
    if (job() == Job::OneDrive) particles.get<Particles>().stop();
    // In levels 2 and 11 the load and the pile each send dust3. The exchange lets just the first
    // call start the routine; a second one would run the hand-over twice.
    if (!std::exchange(fading_, true)) runRoutine(changeVehicle());
}

Routine damperdust::changeVehicle() {
    // Nothing else leads on from an empty dumper, so a pause or a fail only puts the fade off.
    while (!canFade()) co_await nextFrame();
    listener().paused = true;
    co_await fadeOut({});
    if (job() == Job::SecondStage) game().count = 2;
    // Called between the two fades, so the objects change places while the screen is dark.
    lifterun();
    co_await fadeIn({});
    latchFirstFade();
    if (job() == Job::None) co_return;
    hud::showPauseButton(true);
    listener().paused = false;
    self().hide();
}

void damperdust::lifterun() {
    if (job() == Job::None) return;
    hud::scaleItems(controls, {Forward, Backward}, 1.25f);
    hud::scaleItems(controls, {SteerLeft, SteerRight}, 1.5f);
    dus.hide();
    for (const Object object : {map, cam, stop, stop1, car}) object.show();

    if (job() == Job::OneDrive) {
        hud::showItems(controls, {game().i == ButtonControls ? SteeringButtons : CarSetA, CarHudA}, true);
        car.get<Body>().release();
        self().setLocalPosition(Vec3{0});
    } else {
        // With button controls, SteeringButtons replaces CarSetB, while CarSetA and CarHudB appear
        // either way. In the branch above it is CarSetA that the buttons replace.
        hud::showItems(controls, {game().i == ButtonControls ? SteeringButtons : CarSetB, CarSetA, CarHudB},
                       true);
        su1.show();
        map.get<Minimap>().target = car;
    }
}

const Operations& damperdust::operations() const {
    static const Operations table{{"dust", &damperdust::dust},
                                  {"dust1", &damperdust::dust1},
                                  {"dust2", &damperdust::dust2},
                                  {"dust3", &damperdust::dust3},
                                  {"lifterun", &damperdust::lifterun}};
    return table;
}

}  // namespace roadshow
