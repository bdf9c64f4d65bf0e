/*
 * Works through a table of deliveries, one row per errand. Trigger contacts do the moving: a
 * pick-up swaps the standing goods for a copy on the fork and shows the drop zone, and the drop
 * reverses that and shows the delivered goods. Meanwhile the routine started by onStart waits
 * until the count of drops matches the level's rows, then ends the level or changes vehicle. The
 * slots in a row point into one of two sets of lists, chosen by level.
 */
#include "missions/forklift_deliveries.h"

#include "core/level/outcome.h"
#include "core/level/story.h"
#include "platform/vehicles/car.h"

namespace roadshow {

namespace {

constexpr FadeTiming Fade{.darkenWait = 0.1f};

// clang-format off
constexpr pickitem::Delivery Deliveries[] = {
    // level, pick-up, item, load, zone, drop, delivered
    {4,  "I1",   0,  0,  0,  "C1",   0},
    {4,  "I2",   1,  1,  1,  "C2",   1},
    {4,  "I3",   2,  2,  2,  "C3",   2},
    {4,  "I4",   3,  3,  3,  "C4",   3},
    {4,  "I5",   4,  4,  4,  "C5",   4},
    {5,  "Bc1",  5,  5,  8,  "B1",   5},
    {5,  "Bc2",  6,  6,  9,  "B2",   6},
    {5,  "Bc3",  7,  7,  10, "B3",   7},
    {6,  "L1",   8,  8,  11, "Ld1",  8},
    {6,  "L2",   9,  9,  12, "Ld2",  9},
    {6,  "L3",   10, 9,  13, "Ld3",  10},
    {6,  "L4",   11, 9,  14, "Ld4",  11},
    {6,  "L5",   12, 9,  15, "Ld5",  12},
    {6,  "L6",   13, 10, 16, "Ld6",  13},
    {7,  "P1",   14, 3,  17, "Pd1",  14, 15},
    {7,  "P2",   15, 11, 18, "Pd2",  15},
    {8,  "R1",   16, 4,  19, "Rd1",  16},
    {8,  "R2",   17, 12, 20, "Rd2",  17},
    {8,  "R3",   18, 13, 21, "Rd3",  18},
    {9,  "S1",   19, 14, 22, "Sd1",  19},
    {9,  "S2",   20, 0,  23, "Sd2",  20},
    {13, "A1",   0,  0,  0,  "BB1",  0},
    {13, "A2",   1,  1,  1,  "BB2",  1},
    {13, "A3",   2,  2,  2,  "BB3",  2},
    {13, "A4",   3,  3,  3,  "BB4",  3},
    {13, "A5",   4,  4,  4,  "BB5",  4},
    {14, "PP1",  5,  5,  8,  "PD1",  5},
    {14, "PP2",  6,  5,  9,  "PD2",  6},
    {14, "PP3",  7,  6,  10, "PD3",  7},
    {15, "PN1",  8,  7,  11, "DN1",  8},
    {15, "PN2",  9,  7,  12, "DN2",  9},
    {16, "CHB1", 10, 8,  13, "Chd1", 10, -1, 12},
    {16, "CHB2", 11, 8,  14, "Chd2", 11, -1, 13},
    {17, "SS1",  12, 9,  15, "ssd1", 14},
    {17, "SS2",  13, 0,  16, "ssd2", 15},
};
// clang-format on

}  // namespace

// Keeps the table's order, and gives an empty list for a level without rows: level 5 gets three,
// level 10 none.
std::vector<pickitem::Delivery> pickitem::deliveriesOf(int level) {
    std::vector<Delivery> rows;
    for (const Delivery& delivery : Deliveries)
        if (delivery.level == level) rows.push_back(delivery);
    return rows;
}

pickitem::Lists pickitem::lists() {
    // The two sets reuse the same slot numbers: item 0 is in `obj` for level 4 and in `obj11` for
    // level 13.
    return game().i_CurrentLevel < 13 ? Lists{obj, obj1, stops, activ} : Lists{obj11, obj12, stops1, activ1};
}

void pickitem::onStart() {
    runRoutine(shift());
}

Routine pickitem::shift() {
    // The goods go in any order that the driver takes them, one on the fork at a time.
    const int level = game().i_CurrentLevel;
    const auto deliveries = std::ssize(deliveriesOf(level));
    // Without the test for zero, a level without deliveries would end at once, since `i` starts at
    // 0 too. Level 4 waits for five.
    co_await until([this, deliveries] { return deliveries > 0 && i == deliveries; });

    // After the last, the level ends, or goes on in another vehicle once nothing stands in the way of a fade.
    if (!handsOver(level)) {
        finish();
        co_return;
    }
    co_await until(canFade);
    co_await changeVehicle();
}

void pickitem::onTriggerStay(const Contact& contact) {
    const Object trigger = contact.other;
    for (const Delivery& delivery : deliveriesOf(game().i_CurrentLevel)) {
        // Contact repeats while the fork stays in the trigger; `check`, set by the first take-up,
        // stops the repeats and also keeps a second load off the fork.
        if (trigger.hasTag("Collect") && trigger.name() == delivery.pickUp && !check) takeUp(delivery);
        if (trigger.hasTag("Drop") && trigger.name() == delivery.drop) setDown(delivery);
    }
}

void pickitem::takeUp(const Delivery& delivery) {
    const Lists list = lists();
    list.items[delivery.item].hide();
    // Goods may share a copy, as one load is carried at a time: L2 to L5 all show load 9.
    list.loads[delivery.load].show();
    list.zones[delivery.zone].show();
    check = true;
}

void pickitem::setDown(const Delivery& delivery) {
    const Lists list = lists();
    ++i;
    list.zones[delivery.zone].hide();
    // Setting down P1 shows item 15, the goods that P2 takes up.
    if (delivery.nextItem >= 0) list.items[delivery.nextItem].show();
    list.loads[delivery.load].hide();
    check = false;
    // CHB1 hides slot 12 of the delivered list and shows slot 10 in its place.
    if (delivery.placeholder >= 0) list.delivered[delivery.placeholder].hide();
    list.delivered[delivery.delivered].show();
}

void pickitem::finish() {
    markWonWithExtraTime();
    controls[ForkButtons].hide();
    wait();
}

void pickitem::wait() {
    hud::showClockAndPause(false);
    endStep();
}

Routine pickitem::changeVehicle() {
    listener().paused = true;
    // A pause now would freeze the forklift, and the hand-over would put the controls on top of the dialog.
    hud::showPauseButton(false);
    co_await fadeOut(Fade);
    platform::drivingControls().useSteeringWheel = false;
    // Set before lifterun, which reads it to choose the steering buttons over the wheel. The
    // switch lies between the two fades, so it happens in the dark.
    game().i = ButtonControls;
    lifterun();
    co_await fadeIn(Fade);
    latchFirstFade();
    hud::showPauseButton(true);
    listener().paused = false;
    self().hide();
}

void pickitem::lifterun() {
    hud::scaleItems(controls, {hud::Forward, hud::Backward}, 1.25f);
    hud::scaleItems(controls, {hud::SteerLeft, hud::SteerRight}, 1.5f);
    controls[ForkButtons].hide();
    controls[game().i == ButtonControls ? SteeringButtons : Wheel].show();
    for (int slot = FirstHudPart; slot <= LastHudPart; ++slot) controls[slot].show();
    controls[Extra].show();

    const int level = game().i_CurrentLevel;
    // lifterun can also be reached by name through operations(), so a level without a hand-over
    // gets the controls but neither a vehicle nor the road's marker.
    if (!handsOver(level)) return;
    controls[level == 4 ? EarlyVehicle : LateVehicle].show();
    lists().zones[YardMarker].hide();
    lists().zones[RoadMarker].show();
}

const Operations& pickitem::operations() const {
    static const Operations table{{"wait", &pickitem::wait}, {"lifterun", &pickitem::lifterun}};
    return table;
}

}  // namespace roadshow
