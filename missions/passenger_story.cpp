/*
 * Plays a level's stops from a table of steps. Staying in a "Parking" trigger fills a bar; when it
 * is full the zone is destroyed, the body frozen, the controls taken away and the stop's arrival
 * steps performed. Those steps can start the fade, which performs the steps meant for the black
 * screen, and can call the resume. Resuming gives the controls back and ends in endingpart, which
 * may advance game().count. That count and the level number together select the stop, so it must
 * not move while a scene still needs its steps.
 */
#include "missions/passenger_story.h"

#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/ui/sprite.h"

namespace roadshow {

namespace {

constexpr FadeTiming Timing{.alphaStep = 0.4f};
constexpr float CardSeconds = 5;

const story::Stop* currentStop() {
    return story::stopAt(game().i_CurrentLevel, game().count);
}

bool inLevels(int first, int last) {
    return game().i_CurrentLevel >= first && game().i_CurrentLevel <= last;
}

}  // namespace

void Parkingnew::onTriggerStay(const Contact& contact) {
    // Contact repeats while the vehicle stays inside, so `first` has to keep a new wait from
    // starting during a scene. Without a current stop the zone is ignored.
    if (!contact.other.hasTag("Parking") || first || !currentStop()) return;
    parking = true;
    obj = contact.other;
}

void Parkingnew::onTriggerEnd(const Contact& contact) {
    // A finished wait has already cleared `parking`, so the end of contact with that zone changes
    // nothing here.
    if (!contact.other.hasTag("Parking") || !parking) return;
    stopWaiting();
    if (canFade()) hud::enablePauseButton(true);
}

void Parkingnew::onFrame() {
    if (!parking || !canFade()) return;
    if (!hud::fillWaitBar(bar, fillingbar, game().parkingbar, speed)) return;

    obj.destroy();
    self().get<Body>().freeze();
    first = true;
    // Clears `parking`, without which the next frame would go on with a zone that is already
    // destroyed.
    stopWaiting();
    controlsoff();
}

void Parkingnew::stopWaiting() {
    parking = false;
    hud::clearWaitBar(bar, fillingbar, game().parkingbar);
}

void Parkingnew::controlsoff() {
    // Both steering schemes are scaled away, whichever is in use; controlson brings back just the
    // one that game().i selects.
    hud::scaleItems(control, {hud::SteerLeft, hud::SteerRight, Wheel}, 0);
    control[EarlyExtra].hide();
    showControls(false);
    Animations();
}

void Parkingnew::controlson() {
    if (game().i == WheelControls) {
        control[Wheel].setLocalScale(1);
    } else {
        hud::scaleItems(control, {hud::SteerLeft, hud::SteerRight}, 1);
    }
    if (!inLevels(5, 8)) control[EarlyExtra].show();
    showControls(true);
    endingpart();
}

void Parkingnew::showControls(bool shown) {
    listener().paused = !shown;
    hud::scaleItems(control, {hud::Forward, hud::Backward, Tools, Switches}, shown ? 1 : 0);
    hud::showItems(control, {Map, Guidance}, shown);
    if (inLevels(9, 12)) control[LateExtra].setShown(shown);
    hud::runClock(shown);
}

void Parkingnew::Animations() {
    if (const auto* stop = currentStop()) perform(stop->arrival);
}

void Parkingnew::startfading() {
    runRoutine(changeScene());
}

Routine Parkingnew::changeScene() {
    co_await fadeOut(Timing);
    // The stop is looked up again because the fade spans many frames. Its steps run between the
    // two fades, so the scene changes out of sight.
    if (const auto* stop = currentStop()) perform(stop->atBlack);
    co_await fadeIn(Timing);
    latchFirstFade();
}

void Parkingnew::endingpart() {
    first = false;
    // A first step of Nothing marks a stop with nothing to resume: the count stays, and the same
    // stop remains current. The body is released either way.
    if (const auto* stop = currentStop(); stop && stop->onResume[0].verb != story::Verb::Nothing) {
        perform(stop->onResume);
        ++game().count;
    }
    self().get<Body>().release();
}

void Parkingnew::showCard(int frame) {
    const Object card = drops[story::cardSlot(game().i_CurrentLevel)];
    if (frame != story::Step::SameFrame) card.get<Sprite>().frame = frame;
    card.setLocalScale(1);
    after(CardSeconds, &Parkingnew::newstory);
}

void Parkingnew::newstory() {
    drops[story::cardSlot(game().i_CurrentLevel)].setLocalScale(0);
}

void Parkingnew::wait() {
    endStep();
}

Objects& Parkingnew::list(story::Cast cast) {
    using enum story::Cast;
    return cast == Passengers ? passanger : cast == Drops ? drops : cast == Cameras ? cam : stops;
}

void Parkingnew::perform(std::span<const story::Step> steps) {
    for (const story::Step& step : steps) perform(step);
}

void Parkingnew::perform(const story::Step& step) {
    using enum story::Verb;
    // Looked up on demand, since verbs such as Fade or Win name no object and must not index a
    // list.
    const auto object = [&] { return list(step.slot.cast)[step.slot.index]; };
    const auto call = [&](void (Parkingnew::*method)()) {
        // With no delay the method runs at once, before the next step of the list. Fade, Resume
        // and End are the verbs that heed the delay.
        step.delay > 0 ? after(step.delay, method) : (this->*method)();
    };
    switch (step.verb) {
        case Nothing: break;
        case Show:
        case Hide: object().setShown(step.verb == Show); break;
        case Play: object().get<Clips>().play(); break;
        case ShowBody:
        case HideBody: object().get<platform::Renderer>().setEnabled(step.verb == ShowBody); break;
        case Card: showCard(step.frame); break;
        case Refuel: hud::refuel(object()); break;
        case Fade: call(&Parkingnew::startfading); break;
        case Resume: call(&Parkingnew::controlson); break;
        case Win: game().gamewin = true; break;
        case End: call(&Parkingnew::wait); break;
    }
}

const Operations& Parkingnew::operations() const {
    static const Operations table{
        {"controlsoff", &Parkingnew::controlsoff},
        {"Animations", &Parkingnew::Animations},
        {"startfading", &Parkingnew::startfading},
        {"controlson", &Parkingnew::controlson},
        {"endingpart", &Parkingnew::endingpart},
        {"newstory", &Parkingnew::newstory},
        {"wait", &Parkingnew::wait},
    };
    return table;
}

}  // namespace roadshow
