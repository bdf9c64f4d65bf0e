// The stop points, the passenger story and the two ways of buying fuel, in the levels that they stand in.
#include <gtest/gtest.h>

#include "core/controls/sprite_button.h"
#include "core/hud/guidance.h"
#include "core/state/wallet.h"

#include "missions/passenger_story.h"
#include "missions/stop_points.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"
#include "tests/playthrough/driver.h"

namespace roadshow {
namespace {

// Opens real tuk-tuk levels and sets the vehicle down where a test wants it, so waiting times can
// be measured without driving there.
class Fares : public testing::Test {
protected:
    // Reports that the world gathered during a test fail it here, even if its own expectations
    // held.
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    void open(int level) {
        driver.openLevel(TukTukMode, level);
        driver.begin();
    }

    // The turn is in degrees from the heading of the place, and the offsets run along its own
    // forward and right. The speed is set to zero, or the vehicle would carry its old motion out
    // of the place during the wait.
    void standAt(Object place, float seconds, float turn = 0, float ahead = 0, float across = 0) {
        driver.vehicle().place(
            {place.position() + place.forward() * ahead + place.right() * across, place.yaw() + turn});
        driver.vehicle().get<Body>().setVelocity(Vec3{0});
        driver.wait(seconds);
    }

    bool held() const { return driver.vehicle().get<Body>().frozen(); }
    bool inCutScene() const { return Camera::main().self().name() == "Shot"; }

    Driver driver;
};

// The point faces 1 degree, so a turn of -6 gives a heading of -5, or 355. A plain difference of
// 354 would refuse it; the shortest way round is 6, within the limit. Turns of 8 either way and of
// 180 must show the bar but never begin to fill it.
TEST_F(Fares, AStopPointWantsTheHeadingWithinSevenDegreesAcrossNorth) {
    open(8);
    const Object point = driver.goal().parent().setEuler({0, 1, 0});
    const Sprite& fill = point.get<checkDistance>().filling.get<Sprite>();
    for (const float turn : {8.0f, -8.0f, 180.0f}) {
        standAt(point, 6, turn);
        EXPECT_FALSE(held()) << turn;
        EXPECT_TRUE(point.get<checkDistance>().bar.shown()) << turn;
        EXPECT_EQ(fill.clip.width, 0) << turn;
    }
    // The stop has to be made between 4.2 and 4.6 seconds of standing; other tests here build on
    // that span.
    standAt(point, 4.2f, -6);
    EXPECT_FALSE(held());
    driver.wait(0.4f);
    EXPECT_TRUE(held() && inCutScene());
    EXPECT_FALSE(game().b_IsTimeEnable);

    driver.wait(8.2f);
    EXPECT_TRUE(driver.hasControl() && game().b_IsTimeEnable && !inCutScene());
    EXPECT_EQ(game().count, 2);
    EXPECT_FALSE(point);
}

TEST_F(Fares, AStopPointCountsTheWholeOfItsBox) {
    struct Place {
        float ahead, across;
        bool inside;
    };
    const Vec2 box = StopPoint::Box;
    // The box holds half sizes, y along the stop and x across it. The first two cases stand near
    // opposite corners, which a round zone of either half size would miss; the others are just
    // beyond one edge each.
    const Place places[] = {{box.y - 0.1f, box.x - 0.1f, true},
                            {-box.y + 0.1f, -box.x + 0.1f, true},
                            {box.y + 0.2f, 0, false},
                            {0, box.x + 0.2f, false}};
    for (const auto& [ahead, across, inside] : places) {
        SCOPED_TRACE(formatted("{} ahead, {} across", ahead, across));
        leaveLevel();
        open(8);
        standAt(driver.goal(), 4.8f, 0, ahead, across);
        EXPECT_EQ(held(), inside);
    }
}

TEST_F(Fares, ATukTukAnywhereAcrossAStopsBoxStandsStill) {
    open(8);
    const Object point = driver.goal().parent();
    game().count = 9;  // A stop that the script lacks, so that nothing arrives.
    // Sweeps the width of the box in steps of 0.25. At each step the vehicle has half a second to
    // settle, and then for eight seconds it may neither turn by more than half a degree nor creep
    // by 0.05.
    for (float across = -StopPoint::Box.x; across <= StopPoint::Box.x; across += 0.25f) {
        standAt(point, 0.5f, 0, 0, across);
        const Spot before{driver.vehicle().position(), driver.vehicle().yaw()};
        driver.wait(8);
        EXPECT_NEAR(signedAngle(driver.vehicle().yaw() - before.yaw), 0, 0.5f) << across;
        EXPECT_LT(glm::distance(driver.vehicle().position(), before.position), 0.05f) << across;
    }
}

// Three seconds of standing, two of interruption and 1.6 more of standing. The last part is too
// short by itself, so the vehicle is held only if the first three seconds still count: 3 + 1.6 =
// 4.6.
TEST_F(Fares, AStopPointForgivesARollOrASwerveButNotDrivingOff) {
    struct Interruption {
        const char* what;
        float turn, ahead;
        bool kept;
    };
    const Interruption interruptions[] = {{"rolling out of the box", 0, 3.5f, true},
                                          {"swerving askew", 25, 0, true},
                                          {"driving off", 0, 5.5f, false}};
    for (const auto& [what, turn, ahead, kept] : interruptions) {
        SCOPED_TRACE(what);
        leaveLevel();
        open(8);
        const Object point = driver.goal().parent();
        standAt(point, 3);
        standAt(point, 2, turn, ahead);
        EXPECT_FALSE(held());
        standAt(point, 1.6f);
        EXPECT_EQ(held(), kept);
    }
}

TEST_F(Fares, AStopPointWaitsWhileTheGameIsPaused) {
    open(8);
    standAt(driver.goal(), 2);
    driver.tap("PauseBtn");
    // Much longer than the stop needs, yet the count must stay at 1 until the game is resumed.
    driver.wait(15);
    EXPECT_EQ(game().count, 1);
    driver.tap("ResumeBtn");
    driver.waitUntil([] { return game().count == 2; }, "the stop to be made");
    EXPECT_TRUE(driver.hasControl());
}

TEST_F(Fares, AStopThatTheScriptLacksIsIgnored) {
    for (const int level : {1, 3}) {
        open(level);
        game().count = 9;
        standAt(driver.goal(), 7);
        EXPECT_TRUE(driver.hasControl()) << level;
    }
}

TEST_F(Fares, ASceneCanEndTheLevelThroughAStopPoint) {
    // Each message comes with the seconds it takes to win; 0 means that no open interval is
    // checked first.
    const std::pair<const char*, float> endings[] = {
        {"wait2", 0}, {"complete", 0}, {"free", 2.5f}, {"free1", 3}, {"free2", 2.5f}};
    for (const auto& [message, delay] : endings) {
        SCOPED_TRACE(message);
        leaveLevel();
        open(8);
        const Object point = driver.goal().parent();
        game().pause = true;
        point.send("wait1");
        game().pause = false;
        EXPECT_FALSE(game().gamewin) << "the guarded ending wins nothing in a pause";

        point.send(message);
        if (delay > 0) {
            // Brackets the ending: for a delay of 3 the level must be open at 2.8 seconds and won
            // at 3.4.
            driver.wait(delay - 0.2f);
            EXPECT_EQ(driver.outcome(), Outcome::Open);
        }
        driver.wait(0.6f);
        EXPECT_EQ(driver.outcome(), Outcome::Won);
    }
}

TEST_F(Fares, APassengerStopNeedsFiveUnbrokenSeconds) {
    open(1);
    const Object zone = driver.goal();
    const Object rider = driver.vehicle().get<Parkingnew>().drops[0];
    standAt(zone, 4.7f);
    // Half a second away must cost all the waiting so far. The two stays add up to 9.4 seconds,
    // but the vehicle is held only when the second one passes five.
    standAt(zone, 0.5f, 0, 12);
    EXPECT_TRUE(find("PauseBtn").get<SpriteButton>().enabled());
    // Turned right round: unlike a stop point, a passenger stop takes any heading.
    standAt(zone, 4.7f, 180);
    EXPECT_FALSE(held() || rider.shown());
    driver.wait(0.6f);
    EXPECT_TRUE(held() && inCutScene() && listener().paused);

    driver.wait(4.5f);
    EXPECT_TRUE(driver.hasControl() && rider.shown());
    EXPECT_FALSE(inCutScene() || listener().paused);
    EXPECT_EQ(Hint::current(), "Take Asha home to Rose Court");
}

TEST_F(Fares, TheStoryRefuelsAndShowsItsCardForFiveSeconds) {
    open(16);
    EXPECT_LT(game().fuelamount, 0.5f);
    standAt(driver.goal(), 10);
    EXPECT_EQ(game().fuelamount, 1);
    const Object card = find("StoryCard");
    EXPECT_EQ(card.get<Sprite>().frame, 30);
    // The card is shown and put away by its scale, 1 for shown and 0 for gone.
    EXPECT_EQ(card.localScale().x, 1);
    driver.wait(5);
    EXPECT_EQ(card.localScale().x, 0);
}

// Checks the script as data, without opening a level. A stop with a successor must fade, resume at
// black and then show a zone to drive to. The last must end the level, at black if it fades and on
// arrival if not. The successor is looked up as count + 1, so a gap in the numbering makes the
// stop before it the last, and it then fails for want of an ending.
TEST(StoryScript, EveryStopButTheLastLeadsOnAndTheLastEndsTheLevel) {
    using story::Verb;
    const auto has = [](const auto& steps, Verb verb) {
        return std::ranges::count(steps, verb, &story::Step::verb) == 1;
    };
    const auto showsAZone = [](const story::Step& step) { return step.slot.cast == story::Cast::Stops; };
    for (int level = 1; level <= 16; ++level) {
        ASSERT_GE(story::stopsOf(level).size(), 2) << level;
        for (const story::Stop& stop : story::stopsOf(level)) {
            SCOPED_TRACE(formatted("level {} stop {}", level, stop.count));
            // Comparing addresses also catches two stops with the same count, since the lookup can
            // return only one of them.
            ASSERT_EQ(story::stopAt(level, stop.count), &stop);
            const bool fades = has(stop.arrival, Verb::Fade);
            if (story::stopAt(level, stop.count + 1)) {
                EXPECT_TRUE(fades && has(stop.atBlack, Verb::Resume));
                EXPECT_TRUE(std::ranges::any_of(stop.onResume, showsAZone));
            } else {
                EXPECT_TRUE(fades ? has(stop.atBlack, Verb::End) : has(stop.arrival, Verb::End));
            }
        }
    }
}

// The place is a function because the object exists only once the level has been opened.
struct Seller {
    const char* name;
    int level, price;
    Object (*place)();
};

// GoogleTest finds this overload by argument type and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const Seller& seller, std::ostream* out) {
    *out << seller.name;
}

class FuelSale : public Fares, public testing::WithParamInterface<Seller> {
protected:
    // Returns with the vehicle held, whether the coins were enough or not; both the sale and the
    // refusal begin that way. The tank starts at 0.2, so a filled one can be told from an
    // untouched one.
    Object pullUpWith(int coins) {
        open(GetParam().level);
        wallet::earn(coins);
        game().fuelamount = 0.2f;
        const Object place = GetParam().place();
        standAt(place, 5.5f);
        EXPECT_TRUE(held());
        return place;
    }
};

TEST_P(FuelSale, TakesTheExactPriceOnceAndFillsTheTank) {
    const Object place = pullUpWith(GetParam().price);
    EXPECT_EQ(wallet::balance(), 0);
    EXPECT_TRUE(inCutScene());
    driver.wait(5);
    EXPECT_EQ(game().fuelamount, 1);
    EXPECT_TRUE(driver.hasControl() && driver.canTouch("PauseBtn") && find("Minimap") && !inCutScene());

    // When it opens again, a vehicle that is still there has the whole wait in which to leave.
    wallet::earn(GetParam().price);
    // The place is still shut 32 seconds after the vehicle was held and open again by 37.
    driver.wait(27);
    EXPECT_FALSE(place.active());
    driver.wait(5);
    EXPECT_TRUE(place.active());
    EXPECT_EQ(wallet::balance(), GetParam().price);
}

TEST_P(FuelSale, TurnsAwayAWalletOneCoinShortAndOffersAgain) {
    const Object place = pullUpWith(GetParam().price - 1);
    const Object notice = find("PriceNotice");
    EXPECT_EQ(notice.localScale().x, 1);
    driver.wait(3);
    EXPECT_EQ(notice.localScale().x, 0);
    EXPECT_EQ(wallet::balance(), GetParam().price - 1);
    EXPECT_EQ(game().fuelamount, 0.2f);
    EXPECT_TRUE(driver.hasControl() && driver.canTouch("PauseBtn") && !place.active());

    wallet::earn(1);
    // The vehicle has not moved. Within these 20 seconds the place opens again, runs its wait and
    // sells, so a refusal shuts it for less time than a sale does.
    driver.wait(20);
    EXPECT_EQ(wallet::balance(), 0);
    EXPECT_EQ(game().fuelamount, 1);
}

INSTANTIATE_TEST_SUITE_P(All, FuelSale,
                         testing::Values(Seller{"Pump", 10, 70, [] { return findTagged("fuel")[0]; }},
                                         Seller{"Station", 8, 500, [] { return find("Station"); }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Fares, APumpWithNoPriceForTheCarLetsItGo) {
    open(10);
    game().carsno = 1;
    // More than the 70 that this pump takes elsewhere, so an empty wallet cannot be why nothing is
    // sold.
    wallet::earn(200);
    standAt(findTagged("fuel")[0], 5.5f);
    EXPECT_TRUE(driver.hasControl() && find("PauseBtn").get<SpriteButton>().enabled());
    EXPECT_EQ(wallet::balance(), 200);
    EXPECT_LT(game().fuelamount, 1);
}

}  // namespace
}  // namespace roadshow
