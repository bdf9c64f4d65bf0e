/*
 * Turns standing still in the right place into an event. watchVehicle fills a bar frame by frame,
 * freezes the vehicle and calls the virtual hide, from which a timed chain runs through animation
 * and controlhide to unhide, which lets the vehicle go. A round's stop then moves game().count on
 * and destroys itself, while the fuel station hides and opens again later. Whatever path is taken,
 * the vehicle stays frozen until unhide or closeFor releases it, unless the level ends first.
 */
#include "missions/stop_points.h"

#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "core/state/wallet.h"
#include "platform/animation/clips.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/ui/sprite.h"

namespace roadshow {

namespace {

using enum checkDistance::Show;

/// Farther off than this, the vehicle has driven away and the progress is lost.
constexpr float LeavingDistance = 5;

// clang-format off
constexpr checkDistance::Stop Stops[] = {
    {1, Play, 2, 8}, {1, Appear, 1, 6}, {1, Appear, 1, 6},
    {2, Play, 1, 8}, {2, Appear, 1, 6},
    {3, Fuel, 1, 5}, {3, Play, 1, 8},   {3, Play, 1, 6},
    {4, Play, 3, 8}, {4, Appear, 1, 6}, {4, Appear, 1, 6}, {4, Appear, 1, 6},
    {5, Play, 2, 8}, {5, Appear, 2, 6}, {5, Appear, 1, 6}, {5, Appear, 1, 6},
    {6, Fuel, 1, 5}, {6, Play, 2, 8},   {6, Appear, 2, 6},
    {7, Play, 1, 8}, {7, Play, 2, 6},   {7, Appear, 1, 6}, {7, Appear, 1, 6},
    {8, Play, 1, 8}, {8, Play, 1, 6},   {8, Play, 1, 8},   {8, Play, 1, 8}, {8, Appear, 4, 8}, {8, Appear, 4, 6},
};
// clang-format on

const checkDistance::Stop* stopAt(int count) {
    // count starts at 1, so it is one more than the index. Zero or a count past the end gives
    // null, which callers also use to ask whether a further stop exists.
    const auto stops = checkDistance::stopsOf(game().i_CurrentLevel);
    return count >= 1 && count <= std::ssize(stops) ? &stops[count - 1] : nullptr;
}

}  // namespace

void StopPoint::watchVehicle(Vec2 box) {
    if (arrived_ || !canFade()) return;
    // In the point's own axes x is across and z along the heading, so the box turns with the
    // object.
    const Vec3 offset = self().toLocal(player.position());
    const bool inside = std::abs(offset.x) <= box.x && std::abs(offset.z) <= box.y;
    const bool straight = std::abs(signedAngle(player.yaw() - self().yaw())) <= HeadingTolerance;
    // Between the box and this distance nothing changes, so the progress is kept.
    if (glm::length(offset) >= LeavingDistance) {
        bar.hide();
        increse = 0;
        return;
    }
    // Rolling a little out of the box, or standing askew, holds the bar where it is: only driving off
    // loses it.
    if (!inside) return;
    bar.show();
    if (!straight) return;

    Sprite& fill = filling.get<Sprite>();
    // The first quarter fills at double speed. At speed 0.4 that takes 0.5 / 0.8 = 0.625 seconds,
    // and the remaining 1.5 / 0.4 = 3.75 seconds, about 4.4 in all.
    increse += speed * time::frame() * (increse < 0.5f ? 2 : 1);
    fill.setClipWidth(increse / 2);
    if (fill.clip.width < 1) return;

    // Set before hide so that later frames return at the top; otherwise the arrival would be
    // repeated on each frame while the vehicle stands there.
    arrived_ = true;
    player.get<Body>().freeze();
    bar.hide();
    hide();
}

void StopPoint::awaitNextVisit() {
    arrived_ = false;
    // Progress is still at 2 after an arrival, so without this the next visit would count as full
    // on its first frame in the box.
    increse = 0;
}

void StopPoint::showControls(bool shown) {
    const float scale = shown ? 1 : 0;
    map.setShown(shown);
    hud::scaleItems(controls, {hud::Forward, hud::Backward}, scale);
    hud::scaleSteering(controls, Wheel, scale);
    hud::showItems(controls, {Tools, Guidance, Coins, Switches}, shown);
    hud::runClock(shown);
    // Only giving the controls back touches the listener; putting them away leaves it as it was.
    if (shown) listener().paused = false;
}

void StopPoint::showServing(bool serving) {
    anim[Idle].setShown(!serving);
    anim[Serving].setShown(serving);
    if (serving) anim[Serving].get<Clips>().play();
}

void StopPoint::wait() {
    endStep();
}

void StopPoint::wait1() {
    guardedEndStep();
}

void StopPoint::complete() {
    completingEndStep();
}

void StopPoint::free() {
    anim[0].show();
    after(2.5f, &StopPoint::wait);
}

void StopPoint::free1() {
    playThenEnd(3);
}

void StopPoint::free2() {
    playThenEnd(2.5f);
}

void StopPoint::playThenEnd(float delay) {
    anim[0].get<Clips>().play();
    after(delay, &StopPoint::wait);
}

std::span<const checkDistance::Stop> checkDistance::stopsOf(int level) {
    // Binary search, so Stops must stay sorted by level. A level without rows, such as 9, gives an
    // empty span.
    return std::ranges::equal_range(Stops, level, {}, &Stop::level);
}

void checkDistance::onFrame() {
    if (stopAt(game().count)) watchVehicle(Box);
}

void checkDistance::hide() {
    if (!stopAt(game().count)) return;
    // Only the marker goes now; the object itself has to last until unhide, as the timed calls
    // still run on it.
    points[Marker].destroy();
    showControls(false);
    animation();
}

void checkDistance::animation() {
    const Stop* stop = stopAt(game().count);
    if (!stop) return;
    // Fuel works with the two attendant slots, and the tank is filled at the start of the show.
    if (stop->show == Fuel) {
        showServing(true);
        hud::refuel(fuelfilling);
    } else {
        // Actors fill the slots from 0 up, so a row with 4 uses anim 0 to 3.
        for (int actor = 0; actor < stop->actors; ++actor) {
            if (stop->show == Appear) anim[actor].show();
            anim[actor].get<Clips>().play();
            anim[actor].get<PathMover>().setEnabled(true);
        }
    }
    // Level 1 has three stops: counts 1 and 2 go on to controlhide after 8 and 6 seconds, and
    // count 3 wins and ends 6 seconds later.
    if (stopAt(game().count + 1)) {
        after(stop->seconds, &checkDistance::controlhide);
    } else {
        game().gamewin = true;
        after(stop->seconds, &StopPoint::wait);
    }
}

void checkDistance::controlhide() {
    // count must not have changed since animation, or the wrong row's actors would be hidden.
    if (const Stop* stop = stopAt(game().count)) {
        for (int actor = 0; actor < stop->actors; ++actor) anim[actor].hide();
        if (stop->show == Fuel) showServing(false);
    }
    showControls(true);
    unhide();
}

void checkDistance::unhide() {
    if (stopAt(game().count) && stopAt(game().count + 1)) {
        // Raised only after controlhide has used the old value, and only when a next stop exists.
        ++game().count;
        points[Next].show();
    }
    player.get<Body>().release();
    self().destroy();
}

void checkDistance::fuelstop() {
    game().count = 2;
    hud::showItems(extrapoints, {0, 1}, true);
}

void checkDistance1::onStart() {
    // Such a round refuels for nothing at its first stop.
    if (const auto* stop = stopAt(game().count); stop && stop->show == Fuel) self().hide();
}

void checkDistance1::onFrame() {
    // This is the station's own wider Box, which hides the one in StopPoint.
    watchVehicle(Box);
}

void checkDistance1::hide() {
    // When the money does not suffice, the vehicle stays frozen under the notice for 3 seconds,
    // until outofmoney.
    if (wallet::spend(Price)) {
        showControls(false);
        animation();
    } else {
        hud::showClockAndPause(false);
        controls[Notice].setLocalScale(1);
        after(3, &checkDistance1::outofmoney);
    }
}

void checkDistance1::animation() {
    showServing(true);
    after(5, &checkDistance1::controlhide);
}

void checkDistance1::controlhide() {
    showServing(false);
    // Here the tank fills after the 5 seconds of serving, unlike at a free stop.
    hud::refuel(fuelfilling);
    showControls(true);
    unhide();
}

void checkDistance1::unhide() {
    closeFor(30);
}

void checkDistance1::outofmoney() {
    controls[Notice].setLocalScale(0);
    hud::showClockAndPause(true);
    closeFor(10);
}

void checkDistance1::closeFor(float seconds) {
    player.get<Body>().release();
    // The timer has to run on while the object is hidden, because fuelfill is what shows it again.
    after(seconds, &checkDistance1::fuelfill);
    // Hides the object; the class's own hide is the arrival and would charge again.
    self().hide();
}

void checkDistance1::fuelfill() {
    awaitNextVisit();
    self().show();
}

Operations StopPoint::operationsWith(const Operations& more) {
    // Pointers to the virtual methods still call the override of the actual object, so one table
    // serves both classes. wait2 is a second name for wait1.
    Operations table{
        {"hide", &StopPoint::hide},     {"animation", &StopPoint::animation},
        {"unhide", &StopPoint::unhide}, {"controlhide", &StopPoint::controlhide},
        {"wait", &StopPoint::wait},     {"complete", &StopPoint::complete},
        {"wait1", &StopPoint::wait1},   {"wait2", &StopPoint::wait1},
        {"free", &StopPoint::free},     {"free1", &StopPoint::free1},
        {"free2", &StopPoint::free2},   {"showChart", &StopPoint::showChart},
    };
    table.insert(table.end(), more.begin(), more.end());
    return table;
}

const Operations& checkDistance::operations() const {
    static const Operations table = operationsWith({{"fuelstop", &checkDistance::fuelstop}});
    return table;
}

const Operations& checkDistance1::operations() const {
    static const Operations table = operationsWith(
        {{"outofmoney", &checkDistance1::outofmoney}, {"fuelfill", &checkDistance1::fuelfill}});
    return table;
}

}  // namespace roadshow
