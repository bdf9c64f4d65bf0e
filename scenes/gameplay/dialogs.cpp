/*
 * Builds the briefing, the pause dialog, the end panels and the connection notice for one level,
 * and returns handles to the parts that others fill in or switch. The buttons send their messages
 * to the gameplay object, which decides what happens. Dialogs that slide wait off the screen with
 * their content hidden, and the content appears by itself once something moves the slider. The
 * briefing must be built before the pause dialog, which copies its line of keys.
 */
#include "scenes/gameplay/dialogs.h"

#include "core/level/game_controller.h"
#include "core/state/save_keys.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/upgrade.h"

namespace roadshow {

namespace {

using ui::Icon;

constexpr Vec2 Size = DialogSize;
constexpr float ButtonRow = -1.7f;
constexpr float RewardRow = -0.42f;
/// The menus show no number for a level beyond these.
constexpr int LastNumbered = 20;
/// The Bike mode's own levels, which no menu numbers: its arenas, then its courses.
constexpr int FirstArena = 21, FirstCourse = 25;
// The vertical places come from the game controller, so that both agree on where a dialog is at
// rest.
constexpr Vec2 ParkedAbove{0, GameController::ParkedY};
constexpr Vec2 ParkedBelow{0, -GameController::ParkedY};
constexpr Vec2 ParkedAside{-15, 0};

// The values are overlay layers, 1 to 5. The assertion keeps the line above the end panels between
// the win panels at 4 and the notice at 5.
enum Level { BriefingLevel = 1, PauseLevel, FailLevel, WinLevel, NoticeLevel };
static_assert(AboveEndDialogs > float{WinLevel} && AboveEndDialogs < float{NoticeLevel});

// Collects the handles in `made` while its methods build the dialogs. It lives only as long as
// buildDialogs() runs, so what the dialogs keep for later is captured by value.
class DialogBuilder {
public:
    DialogBuilder(Object overlay, Object gamePlay) : overlay_(overlay), gamePlay_(gamePlay) {}

    void briefing(const std::string& title) {
        made.briefing = ui::layer(overlay_, "Briefing", BriefingLevel);
        ui::shield(made.briefing, 0.25f);
        const Object panel = ui::dialog(made.briefing, "Panel", Size, title);
        ui::label(panel, levelLine(), {0, 1.75f}, {.size = 0.44f, .color = ui::Gold});
        // Starts empty; the level supplies the text through this handle.
        made.objective = words(panel, "", 0.55f);
        made.keys = keysLine(panel, "Keys: arrows or WASD drive, P pauses");
        mainButton(panel, "OkBtn", "OK", Icon::Play, "okbtn", 0);
    }

    void pause() {
        const Object panel = sliding("PauseDialog", PauseLevel, ParkedAbove, "PAUSED", ui::Blue);
        made.reminder = words(panel, "", 0.8f);
        // The text is copied afresh whenever the panel is shown, so a level may change the
        // briefing's keys at any time. `made.keys` is captured here and must already be set.
        whenShown(panel, [line = keysLine(panel, ""), keys = made.keys] { line->text = keys->text; });
        waysOut(panel);
        // P joins Enter on this button, so that the key that pauses also resumes.
        mainButton(panel, "ResumeBtn", "RESUME", Icon::Play, "ResumeBtnUp")
            .get<TouchArea>()
            .keys.push_back(Key::P);
    }

    void levelComplete() {
        const Object panel = won("LevelCompleteDialog", "LEVEL COMPLETE", Icon::Star);
        waysOut(panel);
        mainButton(panel, "NextBtn", "NEXT", Icon::Next, "NextLevelBtnUp");
        // Both notices are made, but at most one has content, and both start hidden.
        made.carUnlocked = reward(panel, Cars);
        made.bikeUnlocked = reward(panel, Bikes);
        // Finishing level 10 reads "On to level 11."; from 20 on, no next number is promised.
        const Object praise = ui::label(
            panel, level_ < LastNumbered ? formatted("Well done! On to level {}.", level_ + 1) : "Well done!",
            {0, RewardRow});
        // The praise and the notices share a row, so the praise gives way as soon as either notice
        // is shown.
        showWhile(panel, praise, [car = made.carUnlocked, bike = made.bikeUnlocked] {
            return !car.shown() && !bike.shown();
        });
    }

    void gameComplete() {
        const Object panel = won("GameCompleteDialog", "ALL TEN COMPLETE", Icon::Trophy);
        ui::label(panel, "Another mode or vehicle has more in store.", {0, -0.45f},
                  {.size = 0.4f, .color = ui::Mist});
        smallButton(panel, "ReplayBtn", Icon::Replay, "ReplayBtnUp", -2.2f);
        mainButton(panel, "MenuBtn", "MENU", Icon::Home, "MenuBtnUp", 0.9f);
    }

    void gameOver() {
        const Object panel = sliding("GameOverDialog", FailLevel, ParkedBelow, "GAME OVER", ui::Red);
        made.failReason = words(panel, "That did not work out.", 0.5f);
        // The two rows of buttons overlap, so just one may be shown. Without a decision from the
        // level, the row without "CONTINUE" is the one that stays.
        made.withContinue = ui::group(panel, "WithContinue").hide();
        offerContinue(made.withContinue);
        made.withoutContinue = ui::group(panel, "WithoutContinue");
        offerReplay(made.withoutContinue);
    }

    void levelOver() {
        const Object panel = sliding("LevelOverDialog", FailLevel, ParkedBelow, "GAME OVER", ui::Red);
        words(panel, "You have been wrecked.", 0.5f);
        jingle(panel, sounds::lose());
        offerReplay(panel);
    }

    void timeOver() {
        const Object panel = sliding("TimeOverDialog", FailLevel, ParkedBelow, "TIME OVER", ui::Red);
        words(panel, "The clock has run out.", 0.5f);
        offerContinue(panel);
    }

    void noConnection() {
        // This dialog does not slide, so the whole layer is hidden and shown instead.
        made.noConnection = ui::layer(overlay_, "NoConnection", NoticeLevel).hide();
        ui::shield(made.noConnection);
        const Object panel = ui::dialog(made.noConnection, "Panel", Size, "NO CONNECTION", ui::Grey);
        words(panel, "The network cannot be reached.", 0.5f);
        mainButton(panel, "CloseBtn", "OK", Icon::Tick, "connection", 0);
    }

    Dialogs made;

private:
    Object sliding(const char* name, Level level, Vec2 parked, const char* heading, Color ribbon) {
        // A dialog is not of the level, and goes on while a pause holds that.
        const Object slider = ui::group(ui::layer(overlay_, {}, level), name, parked).runThroughHolds();
        // Only the content is hidden, while the slider stays as it is and can be moved and
        // watched. The shield belongs to the content too; left outside, it would block the screen
        // while the dialog waits.
        const Object content = ui::group(slider, "Content").hide();
        // The small tolerance absorbs rounding at the end of a slide. A win panel is hidden at x =
        // -15 and appears by -14.9.
        showWhile(slider, content,
                  [=] { return glm::distance(Vec2{slider.localPosition()}, parked) > 0.01f; });
        ui::shield(content);
        return ui::dialog(content, "Panel", Size, heading, ribbon);
    }

    Object won(const char* name, const char* heading, Icon prize) {
        const Object panel = sliding(name, WinLevel, ParkedAside, heading, ui::Green);
        ui::icon(panel, prize, {0, 1.05f}, 1.9f, ui::Gold);
        // The outer stars lean by 15 degrees in opposite directions, which makes them mirror
        // images.
        for (const float side : {-1.0f, 1.0f})
            ui::icon(panel, Icon::Star, {side * 1.9f, 0.8f}, 1.3f, ui::Gold)
                .setLocalEuler({0, 0, -side * 15});
        jingle(panel, sounds::win());
        return panel;
    }

    /// The number that the menus gave the level, or, for one they do not show, its place in its own series.
    std::string levelLine() const {
        if (level_ <= LastNumbered) return formatted("Level {}", level_);
        // Level 22 becomes "Bike arena 2 of 4": 22 - 21 + 1, and 25 - 21 for the total.
        if (level_ < FirstCourse)
            return formatted("Bike arena {} of {}", level_ - FirstArena + 1, FirstCourse - FirstArena);
        return "Open course";
    }

    static void jingle(Object panel, SoundRef sound) {
        // The panel lies below the hidden content, so the sound waits until the dialog slides in.
        auto& source = panel.add<AudioSource>(std::move(sound));
        source.playsWhenShown = source.ignoresListener = true;
    }

    static Ref<Text> words(Object panel, std::string text, float y) {
        // Wraps at 7.6, which leaves 0.5 free on both sides of the panel.
        return ui::label(panel, std::move(text), {0, y}, {.size = 0.48f, .wrap = Size.x - 1}).get<Text>();
    }

    static Ref<Text> keysLine(Object panel, std::string text) {
        return ui::keyHint(ui::label(panel, std::move(text), {0, -0.68f}, {.size = 0.33f, .color = ui::Mist}))
            .get<Text>();
    }

    // Returns a group in any case, so that callers always have an object to show or hide. It stays
    // empty unless the first reward listed for this level is of the given family.
    Object reward(Object panel, Family family) const {
        const Object notice = ui::group(panel, "Reward", {0, RewardRow}).hide();
        const auto earned = std::ranges::find(VehicleRewards, level_, &VehicleReward::level);
        if (earned == VehicleRewards.end() || earned->family != family) return notice;
        ui::icon(notice, family == Bikes ? Icon::Bike : Icon::Car, {-2.9f, 0}, 0.9f, ui::Gold);
        ui::label(notice, formatted("You have earned the {}!", vehicleName(family, earned->vehicle)),
                  {0.45f, 0.2f}, {.size = 0.44f, .color = ui::Gold});
        ui::label(notice, "It is faster: choose it in the showroom.", {0.45f, -0.24f},
                  {.size = 0.33f, .color = ui::Mist});
        return notice;
    }

    // Takes the Enter key, so a row of buttons should have one at most. The default x leaves room
    // for the two small buttons of waysOut(); a button that stands alone passes 0.
    Object mainButton(Object panel, const char* name, const char* text, Icon icon, const char* message,
                      float x = 1.7f) {
        return ui::textButton(
            panel, name, text, {x, ButtonRow}, {gamePlay_, message},
            {.color = ui::Green, .size = 1.3f, .width = 4, .icon = icon, .keys = {Key::Enter}});
    }

    void smallButton(Object panel, const char* name, Icon icon, const char* message, float x) {
        ui::button(panel, name, icon, {x, ButtonRow}, {gamePlay_, message}, {.size = 1.3f});
    }

    void waysOut(Object panel) {
        smallButton(panel, "MenuBtn", Icon::Home, "MenuBtnUp", -3.05f);
        smallButton(panel, "ReplayBtn", Icon::Replay, "ReplayBtnUp", -1.4f);
    }

    void offerContinue(Object panel) {
        waysOut(panel);
        mainButton(panel, "ContinueBtn", "CONTINUE", Icon::Play, "unlock1");
    }

    // With no "CONTINUE" to offer, replaying becomes the main button and takes Enter, so waysOut()
    // is not used here: it would add a second replay button.
    void offerReplay(Object panel) {
        smallButton(panel, "MenuBtn", Icon::Home, "MenuBtnUp", -2.2f);
        mainButton(panel, "ReplayBtn", "REPLAY", Icon::Replay, "ReplayBtnUp", 0.9f);
    }

    Object overlay_, gamePlay_;
    // Read once, when the builder is made, so the game state must already name the level.
    int level_ = game().i_CurrentLevel;
};

}  // namespace

Dialogs buildDialogs(Object overlay, Object gamePlay, const std::string& levelTitle) {
    DialogBuilder build{overlay, gamePlay};
    // Has to come before pause(), which takes over the handle to the keys.
    build.briefing(levelTitle);
    build.pause();
    build.levelComplete();
    build.gameComplete();
    build.gameOver();
    build.levelOver();
    build.timeOver();
    build.noConnection();
    return build.made;
}

}  // namespace roadshow
