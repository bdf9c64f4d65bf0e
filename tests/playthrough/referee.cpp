/*
 * Turns the state of the running scene into a list of fouls. Each look picks the checks that suit
 * the scene and hands their conditions to forbid whether they hold or not, since one that does not
 * hold is what ends a spell. Spells are timed by the real clock, so that a paused game is watched
 * too. The look has to follow every frame: a newly loaded level is checked at once, while the
 * other checks wait for their interval.
 */
#include "tests/playthrough/referee.h"

#include "core/controls/sprite_button.h"
#include "core/level/outcome.h"
#include "platform/input/touch_area.h"
#include "platform/physics/body.h"
#include "platform/ui/canvas.h"

namespace roadshow {

namespace {

constexpr float LookEvery = 0.2f;
constexpr float LongestCutScene = 30;
constexpr float Moment = 2;  ///< Long enough for a dialog to slide away.
// The radius is measured over the ground from the world's origin, the other two from the height at
// which the vehicle started.
constexpr float WorldRadius = 8000, DeepestDrop = 80, HighestLeap = 300;

bool soundIsOff() {
    return listener().paused || listener().volume == 0;
}

/// Whether it does something towards the level's end, as the pause button and the horn do not.
bool playsTheLevel(const TouchArea* area) {
    const Object control = area->self();
    const Objects& controls = levelController().controls;
    for (const int slot : {GameController::Tools, GameController::SteeringSwitch})
        if (control.isWithin(controls[slot])) return false;
    return control.name() != "PauseBtn" && control.name() != "Shield" && area->reachablePoint();
}

}  // namespace

Objects reachableButtons() {
    Objects buttons;
    for (const TouchArea* area : TouchArea::all()) {
        const Component* button = area->self().tryGet<SpriteButton>();
        if (!button) button = area->self().tryGet<Button>();
        if (button && button->running() && area->reachablePoint()) buttons.push_back(area->self());
    }
    return buttons;
}

void Referee::look() {
    const bool inLevel = scene::current() == GameplayScene;
    // The exchange stores the new count and gives back the old one, so this is true once per load.
    // Spells timed in the old scene must not run on into the new one.
    if (std::exchange(loadCount_, scene::loadCount()) != scene::loadCount()) {
        since_.clear();
        if (inLevel) lookAtNewLevel();
    }
    if (time::realNow() < nextLook_) return;
    nextLook_ = time::realNow() + LookEvery;

    const Objects buttons = reachableButtons();
    if (inLevel) {
        lookAtVehicle();
        lookAtLevel(buttons);
    } else {
        forbid("no way on or out", buttons.empty(), LongestCutScene);
        forbid("a silent menu", soundIsOff() && !buttons.empty(), Moment);
    }
}

std::vector<std::string> Referee::fouls() const {
    std::vector<std::string> all = driver_.world.dropReports();
    for (const auto& [what, where] : fouls_) all.push_back(formatted("{} ({})", what, where));
    return all;
}

void Referee::lookAtNewLevel() {
    const GameManager& state = game();
    forbid("an outcome left from before", state.gamewin || state.gameover || state.time);
    forbid("a pause left from before", state.pause || soundIsOff() || time::scale() != PlaySpeed);
    forbid("a mission's state left from before",
           state.FadeProcess || state.playermissile || state.enemymissile);
    // The base for the height limits: from a start at 100, the vehicle may be anywhere between 20
    // and 400.
    startHeight_ = driver_.vehicle().position().y;
}

void Referee::lookAtVehicle() {
    const Object vehicle = driver_.vehicle();
    forbid("no vehicle", !vehicle);
    if (!vehicle) return;
    const Vec3 at = vehicle.position();
    // Written so that a position that is not a number fails too.
    const bool inside = glm::length(flat(at)) < WorldRadius && at.y > startHeight_ - DeepestDrop &&
                        at.y < startHeight_ + HighestLeap;
    // A frozen body is let off, wherever it is.
    forbid("a vehicle outside the world", !inside && !vehicle.get<Body>().frozen());
}

void Referee::lookAtLevel(const Objects& buttons) {
    const GameManager& state = game();
    const auto endDialogs =
        std::ranges::count_if(WinDialogs, dialogIsOpen) + std::ranges::count_if(LossDialogs, dialogIsOpen);
    const bool paused = dialogIsOpen("PauseDialog");
    const bool leaving = levelController().Loading.shown();
    forbid("two end dialogs", endDialogs > 1 && !leaving, Moment);
    forbid("an end dialog over the pause", endDialogs > 0 && paused && !leaving, Moment);
    forbid("no way on or out", buttons.empty(), LongestCutScene);

    // The checks that need the player at the controls hang on this, so an open dialog or the
    // loading screen ends their spells.
    const bool inPlay = endDialogs == 0 && !paused && !leaving;
    // A ship level that hands over to the boat counts as won from the sinking on.
    const bool decided = (state.gamewin && state.cars == 0) || state.gameover || state.time;
    forbid("an end without its dialog", inPlay && decided, LongestCutScene);
    forbid("paused without the dialog", inPlay && state.pause, Moment);
    forbid("nothing to play with", inPlay && std::ranges::none_of(TouchArea::all(), playsTheLevel),
           LongestCutScene);

    // A pedal within reach means that the player is being asked to drive. Driving also needs
    // control of the vehicle and a level that is still undecided.
    const bool pedal = inPlay && driver_.canTouch("Forward");
    const bool driving = pedal && driver_.hasControl() && !decided;
    forbid("pedals after the end", pedal && decided, Moment);
    forbid("pedals for a vehicle that is held", pedal && !driver_.hasControl(), Moment);
    forbid("driving without sound", driving && soundIsOff(), Moment);
    forbid("driving without steering", driving && !driver_.canTouch("Left") && !driver_.canTouch("Wheel"),
           Moment);
    const bool mayPause = find("PauseBtn").get<SpriteButton>().enabled();
    forbid("driving without a pause button", driving && !mayPause && state.parkingbar == 0, Moment);
    forbid("driving with the clock stopped", driving && !state.b_IsTimeEnable, Moment);
    // Called with false too, so that the end of a pause drops the snapshot and the next pause
    // takes its own.
    lookAtPause(paused && state.pause && !leaving);
}

void Referee::lookAtPause(bool paused) {
    if (!paused) {
        pausedAt_.reset();
    } else if (!pausedAt_) {
        // The first look at a pause only takes the snapshot that the later looks compare with.
        bodies_.clear();
        for (const Body* body : findAll<Body>()) bodies_.push_back(body->self());
        pausedAt_ = standing();
    } else {
        // The match must be exact, for the clock and the positions alike, and there is no grace. A
        // body that has vanished counts as a change; one that has appeared since does not.
        forbid("the level going on while paused", standing() != *pausedAt_);
    }
}

Referee::Standing Referee::standing() const {
    Standing now{.timer = game().timer};
    for (const Object body : bodies_)
        now.places.push_back(body ? std::optional{body.position()} : std::nullopt);
    return now;
}

// since_ keeps the time of the first look at which a condition held, and one look at which it does
// not hold starts the count anew. With a grace of 2, a state seen from 10.0 s on is a foul from
// 12.0 s; with a grace of 0 it is one at once.
void Referee::forbid(const std::string& what, bool holds, float grace) {
    if (!holds) {
        since_.erase(what);
    } else if (time::realNow() - since_.try_emplace(what, time::realNow()).first->second >= grace) {
        // An entry that is already there stays, so the report tells of the first time and not the
        // latest.
        fouls_.try_emplace(what, formatted("scene {}, mode {}, level {}, at {:.1f} s", scene::current(),
                                           game().mode, game().i_CurrentLevel, time::realNow()));
    }
}

}  // namespace roadshow
