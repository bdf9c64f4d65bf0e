/*
 * Ends the levels at sea in two ways. In one, named operations take the controls away, and a hit
 * recorded by fire() is picked up by onFrame, which in level 2 leads through a delay, a fade and a
 * cut-in to the boat. In the other, the distance to the player is measured every frame, and
 * arrival freezes the ships and runs a fade. That fade calls shipcontrols() on "GamePlay" while
 * the screen is dark, so both ways share the same clean-up of the helm.
 */
#include "missions/voyage.h"

#include "core/controls/ship_controls.h"
#include "core/level/outcome.h"
#include "platform/physics/body.h"
#include "platform/ui/minimap.h"

namespace roadshow {

namespace {

constexpr FadeTiming SlowFade{.alphaStep = 0.1f, .darkenWait = 0.15f, .hold = 1, .brightenWait = 0.1f};
constexpr float CutInLength = 4;

/// The slots of `arr` that mark the boat's course in a level.
struct BoatCourse {
    int level, firstIcon, lastIcon;
    bool silent;
};

constexpr BoatCourse BoatCourses[] = {{2, 1, 2, true}, {11, 3, 5, false}};

struct Landfall {
    int level;
    float distance;
};

constexpr Landfall Landfalls[] = {{1, 30}, {6, 45}, {9, 55}};

}  // namespace

void controlshide::endPlay() {
    hud::showClockAndPause(false);
    ship.get<Body>().freeze();
    cam2.hide();
    map.hide();
    if (isSeaBattle(game().i_CurrentLevel)) playerbar.hide();
}

void controlshide::shipcontrols() {
    endPlay();
    // The button of the other post goes in every level, this post's own in level 1 only.
    // toopcontrol() mirrors this, so in level 1 both buttons are gone whichever method runs.
    topobtn.hide();
    if (game().i_CurrentLevel == 1) shipbtn.hide();
    arr[0].get<MapIcon>().visible = true;
    showShipControls(controls, false);
}

void controlshide::toopcontrol() {
    endPlay();
    shipbtn.hide();
    if (game().i_CurrentLevel == 1) topobtn.hide();
    arr[0].get<MapIcon>().visible = playerarr[0].get<MapIcon>().visible = false;
    toopcontrols.hide();
}

void controlshide::wait() {
    endStep();
}

void controlshide::onFrame() {
    if (!fir) return;
    if (game().i_CurrentLevel == 1) fies[0].show();
    // fir stays set, so this is reached every frame after the hit; check keeps the delay from
    // being started again. The level is tested first, so check stays false elsewhere.
    if (game().i_CurrentLevel == 2 && !std::exchange(check, true)) {
        fies[1].show();
        after(1, &controlshide::fad);
    }
}

void controlshide::fad() {
    ships[0].hide();
    runRoutine(cutIn());
}

Routine controlshide::cutIn() {
    listener().paused = true;
    co_await fadeOut(SlowFade);
    came.hide();
    ship.hide();
    co_await fadeIn(SlowFade);
    latchFirstFade();
    animation();
}

void controlshide::animation() {
    ani.show();
    after(CutInLength, &controlshide::ending);
}

void controlshide::ending() {
    ani.hide();
    // Must come before unhidecontrol(), which shows the ship's camera as long as cars is 0.
    game().cars = 1;
    game().i = controlshift::AtHelm;
    unhidecontrol();
    map.get<Minimap>().target = boatship.show();
    for (const BoatCourse& course : BoatCourses) {
        if (course.level != game().i_CurrentLevel) continue;
        // Both ends count: level 2 shows slots 1 and 2 and keeps the listener paused, while level
        // 11 shows slots 3 to 5 and lets it sound.
        for (int slot = course.firstIcon; slot <= course.lastIcon; ++slot) arr[slot].show();
        listener().paused = course.silent;
    }
}

void controlshide::unhidecontrol() {
    cam1.show();
    cam2.setShown(game().cars == 0);
    hud::showClockAndPause(true);
    showShipControls(controls, true);
    map.show();
}

const Operations& controlshide::operations() const {
    static const Operations table{{"shipcontrols", &controlshide::shipcontrols},
                                  {"toopcontrol", &controlshide::toopcontrol},
                                  {"fire", &controlshide::fire},
                                  {"wait", &controlshide::wait}};
    return table;
}

std::optional<float> echeckingdistanc::arrivalDistance(int level) {
    for (const Landfall& landfall : Landfalls)
        if (landfall.level == level) return landfall.distance;
    return std::nullopt;
}

void echeckingdistanc::onFrame() {
    const auto reach = arrivalDistance(game().i_CurrentLevel);
    // A level without a landfall has no reach and stops here before it is dereferenced. The limit
    // itself counts as arrival: in level 6, a distance of 45 is enough and 46 is not.
    if (check || !reach || self().distanceTo(player) > *reach) return;
    check = true;
    player.get<Body>().freeze();
    ship[0].get<Body>().freeze();
    markWonWithExtraTime();
    runRoutine(arrive());
}

Routine echeckingdistanc::arrive() {
    listener().paused = false;
    co_await fadeOut(SlowFade);
    find("GamePlay").get<controlshide>().shipcontrols();
    co_await fadeIn(SlowFade);
    latchFirstFade();
    after(0.5f, &echeckingdistanc::wait);
}

void echeckingdistanc::wait() {
    endStep();
}

}  // namespace roadshow
