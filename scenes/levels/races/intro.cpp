/*
 * Opens a race with a timed series of shots while the HUD shows the objective and then counts down
 * to the start. `addIntro` builds it all at once: the cameras go to a `Racecam`, the titles into
 * one group, and the number onto an object of its own with a `Countdown`. From then on the two
 * components run side by side without calling each other. What keeps them in step is
 * `Racecam::IntroTime`, from which `Countdown` reckons its cues.
 */
#include "scenes/levels/races/intro.h"

#include "missions/race.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "scenery/camera_drifts.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/upgrade.h"

namespace roadshow::race {
namespace {

constexpr int CountFrom = 3;

/// Counts the last seconds of the intro down on its object's text, and clears the titles away.
class Countdown final : public Component {
public:
    explicit Countdown(Object titles) : titles_(titles) {}

private:
    void onStart() override {
        // The sound starts once, three seconds before the end, and has to cover the whole count.
        // The digits are timed back from the end, so 3 appears first although the loop schedules 1
        // first.
        after(Racecam::IntroTime - CountFrom, [this] { self().get<AudioSource>().play(); });
        for (int left = 1; left <= CountFrom; ++left)
            after(Racecam::IntroTime - left, [this, left] { pop(std::to_string(left), ui::Gold); });
        after(Racecam::IntroTime, [this] {
            titles_.hide();
            self().advance(-AxisY * 1.6f);  // Out of the way of the clock and the bars.
            pop("GO!", ui::Green);
        });
        // Only the text is switched off; the object stays, and with it the source that plays the
        // countdown.
        after(Racecam::IntroTime + 1, [this] { self().get<Text>().setEnabled(false); });
    }

    // Each word starts at 0.3 of its size, swells slightly past full size and settles. That takes
    // 0.35 seconds, so it is over before the next word is due.
    void pop(const std::string& words, Color color) {
        self().get<Text>().text = words;
        self().get<Text>().color = color;
        tween::scale(self().setLocalScale(0.3f),
                     {.x = 1, .y = 1, .z = 1, .time = 0.35f, .ease = Ease::OutBack});
    }

    // The number must not be in this group, or "GO!" would vanish with the titles.
    Object titles_;
};

/// Swings round the nose of a racer, towards the side away from the other.
Object addPortrait(Object parent, Object racer, float side, float distance) {
    // The shot is placed from where the racer stands now, so the racer must already be on the
    // grid. Offset and speed grow with the distance: 0.8 and 2 at 8, 0.58 and 1.45 at 5.8.
    const Object focus = racer.addChild("Focus", {0, 0.85f, 0});
    const Object shot =
        addShot(parent, racer.toWorld({side * 0.1f * distance, 1.3f, distance}), focus.position(), 42);
    auto& swing = shot.add<lookat>();
    swing.target = focus;
    swing.speed = -side * 0.25f * distance;
    return shot.hide();
}

}  // namespace

void addIntro(Stage& stage, const Spot& startLine, Object player, Object rival,
              const std::string& objective) {
    stage.dialogs.briefing.hide();
    const Object intro = stage.place.addChild("Intro");
    const Object grid = addShot(intro, beside(startLine, {3, 5.5f, -33}).position,
                                beside(startLine, {0, 2.2f, 0}).position, 50);
    grid.add<racecammove>();
    auto& cuts = intro.add<Racecam>();
    cuts.gamplay = stage.gamePlay;
    // The camera of the race itself comes last, after the grid, the rival and the player.
    cuts.cams = {grid, addPortrait(intro, rival, -1, 7.8f),
                 addPortrait(intro, player, 1, isBike(stage.chosenKind()) ? 5.8f : 8), stage.camera};

    const Object titles = ui::group(stage.hud.root, "Titles");
    const Object plate = ui::panel(ui::anchored(titles, ui::Bottom), "Objective", {0, 1.45f}, {9, 1.4f},
                                   {.color = ui::Ink.withAlpha(0.88f), .raised = false});
    const Object words = ui::label(plate, objective, {0, 0.25f}, {.size = 0.56f});
    if (const auto upgrade = waitingUpgrade(familyOf(stage.level))) {
        ui::label(plate, formatted("Your faster {} is waiting in the showroom", *upgrade), {0, -0.35f},
                  {.size = 0.38f, .color = ui::Gold});
    } else {
        const Object keys = ui::keyHint(
            ui::label(plate, stage.dialogs.keys->text, {0, -0.35f}, {.size = 0.38f, .color = ui::Mist}));
        // Alone on the plate, the objective stands in its middle.
        everyFrame(plate, [words, keys = Ref{keys.get<Text>()}] {
            words.setLocalPosition({0, keys->enabled() ? 0.25f : 0, words.localPosition().z});
        });
    }
    ui::title(ui::anchored(titles, ui::TopLeft), formatted("RACE {}", stage.level), {2.2f, -1}, 0.95f,
              ui::Gold);

    const Object count = ui::title(stage.hud.root, "", {0, 3.3f}, 2.4f);
    // The pips are a second apart, and game seconds are shorter than that.
    count.add<AudioSource>(sounds::countdown()).pitch = PlaySpeed;
    // `Countdown` uses the text and the sound of its own object, so both are put there first.
    count.add<Countdown>(titles);
}

}  // namespace roadshow::race
