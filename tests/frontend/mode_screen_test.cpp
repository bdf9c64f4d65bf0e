/*
 * The mode screen is tested here with the environment and level panels that follow it, both on a
 * first visit and on a return after a finished level. Such a return is prepared by setting the
 * shared game state before the screen opens, since the screen decides from that state which panel
 * to show. Further tests cover locked modes and the purchase of environments, which depend on
 * stored preferences. One test goes through all the menu pages and compares the buttons'
 * rectangles with the screen and the room kept for adverts.
 */
#include "core/controls/sprite_button.h"
#include "core/state/save_keys.h"
#include "frontend/modes/level_choice.h"
#include "frontend/modes/mode_choice.h"
#include "menu_fixture.h"
#include "platform/input/touch_area.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"
#include "scenes/adverts/adverts.h"

namespace roadshow {
namespace {

// A level panel must be present, because front() on an empty list is undefined.
int preselectedLevel() {
    return findAll<levelselection>().front()->levelselect;
}

/// Opens the mode screen as the level-complete dialog's Next leaves things.
void returnByNext(MenuVisit& player, Mode mode, Family family, int vehicle, int nextLevel) {
    player.openScreen("menu");
    unlockLevel(nextLevel);
    GameManager& state = game();
    state.mode = mode;
    state.PlayerSelect = family;
    state.carsno = vehicle;
    state.i_CurrentLevel = nextLevel;
    state.nextlevel = true;
    // The sound is turned off so that a volume of 1 later shows that the mode screen restored it.
    listener().volume = 0;
    player.openScreen("modes");
    player.step();
}

TEST(LevelPanel, OnAFreshInstallOffersEachFamilysFirstLevelOnly) {
    for (const auto& [family, first] : {std::pair{Bikes, 1}, {Cars, 11}}) {
        MenuVisit player;
        // The current level becomes 5 or 15, neither of which is open. The panel must fall back to
        // the family's first level and not offer this one.
        game().i_CurrentLevel = first + 4;
        player.openScreen("menu");
        through::mainMenu(player, family);
        through::showroom(player);
        through::modes(player, CarMode);
        through::environments(player);
        for (int level = 1; level <= 20; ++level)
            EXPECT_EQ(player.canTouch(formatted("LevelCard{}", level)), level == first) << level;

        // The next level is locked, so this key must not move the choice. Enter then starts the
        // first level, as checked below.
        player.press(Key::Right);
        player.press(Key::Enter);
        // Taken after press() has returned, so the half second that it waits is not part of the
        // eight.
        const double pressed = time::now();
        player.waitForScene(GameplayScene);
        EXPECT_NEAR(time::now() - pressed, 8, 0.5);
        EXPECT_EQ(game().i_CurrentLevel, first);
        EXPECT_EQ(listener().volume, 1);
    }
}

TEST(ModeScreen, AfterNextOffersTheNextLevelWhateverTheModeAndVehicle) {
    for (const Mode mode : {CycleMode, CarMode, TukTukMode}) {
        // The vehicle and level vary independently of the mode, and the mode has to come out
        // unchanged in all nine combinations.
        for (const auto& [family, vehicle, level] : {std::tuple{Bikes, 0, 7}, {Cars, 1, 12}, {Cars, 4, 20}}) {
            MenuVisit player;
            returnByNext(player, mode, family, vehicle, level);
            EXPECT_TRUE(player.canTouch("BtnStart"));
            EXPECT_FALSE(find("Environments") || find("Modes"));
            EXPECT_EQ(preselectedLevel(), level);
            EXPECT_EQ(game().mode, mode);
            EXPECT_EQ(listener().volume, 1);
        }
    }
}

TEST(ModeScreen, AfterACourseOffersTheEnvironmentsAndTheWayBack) {
    for (const int level : {22, 26, 28, 31}) {
        MenuVisit player;
        // The remainder merely varies the vehicle: 22, 26, 28 and 31 give 2, 1, 3 and 1.
        returnByNext(player, BikeMode, Cars, level % 5, level);
        EXPECT_TRUE(player.canTouch("BtnEnvironment"));
        EXPECT_FALSE(find("Levels"));

        player.tap("BtnBack");
        through::modes(player, CarMode);
        through::environments(player);
        // Going forward again by hand offers the first car level, not the course level still held
        // in the state.
        EXPECT_EQ(preselectedLevel(), 11);
    }
}

TEST(ModeScreen, CanBeLeftAfterNextToChooseAnotherMode) {
    MenuVisit player;
    returnByNext(player, CarMode, Bikes, 0, 2);
    player.tap("BtnBack");
    player.tap("BtnGo");
    through::showroom(player);
    through::modes(player, TukTukMode);
    player.tap("BtnBack");
    through::modes(player, CycleMode);
    through::environments(player);
    EXPECT_EQ(game().mode, CycleMode);
    // The level offered after Next survives the change of mode, and only the mode is replaced.
    EXPECT_EQ(preselectedLevel(), 2);
}

// Two rectangles overlap when their centres are closer than half their summed sizes on both axes.
// With widths 4 and 2 that means closer than 3, and rectangles that merely touch do not count.
bool overlap(Vec2 centre, Vec2 size, Vec2 otherCentre, Vec2 otherSize) {
    return glm::all(glm::lessThan(glm::abs(centre - otherCentre), (size + otherSize) / 2.0f));
}

TEST(Menus, KeepTheirButtonsOnScreenAndClearOfTheAdverts) {
    for (const int width : {960, 1680}) {
        Driver player;
        screen().width = width;
        // Runs for each page as it is reached. The lambda refers to the loop's width, so it is
        // valid only within this round.
        player.onSnap = [&](std::string_view page) {
            const Vec2 half{overlay::halfWidth(), overlay::HalfHeight};
            for (const TouchArea* area : TouchArea::all()) {
                const Object button = area->self();
                // Areas that cannot be reached at the moment cannot clash with anything, and the
                // advert's own close button belongs inside the advert's room.
                if (!button.has<SpriteButton>() || !area->reachablePoint() || button.name() == "Close advert")
                    continue;
                SCOPED_TRACE(formatted("{} on {} at {}", button.name(), page, width));
                const Vec2 at{button.position()}, size{area->size * button.worldScale()};
                EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(at) + size / 2.0f, half)));
                // Positions are measured from the centre of the screen. The banner's room hangs
                // from the top edge, so its centre lies half its own height below that edge. The
                // interstitial's room rests on the bottom edge in the same way, and the
                // promotion's room touches the left edge on the main menu only.
                EXPECT_FALSE(overlap(at, size, {0, half.y - BannerRoom.y / 2}, BannerRoom));
                EXPECT_FALSE(overlap(at, size, {0, InterstitialRoom.y / 2 - half.y}, InterstitialRoom));
                EXPECT_FALSE(page == "menu" &&
                             overlap(at, size, {PromotionRoom.x / 2 - half.x, 0}, PromotionRoom));
            }
        };
        player.openScreen("menu");
        through::everyPage(player);
    }
}

TEST(ModeScreen, AKeyOfExactlyOneEnablesItsModeButton) {
    MenuVisit player;
    // The three slots cover a value other than one, a key that was never set and a key of one.
    // Only the last, mode3 for slot 2, may enable its button and hide its lock.
    prefs::setInteger("mode1", 2);
    prefs::setInteger("mode3", 1);
    auto& choice = Object::create().add<modeselection>();
    for (int slot = 0; slot < 3; ++slot) {
        choice.modelevel.push_back(Object::create());
        choice.modelevel[slot].add<SpriteButton>().setEnabled(false);
        choice.loc.push_back(Object::create());
    }
    // The lists must be filled before this first frame, in which the component applies the keys to
    // them.
    player.step();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(choice.modelevel[slot].get<SpriteButton>().enabled(), slot == 2);
        EXPECT_EQ(choice.loc[slot].shown(), slot != 2);
    }
}

TEST(ModeScreen, AnEnvironmentIsBoughtOnceAndOnlyAtItsFullPrice) {
    // The key's number is one below the environment's, so environment 2 is stored as environment1.
    for (const auto& [number, key, price] :
         {std::tuple{2, "environment1", 1000}, {3, "environment2", 3000}}) {
        MenuVisit player;
        player.openScreen("modes");
        through::modes(player, BikeMode);
        modeselection& choice = *findAll<modeselection>().front();
        player.tap(formatted("Environment{}", number));
        // One short of the price, 999 for the first case, must bring up the notice and leave
        // environment 1 in use.
        prefs::setInteger("Dollars", price - 1);
        player.tap("BtnBuy");
        EXPECT_TRUE(choice.notenough.shown());
        EXPECT_EQ(game().environment, 1);
        player.wait(1.1f);
        EXPECT_FALSE(choice.notenough.shown());

        prefs::setInteger("Dollars", 2 * price);
        player.tap("BtnBuy");
        EXPECT_TRUE(player.canTouch("BtnEnvironment"));
        // A second purchase is asked for directly. From 2000 the first one leaves 1000, which
        // would pay for another, so an unchanged balance proves that nothing is charged twice.
        choice.unloc();
        EXPECT_EQ(prefs::integer("Dollars"), price);
        EXPECT_EQ(prefs::integer(key), 1);
        EXPECT_EQ(game().environment, number);
    }
}

}  // namespace
}  // namespace roadshow
