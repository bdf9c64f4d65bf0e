/*
 * Drives the joints of an excavator, a crane and two lifters with tweens. An operation sends a
 * part towards a fixed angle or height, and where it comes to rest depends on whether another
 * operation halts it on the way. The lifters also show what their tool is doing through the flags
 * `game().up` and `game().down`, and lift an earlier pause from a part before they move it.
 */
#include "core/controls/machines.h"

namespace roadshow {

namespace {

constexpr float ExcavatorLag = 0.2f;
// At a speed of 30 this end is about 600 seconds away, so in practice a swing goes on until it is
// stopped.
constexpr float EndlessSwing = 17999;

/// The whole move takes the same time, however little of it is left.
void bend(Object part, float angle) {
    tween::rotate(part, {.x = angle, .y = 0, .time = 2, .delay = ExcavatorLag, .local = true});
}

void swing(Object cab, float angle) {
    tween::rotate(cab, {.y = 0, .z = angle, .speed = 30, .delay = ExcavatorLag, .local = true});
}

}  // namespace

void workJoint(Object part, Tween turn) {
    turn.local = true;
    // Lifts any pause left on the part before it gets its new turn.
    tween::resume(part);
    tween::rotate(part, turn);
}

void signalTool(bool up, bool down) {
    game().up = up;
    game().down = down;
}

void excavatorMove::fingersUp() {
    colliderFinger.show();
    bend(fingers, -90);
}

void excavatorMove::fingersDown() {
    colliderFinger.show();
    bend(fingers, 0);
}

// `fingersUp` and `fingersDown` switch the collider on, and reaching the end angle does not switch
// it off; this does.
void excavatorMove::pauseFingers() {
    tween::stop(fingers);
    colliderFinger.hide();
}

void excavatorMove::rightTurn() {
    swing(turn, EndlessSwing);
}

void excavatorMove::leftTurn() {
    swing(turn, -EndlessSwing);
}

void excavatorMove::armDown() {
    // From one end of the arm's travel to the other is 25.75 + 19.2 = 44.95 degrees in 2 seconds;
    // from half way the arm goes at half that pace.
    bend(arm, 25.75f);
}

void excavatorMove::armUp() {
    bend(arm, -19.2f);
}

void excavatorMove::handUp() {
    bend(hand, -89.64063f);
}

void excavatorMove::handDown() {
    bend(hand, 4);
}

const Operations& excavatorMove::operations() const {
    static const Operations table{
        {"fingersUp", &excavatorMove::fingersUp},
        {"fingersDown", &excavatorMove::fingersDown},
        {"pauseFingers", &excavatorMove::pauseFingers},
        {"rightTurn", &excavatorMove::rightTurn},
        {"leftTurn", &excavatorMove::leftTurn},
        {"pauseTurn", &excavatorMove::pauseTurn},
        {"armDown", &excavatorMove::armDown},
        {"armUp", &excavatorMove::armUp},
        {"pauseArm", &excavatorMove::pauseArm},
        {"handUp", &excavatorMove::handUp},
        {"handDown", &excavatorMove::handDown},
        {"pauseHand", &excavatorMove::pauseHand},
        {"disableControls", &excavatorMove::disableControls},
    };
    return table;
}

void cranecontroller::up() {
    // 108000 degrees are 300 full turns, which at 200 a second take 540 seconds.
    tween::rotate(controls[0], {.x = 108000, .speed = 200, .local = true});
}

const Operations& cranecontroller::operations() const {
    static const Operations table{{"up", &cranecontroller::up},         {"down", &cranecontroller::nothing},
                                  {"right", &cranecontroller::nothing}, {"left", &cranecontroller::nothing},
                                  {"up1", &cranecontroller::nothing},   {"down1", &cranecontroller::nothing}};
    return table;
}

void liftercontro::up() {
    signalTool(false, false);
    workJoint(controls[Boom], {.y = 0, .speed = 15});
}

void liftercontro::down() {
    workJoint(controls[Boom], {.y = 40, .speed = 15});
}

void liftercontro::right() {
    // 1080 degrees are three full turns, 43.2 seconds at a speed of 25.
    workJoint(controls[Column], {.z = 1080, .speed = 25});
}

void liftercontro::left() {
    signalTool(false, false);
    workJoint(controls[Column], {.z = -1080, .speed = 25});
}

void liftercontro::up1() {
    // Raises the down signal, which `up` and `left` clear; `down`, `right` and `down1` leave both
    // signals alone.
    signalTool(false, true);
    workJoint(controls[Jib], {.x = -15, .speed = 15});
}

void liftercontro::down1() {
    workJoint(controls[Jib], {.x = 45, .speed = 15});
}

const Operations& liftercontro::operations() const {
    static const Operations table{
        {"up", &liftercontro::up},       {"down", &liftercontro::down},   {"stop", &liftercontro::stop},
        {"right", &liftercontro::right}, {"left", &liftercontro::left},   {"stop1", &liftercontro::stop1},
        {"up1", &liftercontro::up1},     {"down1", &liftercontro::down1}, {"stop2", &liftercontro::stop2},
    };
    return table;
}

void liftercontroller::up() {
    signalTool(true, false);
    slideTo(Raised);
}

void liftercontroller::down() {
    slideTo(Lowered);
    // The up signal ends at once, while the down signal comes half a second later, from `wait`.
    game().up = false;
    after(0.5f, &liftercontroller::wait);
}

void liftercontroller::wait() {
    game().down = true;
}

void liftercontroller::up2() {
    tween::pause(up1);
    signalTool(false, false);
}

void liftercontroller::slideTo(float height) {
    // Undoes the pause that `up2` leaves on the slide.
    tween::resume(up1);
    tween::move(up1, {.y = height, .speed = Speed, .local = true});
}

const Operations& liftercontroller::operations() const {
    static const Operations table{{"up", &liftercontroller::up},
                                  {"down", &liftercontroller::down},
                                  {"up2", &liftercontroller::up2},
                                  {"wait", &liftercontroller::wait}};
    return table;
}

}  // namespace roadshow
