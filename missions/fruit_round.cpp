/*
 * Plays a level's collection points in table order. A contact picks the row for the count so far,
 * holds the vehicle, cart, clock and controls, and shows the row's scene. When the scene's time is
 * up, a timer either ends the level or swaps in the next point's objects, raises the count and
 * lets go.
 */
#include "missions/fruit_round.h"

#include "core/level/outcome.h"
#include "platform/physics/body.h"

namespace roadshow {

namespace {

constexpr int None = collectfruits::None;

// clang-format off
constexpr collectfruits::Call Calls[] = {
    {2, 0},
    {3, 1},
    {4, 2},
    {5, 3, {4, None}, 6},  {5, 5},
    {6, 7, {9, None}, 8},  {6, 10},
    {7, 11, {12, 13}},     {7, 14, {15, 16}},        {7, 17, {18, 19}},        {7, 20},
    {8, 41, {42, None}},   {8, 43, {44, None}, 23},  {8, 45, {46, None}, 25},  {8, 47},
    {9, 21, {22, None}, 23}, {9, 24, {26, None}, 25}, {9, 27, {29, None}, 28}, {9, 30},
    {10, 31, {32, 33}},    {10, 34, {35, None}, 23}, {10, 36, {37, None}, 25}, {10, 38, {39, None}, 28}, {10, 40},
};
// clang-format on

}  // namespace

std::vector<collectfruits::Call> collectfruits::roundOf(int level) {
    std::vector<Call> round;
    std::ranges::copy_if(Calls, std::back_inserter(round),
                         [=](const Call& call) { return call.level == level; });
    return round;
}

void collectfruits::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("Point")) return;
    const std::vector<Call> round = roundOf(game().i_CurrentLevel);
    // A level with a single point ignores the count. Otherwise the count is the row's index: at 1,
    // level 5 takes its second and last row.
    const std::size_t done = round.size() == 1 ? 0 : game().arrowcount;
    if (done >= round.size()) return;

    // Kept in a member because wait1 reads it after the scene, when this call has long returned.
    call_ = round[done];
    contact.other.destroy();
    setHeld(true);
    if (call_.last()) game().gamewin = true;
    points[call_.scene].show();
    after(SceneLength, call_.last() ? &collectfruits::wait : &collectfruits::wait1);
}

void collectfruits::wait() {
    endStep();
}

void collectfruits::wait1() {
    // The first point of level 5 hides 3 and 6, shows 4 and raises the count from 0 to 1.
    points[call_.scene].hide();
    if (call_.hidden != None) points[call_.hidden].hide();
    for (const int slot : call_.shown)
        if (slot != None) points[slot].show();
    ++game().arrowcount;
    setHeld(false);
}

void collectfruits::setHeld(bool held) {
    listener().paused = held;
    for (const Object vehicle : {self(), cart}) vehicle.get<Body>().setFrozen(held);
    hud::scaleItems(controls, {hud::Forward, hud::Backward}, held ? 0 : 1.25f);
    hud::scaleItems(controls, {hud::SteerLeft, hud::SteerRight}, held ? 0 : 1);
    hud::showItems(controls, {Wheel, Tools, Map}, !held);
    hud::runClock(!held);
}

}  // namespace roadshow
