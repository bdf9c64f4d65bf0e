/*
 * Four screens for choosing a level are tested here: a carousel, a sliding strip, pages of three
 * cards and a map with a boat. Each test starts from a player with a given current level and a
 * given number of open levels, moves about, and then expects either to stay or to go on to the
 * mode scene with a certain level. Messages sent straight to a screen test refusals that its
 * buttons would hide. The last test watches the loading bars during the scene change itself.
 */
#include "core/controls/sprite_button.h"
#include "core/state/save_keys.h"
#include "frontend/carousel/level_carousel.h"
#include "frontend/map/level_map.h"
#include "frontend/modes/level_choice.h"
#include "frontend/modes/mode_choice.h"
#include "frontend/pages/level_pages.h"
#include "menu_fixture.h"
#include "platform/navigation/path_mover.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"

namespace roadshow {
namespace {

/// A player on a level, with all the levels up to `lastOpen` open.
class LevelChooser : public MenuVisit {
public:
    // Level 1 needs no unlocking, so a lastOpen of 1 unlocks nothing. The current level is set
    // before the screen opens, because some screens choose their first view by it.
    LevelChooser(std::string_view screenName, int level, int lastOpen) {
        openScreen("menu");
        for (int open = 2; open <= lastOpen; ++open) unlockLevel(open);
        game().i_CurrentLevel = level;
        openScreen(screenName);
    }

    void tapTimes(std::string_view name, int times) {
        while (times-- > 0) tap(name);
    }

    void expectToStay() {
        // Counting loads also catches a reload of the same scene, which comparing scene numbers
        // would miss.
        const int loads = scene::loadCount(), level = game().i_CurrentLevel;
        wait(1);
        EXPECT_EQ(scene::loadCount(), loads);
        EXPECT_EQ(game().i_CurrentLevel, level);
    }

    void expectToGoOnWith(int level) {
        arriveAt(ModeScene);
        EXPECT_EQ(game().i_CurrentLevel, level);
        // The family follows from the level alone: LevelsPerFamily itself still belongs to Bikes
        // and the next level to Cars.
        EXPECT_EQ(game().PlayerSelect, level > levelselection::LevelsPerFamily ? Cars : Bikes);
    }
};

TEST(LevelScreens, HaveAWayOnAndAWayOutAtTheNarrowestAndTheWidest) {
    for (const char* name : {"carousel", "strip", "pages", "map"}) {
        for (const int width : {960, 1680}) {
            SCOPED_TRACE(formatted("{} at {}", name, width));
            LevelChooser player{name, 1, 1};
            // The width changes while the screen is already open, so the way out is tried after a
            // resize. The way on is tried on a screen opened at that width.
            screen().width = width;
            player.tap("BtnBack");
            player.arriveAt(MainMenuScene);
            player.openScreen(name);
            player.wait(2);
            player.press(Key::Enter);
            player.expectToGoOnWith(1);
        }
    }
}

TEST(Carousel, GoesRoundAndPlaysTheCardOnShow) {
    LevelChooser player{"carousel", 1, 2};
    // Two steps from card 1 show card 3, which is locked. Nine more reach card 12, one back gives
    // 11, and three forward pass 12 and 1 to end on 2.
    player.tapTimes("BtnNext", 2);
    EXPECT_FALSE(player.canTouch("BtnPlay"));
    player.tapTimes("BtnNext", 9);
    player.tap("BtnPrevious");
    EXPECT_TRUE(find("LevelCard11"));
    player.tapTimes("BtnNext", 3);
    player.tap("BtnPlay");
    player.expectToGoOnWith(2);

    player.openScreen("carousel");
    // On a newly opened carousel BtnPrevious leaves for the main menu, where later it turns the
    // cards.
    player.tap("BtnPrevious");
    player.arriveAt(MainMenuScene);
}

TEST(Carousel, PlayRefusesALockedLevel) {
    LevelChooser player{"carousel", 1, 1};
    player.press(Key::Right);
    // A locked card's play button cannot be touched, so the messages go round it. The operations
    // have to refuse by themselves.
    find("Carousel").send("select", 2);
    find("Carousel").send("Play");
    player.expectToStay();
}

TEST(Strip, SlidesFromEndToEndAndPlaysOnlyAnOpenLevel) {
    LevelChooser player{"strip", 1, 7};
    // Seven steps from card 1 reach card 8, the end of the strip and one past the last open level.
    // That is why LoadNextlevel must do nothing there.
    player.tapTimes("BtnNext", 7);
    EXPECT_FALSE(player.canTouch("BtnBack"));
    player.wait(2.2f);
    EXPECT_EQ(find("Item").position().x, -56);
    EXPECT_FALSE(player.canTouch("BtnNext"));
    find("Strip").send("LoadNextlevel");
    player.expectToStay();

    player.tapTimes("BtnPrevious", 7);
    player.wait(2.2f);
    EXPECT_FALSE(player.canTouch("BtnPrevious"));
    player.tap("BtnNext");
    player.tap("BtnPlay");
    player.expectToGoOnWith(2);
}

TEST(Pages, OpenOnThePlayersLevel) {
    // Each pair holds the player's level and the leftmost card expected. Three cards show at a
    // time, so with twelve cards the window can start no later than 10: level 11 therefore shows
    // 10 to 12. Level 12 opens on cards 1 to 3.
    for (const auto& [level, left] : {std::pair{1, 1}, {2, 2}, {9, 9}, {10, 10}, {11, 10}, {12, 1}}) {
        SCOPED_TRACE(level);
        LevelChooser player{"pages", level, 12};
        player.step();
        for (int card = 1; card <= 12; ++card)
            EXPECT_EQ(player.canTouch(formatted("LevelCard{}", card)), card >= left && card < left + 3);
        EXPECT_EQ(player.canTouch("BtnPrevious"), left > 1);
        EXPECT_EQ(player.canTouch("BtnNext"), left < 10);
    }
}

TEST(Pages, TurnByOneLevelAndPlayOnlyAnOpenCard) {
    LevelChooser player{"pages", 1, 11};
    // Nine turns from card 1 put cards 10 to 12 on show, with 12 locked. One turn back shows 9 to
    // 11, so card 11 is still there to tap.
    player.tapTimes("BtnNext", 9);
    player.press(Key::D);
    find("Pages").send("select", 12);
    player.expectToStay();
    player.tap("BtnPrevious");
    player.tap("LevelCard11");
    player.expectToGoOnWith(11);
}

TEST(Pages, PlayWithNoLevelChosenDoesNothing) {
    LevelChooser player{"pages", 3, 3};
    // The bare message has no chosen card to act on, whereas a tap on the button goes on with the
    // player's own level.
    find("Pages").send("Play");
    player.expectToStay();
    player.tap("BtnPlay");
    player.expectToGoOnWith(3);
}

TEST(Map, TheBoatHaltsAtThePlayersLevelAndWakesTheButtonsUpToIt) {
    for (const int level : {2, 7, 12}) {
        SCOPED_TRACE(level);
        LevelChooser player{"map", level, 12};
        // The reference belongs to the map screen, so it may be used only until the tap on BtnPlay
        // leads to the next scene.
        const boatmove& map = find("Map").get<boatmove>();
        EXPECT_FALSE(player.canTouch("BtnPlay"));
        player.waitUntil([&] { return !map.boat.get<PathMover>().moving(); }, "the boat", 8);
        player.wait(0.2f);
        for (int other = 2; other <= 12; ++other) {
            // Both lists begin with level 2, so level n is at index n - 2. Locks stay on the
            // levels after the player's, and only the level where the boat halted is animated.
            EXPECT_EQ(map.locked[other - 2].shown(), other > level);
            EXPECT_EQ(tween::running(map.levels[other - 2]), other == level);
        }
        // The level before the player's is picked, so that the choice can be told from the current
        // level.
        player.tap(formatted("Island{}", level - 1));
        player.tap("BtnPlay");
        player.expectToGoOnWith(level - 1);
    }
}

TEST(Map, TheOpenLevelsRespondWhenThePlayersLevelHasNoStop) {
    for (const int level : {1, 13}) {
        SCOPED_TRACE(level);
        LevelChooser player{"map", level, 5};
        player.tap("Island4");
        // From island 4 this moves to 5, the last open level. The step after it is refused, so 5
        // is what gets played.
        player.press(Key::Up);
        player.press(Key::Left);  // Towards level 6, which is locked.
        player.tap("BtnPlay");
        player.expectToGoOnWith(5);
    }
}

TEST(Carousel, ItsArrowsCanBeHeldAndLetGo) {
    LevelChooser player{"carousel", 1, 12};
    const Object screen = find("Carousel");
    const auto& carousel = screen.get<levelselection2>();
    // True only when both arrows work, so a false result says that at least one is disabled, not
    // which.
    const auto arrowsWork = [&] {
        return carousel.next.get<SpriteButton>().enabled() && carousel.back.get<SpriteButton>().enabled();
    };
    player.tapTimes("BtnNext", 2);
    screen.send("nextfalse");
    EXPECT_FALSE(arrowsWork());
    screen.send("nexttrue");
    EXPECT_TRUE(arrowsWork());
    // Working and being shown are separate: after nexttrue the next arrow is enabled but still
    // hidden, and backtrue brings it back into view.
    EXPECT_FALSE(carousel.next.shown());

    player.tap("BtnPrevious");
    screen.send("backfalse");
    EXPECT_FALSE(arrowsWork());
    screen.send("backtrue");
    EXPECT_TRUE(arrowsWork() && carousel.next.shown());
}

TEST(Carousel, SelectTurnsToTheCardAfterAnOpenLevelButPlayKeepsToItsOwn) {
    LevelChooser player{"carousel", 1, 2};
    // Level 2 is open as well, so going on with 1 is not the effect of a lock.
    find("Carousel").send("select", 1);
    EXPECT_TRUE(find("LevelCard2") && !find("LevelCard1"));
    player.tap("BtnPlay");
    player.expectToGoOnWith(1);
}

template <class Screen>
void expectTheBarToRun(LevelChooser& player, std::string_view button) {
    const Ref<Sprite> bar = findAll<Screen>().front()->filling.template get<Sprite>();
    float longest = 0;
    // The width is sampled after every frame because the tap itself runs frames, and the bar may
    // be gone once the scene has changed. The bar is checked first for the same reason.
    player.afterFrame = [&] {
        if (bar && bar->self().active()) longest = std::max(longest, bar->clip.width);
    };
    // Noted before the tap, since the load may already finish during it.
    const int from = scene::current();
    EXPECT_EQ(bar->clip.width, 0);
    player.tap(button);
    player.waitUntil([=] { return scene::current() != from; }, "the load");
    // The callback holds references to locals of this function, so it must be removed before they
    // go out of scope.
    player.afterFrame = nullptr;
    EXPECT_GT(longest, 0.2f);
}

TEST(LoadingBars, RunWhileTheirLoadDoes) {
    LevelChooser player{"carousel", 1, 1};
    expectTheBarToRun<levelselection2>(player, "BtnPlay");
    player.openScreen("pages");
    expectTheBarToRun<levelselection1>(player, "BtnPlay");
    through::modes(player, BikeMode);
    expectTheBarToRun<modeselection>(player, "BtnEnvironment");
}

}  // namespace
}  // namespace roadshow
