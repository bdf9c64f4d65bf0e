/*
 * Compares each mission collider the vehicle enters with a table of checkpoints and plays out the
 * matching row. onTrigger hands the row to pass, which sets its latch, destroys props, halts a
 * vehicle and then ends the level or runs fade. At black, fade changes cameras and controls
 * through lifterun; after the first fade it may show a successor and hide this vehicle. The
 * lifting scenes run apart from that: animation shows one and then calls unhide1 or wait. Both
 * paths depend on game().count, the stage, which is 1 at first and SecondStage near the end.
 */
#include "missions/checkpoints.h"

#include "core/level/outcome.h"
#include "platform/physics/body.h"
#include "platform/ui/minimap.h"

namespace roadshow {

namespace {

constexpr int None = -1;
constexpr int SecondStage = 2;
/// Levels 10 to 14 play the checkpoints of levels 1 to 5 again.
constexpr int LastRepeated = 5, RepeatedAfter = 9;

enum Halt { Stop, StopAndAdvance, StopAndUnmap, TruckStop, TruckStopAndClose, FinishLine };
enum Sequel { GuardedFade, Fade, FreshFade, EndAtOnce, EndSoon, EndAfterShow };
constexpr bool Wins = true;

struct LiftScene {
    int stop{};
    float seconds{};
    bool handsBack = false;  ///< Otherwise it ends the level.
};

struct LiftStage {
    int level{};
    LiftScene first, later;
};

// Level 9 reads: at first show stops[22] for 5 seconds and hand the vehicle back; on the later
// stage show stops[1] for 3 seconds and end the level.
constexpr LiftStage LiftStages[] = {
    {1, {1, 3}, {1, 3}},        {2, {3, 3}, {3, 3}},       {3, {5, 3, true}, {8, 3}},
    {4, {10, 4}, {10, 4}},      {5, {1, 3}, {1, 3}},       {6, {8, 4, true}, {8, 4}},
    {7, {1, 3, true}, {3, 4}},  {8, {8, 4, true}, {8, 4}}, {9, {22, 5, true}, {1, 3}},
    {10, {8, 4, true}, {8, 4}},
};

/// The `stops` that a hand-back swaps: one is hidden, and two in a row are shown.
struct HandBack {
    int level{};
    int hidden{}, firstShown{};
    bool showsMan = false;
};

// These are the levels whose first lift scene hands back, and hidden is that scene's own stop:
// level 3 plays stops[5], then hides it and shows 6 and 7. The two tables must change together.
constexpr HandBack HandBacks[] = {{3, 5, 6, true}, {6, 8, 13},  {7, 1, 16, true},
                                  {8, 8, 19},      {9, 22, 23}, {10, 8, 26}};

/// By `count`, from 1.
constexpr GameWin::Pose LiftingSpots[] = {{{250, 0.513f, 321.57f}, {0, 90, 0}},
                                          {{237.24f, 2.42f, 209.12f}, {0, 180, 0}},
                                          {{250, 0.513f, 323.25f}, {0, 90, 0}}};

/// The level whose fades and hand-overs are played.
int patternLevel() {
    // Level 13 repeats level 4, which ends without a fade, so it is not mapped. Level 14 becomes
    // 5.
    const int level = game().i_CurrentLevel;
    const bool repeats = level == 10 || level == 11 || level == 12 || level == 14;
    return repeats ? level - RepeatedAfter : level;
}

void assume(Object object, const GameWin::Pose& pose) {
    object.setLocalPosition(pose.position).setLocalEuler(pose.euler);
}

}  // namespace

struct GameWin::Checkpoint {
    std::string_view name;
    int level;
    // Rows of one level may share a latch, as "7complete" and "Collider72" share check2; passing
    // either closes the other.
    bool GameWin::*latch;
    Halt halt;
    Sequel sequel;
    bool wins = false;
    std::array<int, 2> destroyed{None, None};  ///< Slots of `stops`.
    int destroyedInRepeat = None;              ///< In place of the first of those.

    /// An early level knows its checkpoints by name alone, and its repeat by their order alone.
    bool matches(const GameWin& mission, std::string_view entered) const {
        const int playing = game().i_CurrentLevel;
        // Later levels need both the name and an unset latch. In a repeat the latches alone move
        // things on: in level 11 the first collider takes row "2complete" and sets check1, and the
        // second then takes "21complete".
        if (level > LastRepeated) return playing == level && entered == name && !(mission.*latch);
        return playing == level ? entered == name : playing == level + RepeatedAfter && !(mission.*latch);
    }
};

/// The first that matches holds.
// clang-format off
constexpr GameWin::Checkpoint GameWin::Checkpoints[] = {
    {"1complete",   1,  &GameWin::check,  Stop,              GuardedFade},
    {"2complete",   2,  &GameWin::check1, Stop,              GuardedFade,  !Wins, {0, None}},
    {"21complete",  2,  &GameWin::check,  StopAndAdvance,    GuardedFade,  Wins,  {2, None}},
    {"3complete",   3,  &GameWin::check2, Stop,              GuardedFade,  !Wins, {1, 3}},
    {"31complete",  3,  &GameWin::check1, Stop,              EndSoon,      Wins},
    {"4complete",   4,  &GameWin::check3, Stop,              EndSoon,      Wins,  {0, None}, 2},
    {"5complete",   5,  &GameWin::check,  Stop,              GuardedFade,  !Wins, {0, None}, 1},
    {"6complete",   6,  &GameWin::check1, Stop,              GuardedFade},
    {"61complete",  6,  &GameWin::check2, Stop,              GuardedFade,  Wins},
    {"7complete",   7,  &GameWin::check2, Stop,              GuardedFade},
    {"71complete",  7,  &GameWin::check1, Stop,              GuardedFade,  Wins},
    {"8complete",   8,  &GameWin::check3, Stop,              GuardedFade},
    {"81complete",  8,  &GameWin::check1, Stop,              GuardedFade,  Wins},
    {"9complete",   9,  &GameWin::check2, Stop,              GuardedFade},
    {"91complete",  9,  &GameWin::check1, Stop,              GuardedFade,  Wins},
    {"10complete",  10, &GameWin::check2, Stop,              GuardedFade},
    {"11complete",  10, &GameWin::check1, Stop,              GuardedFade,  Wins},
    {"12complete",  12, &GameWin::check3, StopAndUnmap,      Fade},
    {"13complete",  12, &GameWin::check,  Stop,              EndAtOnce,    Wins},
    {"Collider6",   6,  &GameWin::check2, TruckStop,         FreshFade},
    {"Finish Line", 7,  &GameWin::check1, FinishLine,        EndAfterShow, Wins},
    {"Collider72",  7,  &GameWin::check2, TruckStopAndClose, EndSoon},
    {"Collider4",   7,  &GameWin::check,  TruckStop,         Fade},
    {"Collider1",   8,  &GameWin::check1, TruckStop,         Fade},
    {"Finish Line", 8,  &GameWin::check2, FinishLine,        EndAfterShow, Wins},
    {"Collider4",   8,  &GameWin::check3, TruckStop,         FreshFade},
    {"Collider8",   8,  &GameWin::check4, TruckStop,         FreshFade},
};
// clang-format on

GameWin::Pose GameWin::machinePose(int level) {
    return level == 5 ? Pose{{-11, 11, -133.5f}, {-90, 0, -90}}
                      : Pose{{-30.7f, 11, -148.7f}, {-90, 180, -180}};
}

void GameWin::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("MissionCollider")) return;
    // The first match ends the search, so one contact passes at most one checkpoint, and in a
    // repeat the order of the rows decides which one.
    for (const Checkpoint& checkpoint : Checkpoints)
        if (checkpoint.matches(*this, contact.other.name())) return pass(checkpoint);
}

void GameWin::pass(const Checkpoint& checkpoint) {
    this->*checkpoint.latch = true;
    auto destroyed = checkpoint.destroyed;
    // Level 4 destroys stops[0], while its repeat, level 13, destroys stops[2].
    if (game().i_CurrentLevel != checkpoint.level && checkpoint.destroyedInRepeat != None)
        destroyed.front() = checkpoint.destroyedInRepeat;
    for (const int slot : destroyed)
        if (slot != None && stops[slot]) stops[slot].destroy();
    halt(checkpoint);
    // Set before the sequel, since EndAtOnce reaches endStep within this same call.
    if (checkpoint.wins) game().gamewin = true;

    switch (checkpoint.sequel) {
        case EndAtOnce: return wait();
        case EndSoon: return after(0.5f, &GameWin::wait);
        case EndAfterShow: return after(6, &GameWin::wait);
        // FreshFade and Fade run without asking canFade; FreshFade also calls resetAlphas first.
        case FreshFade: resetAlphas(); [[fallthrough]];
        case Fade: return runRoutine(fade());
        case GuardedFade:
            if (canFade()) runRoutine(fade());
    }
}

void GameWin::halt(const Checkpoint& checkpoint) {
    // Nothing is frozen yet at the finish line: the vehicle turns for a second until wait2 freezes
    // it, and the level ends 6 seconds after the crossing.
    if (checkpoint.halt == FinishLine) return crossFinishLine();
    // A truck halt freezes the object named Model_Truck instead of this one and skips hide, so
    // driving_ keeps its value and fade may switch the sound on again.
    const bool truck = checkpoint.halt == TruckStop || checkpoint.halt == TruckStopAndClose;
    (truck ? find("Model_Truck") : self()).get<Body>().freeze();
    if (!truck) hide();

    if (checkpoint.halt == StopAndAdvance) {
        // Makes the coming fade a closing one: it shows ClosingView, and ok ends the level a
        // second after the picture is back.
        game().count = SecondStage;
    } else if (checkpoint.halt == StopAndUnmap) {
        for (const int slot : {Machine, MapMarker})
            if (MapIcon* icon = chart[slot].tryGet<MapIcon>()) icon->remove();
    } else if (checkpoint.halt == TruckStopAndClose) {
        game().levelRoot(7).hide();
        hud::scaleDrivingButtons(controls, 0);
        hud::showPauseButton(false);
    }
}

void GameWin::crossFinishLine() {
    hide();
    stops[0].show().get<AudioSource>().play();
    carcamer.setLocalPosition(carcamer.localPosition() + AxisY * 3.0f);
    self().get<Body>().setAngularVelocity({0, 0, 2});
    after(1, &GameWin::wait2);
}

void GameWin::hide() {
    // Until lifterun or unhide1 sets this again, fade leaves the sound paused.
    driving_ = false;
    hud::scaleDrivingButtons(controls, 0);
    controls[Wheel].setLocalScale(0);
    for (const Object object : {anima[0], controls[Tools], controls[Extras], carcamer, map}) object.hide();
    hud::showClockAndPause(false);
}

Routine GameWin::fade() {
    listener().paused = true;
    // The scene changes between the two waits, while the screen is black, so that no camera or
    // machine is seen to jump.
    co_await fadeOut({});
    changeSceneAtBlack();
    co_await fadeIn({});
    // Read only now because lifterun may have set driving_ at black. A paused game stays silent.
    if (driving_ && !game().pause) listener().paused = false;
    if (game().count == SecondStage) ok();
    if (latchFirstFade()) revealSuccessor();
}

void GameWin::changeSceneAtBlack() {
    const int pattern = patternLevel();
    // Pattern 2 can fade twice: at count 1 it goes on to lifterun, and once StopAndAdvance has
    // made the count 2 it shows the closing view without a hand-over.
    if (pattern == 2 && game().count != 1) {
        camers[ClosingView].show();
        return;
    }
    if (pattern == 1 && stops[0]) stops[0].destroy();
    if (pattern == 5) stops[game().i_CurrentLevel == 5 ? 2 : 3].show();
    lifterun();
}

void GameWin::lifterun() {
    switch (patternLevel()) {
        case 1:
            game().i = MachineControls;
            for (const Object object : {camers[MachineView], stops[1], map, controls[MachineSet]})
                object.show();
            hud::showPauseButton(true);
            break;
        case 2:
            camers[SecondView].show();
            controls[SecondSet].show();
            break;
        case 3:
            camers[LifterView].show();
            camers[ApproachView].hide();
            controls[LifterSet].show();
            break;
        case 5:
            game().i = MachineControls;
            carcamer.hide();
            assume(chart[Machine], machinePose(game().i_CurrentLevel));
            controls[MachineSet].show();
            hud::showPauseButton(true);
            break;
        // Levels without a hand-over leave here, before the clock, driving_ and handedOn_ are
        // touched.
        default: return;
    }
    hud::showClock(true);
    driving_ = handedOn_ = true;
}

void GameWin::revealSuccessor() {
    const int pattern = patternLevel();
    int successor = None;
    // The exchange stands first so that check is cleared on level 1 as well. On level 10 the
    // machine appears only if check was set.
    if (pattern == 1 && (std::exchange(check, false) || game().i_CurrentLevel == 1)) successor = Machine;
    if (pattern == 2 && game().count == 1) successor = SecondVehicle;
    if (pattern == 3) successor = Lifter;
    if (pattern == 5) successor = Machine;
    if (successor == None) return;
    listener().paused = false;
    chart[successor].show();
    self().hide();
}

void GameWin::hide1() {
    game().i = WheelControls;
    hud::scaleDrivingButtons(controls, 0);
    // Counts run from 1 and spots from 0, so count 2 takes LiftingSpots[1]. A count outside 1 to 3
    // leaves the vehicle where it is.
    if (const int stage = game().count; stage >= 1 && stage <= std::ssize(LiftingSpots))
        assume(self(), LiftingSpots[stage - 1]);
    map.hide();
    liftcontrol.show();
}

void GameWin::animation() {
    for (const LiftStage& stage : LiftStages) {
        if (stage.level != game().i_CurrentLevel) continue;
        const LiftScene& scene = game().count == 1 ? stage.first : stage.later;
        self().setLocalPosition(self().position() + AxisY * 50.0f);
        stops[scene.stop].show();
        after(scene.seconds, scene.handsBack ? &GameWin::unhide1 : &GameWin::wait);
    }
}

void GameWin::unhide1() {
    resetAlphas();
    driving_ = true;
    listener().paused = false;
    hud::scaleDrivingButtons(controls, 1.25f);
    timer.get<AudioSource>().play();
    map.show();
    hud::showClockAndPause(true);

    for (const HandBack& handBack : HandBacks) {
        if (handBack.level != game().i_CurrentLevel) continue;
        // From here on animation plays the later scene, and the next fade ends the level through
        // ok.
        game().count = SecondStage;
        if (handBack.showsMan) man.show();
        stops[handBack.hidden].hide();
        self().setLocalPosition(flat(self().position()) + AxisY * HandBackHeight);
        hud::showItems(stops, {handBack.firstShown, handBack.firstShown + 1}, true);
        // Undoes the freeze from halt; without this the player would have the controls back but a
        // vehicle that cannot move.
        self().get<Body>().release();
        handedOn_ = true;
    }
}

void GameWin::wait2() {
    self().get<Body>().freeze();
    timer.get<AudioSource>().stop();
    map.hide();
    hud::showClockAndPause(false);
}

void GameWin::wait() {
    endStep();
}

const Operations& GameWin::operations() const {
    static const Operations table{{"hide", &GameWin::hide},       {"lifterun", &GameWin::lifterun},
                                  {"hide1", &GameWin::hide1},     {"animation", &GameWin::animation},
                                  {"unhide1", &GameWin::unhide1}, {"wait2", &GameWin::wait2},
                                  {"ok", &GameWin::ok},           {"wait", &GameWin::wait},
                                  {"liftin", &GameWin::liftin}};
    return table;
}

}  // namespace roadshow
