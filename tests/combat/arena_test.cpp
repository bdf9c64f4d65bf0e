/*
 * Plays the arena level through a Driver and checks its fighting rules: rams, guns, missiles,
 * hazards, pickups, launchers, kills and the ways to win or lose. The fixture opens level 24 with
 * the raiders unable to drive, so a test can place cars, set the shared state in game() or a
 * health bar, let time pass and read the result. Two further tests stand apart from the fixture:
 * one checks the tables of targets and rations, the other fights for ten minutes to see that
 * objects do not pile up.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "combat/arena_rules.h"
#include "combat/enemy_cars.h"
#include "combat/hazards.h"
#include "combat/hunter.h"
#include "combat/pickups.h"
#include "platform/physics/body.h"
#include "platform/vehicles/follow_camera.h"
#include "tests/playthrough/plans.h"

namespace roadshow {
namespace {

/// An arena that takes nine kills to win, with its raiders parked.
class Arena : public testing::Test {
protected:
    void SetUp() override {
        driver.openLevel(BikeMode, 24);
        // The hunters are switched off before the level begins, so that no raider has moved when a
        // test places it.
        for (Hunter* hunter : findAll<Hunter>()) hunter->setEnabled(false);
        driver.begin();
        player = driver.vehicle().place({{0, 0, -50}});
    }
    void TearDown() override { EXPECT_EQ(driver.world.dropReports(), std::vector<std::string>{}); }

    /// The first raider with a tag, so far ahead of the player and facing back.
    Object bringUp(const char* tag, float distance) {
        return findTagged(tag)[0].place({player.position() + AxisZ * distance, 180});
    }
    void fire(const char* operation) {
        find("Sight").send(operation);
        driver.wait(0.6f);
    }
    void drop(const char* tag) {
        const Object pickups = find("Pickups");
        // Only a hidden pickup is used, and showing it on top of the player makes the two touch at
        // once. If every pickup with the tag is already out, nothing is dropped.
        for (const Object pickup : pickups.children())
            if (pickup.hasTag(tag) && !pickup.shown()) {
                pickup.setPosition(player.position()).show();
                break;
            }
        driver.wait(0.2f);
    }

    Driver driver;
    Object player;
};

TEST_F(Arena, ARamHurtsWhoeverWasNotDriving) {
    struct Ram {
        const char* tag;
        float playerSpeed, enemySpeed, playerLoss, enemyLoss;
    };
    // The side that stands still takes the full loss, 0.5 for a raider and 0.05 for the player,
    // and the side that drove into it takes none. When both drive at 9, each loses half of that:
    // 0.25 and 0.025.
    for (const Ram ram :
         {Ram{"Enemy", 9, 9, 0.025f, 0.25f}, {"Enemy1", 9, 0, 0, 0.5f}, {"Enemy2", 0, 18, 0.05f, 0}}) {
        playerBar().setFill(1);
        player.place({{0, 0, -50}}).get<Body>().setVelocity(AxisZ * ram.playerSpeed);
        const Object enemy = bringUp(ram.tag, 5.5f);
        enemy.get<Body>().setVelocity(-AxisZ * ram.enemySpeed);
        driver.wait(1);
        EXPECT_NEAR(1 - playerBar().fill(), ram.playerLoss, 1e-4) << ram.tag;
        EXPECT_NEAR(1 - barOf(enemy).fill(), ram.enemyLoss, 1e-4) << ram.tag;
        // Hidden so that it is not in the way of the next row's ram.
        enemy.hide();
    }
}

TEST_F(Arena, ASecondRamSoonAfterTheFirstHurtsAgain) {
    const Object enemy = bringUp("Enemy1", 5.5f);
    for (int ram = 0; ram < 2; ++ram) {
        // The first ram pushes the raider, so it is stopped and the player is set up again from
        // where it now stands. A standing Enemy1 loses half its bar to each ram, and the second
        // one finishes it.
        enemy.get<Body>().setVelocity(Vec3{0});
        player.place({enemy.position() - AxisZ * 5.5f}).get<Body>().setVelocity(AxisZ * 9.0f);
        driver.wait(0.6f);
    }
    EXPECT_FALSE(enemy);
    EXPECT_EQ(game().enemy, 1);
}

TEST_F(Arena, TheGunWrecksARaiderAndStopsWhenEmpty) {
    const Object enemy = bringUp("Enemy", 20);
    game().shoot = 3;
    fire("shoot");
    // The first call takes 0.7 off a full bar. The second wrecks the raider, and the two together
    // use up all three shots.
    EXPECT_NEAR(barOf(enemy).fill(), 0.3f, 1e-4);
    fire("shoot");
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(find("Wreck"));
    EXPECT_EQ(game().enemy, 1);
    EXPECT_EQ(game().shoot, 0);

    // With nothing left to fire, none of these may create a projectile or take a count below zero.
    for (const char* operation : {"shoot", "SpawnProjectile", "SpawnProjectile1", "shootcount"})
        find("Sight").send(operation);
    EXPECT_FALSE(find("Bullet") || find("Missle"));
    EXPECT_EQ(game().shoot, 0);
    EXPECT_EQ(game().missile, 0);

    // By now the wreck has been cleared away and a replacement has filled the raider's place.
    driver.wait(10.5f);
    EXPECT_FALSE(find("Wreck"));
    EXPECT_EQ(findAll<playheal>().size(), 4);
}

TEST_F(Arena, AMissileHomesOnALockedRaiderAndIsRemovedIfTheLockIsLost) {
    // Six units to the side, a raider would be missed by a missile that flew straight ahead.
    const Object enemy = bringUp("Enemy", 20).advance(AxisX * 6.0f);
    game().missile = 2;
    driver.wait(0.2f);
    fire("SpawnProjectile1");
    driver.wait(1);
    EXPECT_FALSE(enemy);
    EXPECT_FALSE(game().playermissile);

    // The lock is set by hand with its raider already gone. The missile still exists after the 0.6
    // seconds in fire, but must be removed soon afterwards.
    game().playermissile = true;
    find("Sight").send("SpawnProjectile1");
    fire("checking");
    EXPECT_TRUE(find("Missle"));
    driver.wait(1.6f);
    EXPECT_FALSE(find("Missle"));
}

TEST_F(Arena, ASecondRaiderOfAKindOutlivesItsBarUntilTheKillFlagClears) {
    game().shoot = 4;
    // The flag stands for a kill of this kind a moment ago. While it is set, an emptied bar does
    // not remove the raider. It clears after two seconds, and 0.6 in fire plus the 1.6 below make
    // 2.2, so the next shot counts.
    game().enemy1 = true;
    const Object enemy = bringUp("Enemy", 15);
    barOf(enemy).setFill(0.1f);
    fire("shoot");
    ASSERT_TRUE(enemy);
    driver.wait(1.6f);
    fire("shoot");
    EXPECT_FALSE(enemy);
    EXPECT_EQ(game().enemy, 1);
}

TEST_F(Arena, AFirePitWrecksARaiderWithoutCountingIt) {
    const Object enemy = findTagged("Enemy2")[0].setPosition(find("FirePit").position());
    driver.wait(0.2f);
    EXPECT_FALSE(enemy);
    EXPECT_EQ(game().enemy, 0);
    driver.wait(5);
    EXPECT_FALSE(find("Wreck"));
    driver.wait(5.2f);
    EXPECT_EQ(findAll<playheal>().size(), 4);
}

TEST_F(Arena, KillsBeyondTheTargetWinEvenWithTheLastOfTheHealth) {
    // One more than the target of nine, so a check for exactly nine would miss the win. With the
    // bar empty as well, winning must come before losing.
    game().enemy = *killTarget(24) + 1;
    playerBar().setFill(0);
    EXPECT_EQ(driver.play(plans::idle, 10), Outcome::Won);
    EXPECT_FALSE(find("Wreck"));
}

TEST_F(Arena, AnEmptyBarWrecksThePlayer) {
    playerBar().setFill(0);
    // Taken before the wait, because the wreck replaces the player in the meantime.
    const Vec3 lastStand = player.position();
    driver.wait(1.5f);
    const Object followed = find("VelkCamera").get<platform::FollowCamera>().target;
    EXPECT_EQ(followed.name(), "Wreck");
    EXPECT_LT(glm::distance(followed.position(), lastStand), 2);
    EXPECT_EQ(driver.play(plans::idle, 10), Outcome::Lost);
}

TEST_F(Arena, ACarWithoutAWreckStillLosesTheLevel) {
    // This is one past the last wreck, so there is none to show, yet the level must still end as
    // lost.
    game().carsno = std::ssize(playerwin::Wrecks);
    playerBar().setFill(0);
    driver.wait(1.5f);
    EXPECT_FALSE(find("Wreck"));
    EXPECT_EQ(driver.play(plans::idle, 10), Outcome::Lost);
}

TEST_F(Arena, EachKindOfPickupIsTakenOnceBetweenOffers) {
    EXPECT_FALSE(driver.canTouch("GunBtn"));
    playerBar().setFill(0.5f);
    // Level 24 gives 8 shots and 4 missiles. The second collectbullet adds nothing, which is why 8
    // shots are expected and not 16.
    for (const char* tag : {"collectbullet", "collectbullet", "collectmissile", "Playerhealth"}) drop(tag);
    EXPECT_EQ(game().shoot, 8);
    EXPECT_EQ(game().missile, 4);
    EXPECT_EQ(playerBar().fill(), 1);

    for (int launch = 0; launch < 4; ++launch) driver.tap("MissileBtn");
    driver.wait(0.2f);
    EXPECT_FALSE(driver.canTouch("MissileBtn"));
    EXPECT_TRUE(driver.canTouch("GunBtn"));
}

TEST_F(Arena, LowHealthBringsOutARepair) {
    playerBar().setFill(0.2f);
    driver.wait(1);
    EXPECT_EQ(findTagged("Playerhealth").size(), 1);
}

TEST_F(Arena, ALauncherFiresAfterFifteenSecondsAndThenEveryThirtyFive) {
    // One launcher is kept, so that each loss of 0.15 can be put down to a single shot.
    for (aiweaponsystem* launcher : findAll<aiweaponsystem>() | std::views::drop(1)) launcher->remove();
    player.setPosition(flat(find("Launcher").position()) * 0.5f);
    // The checks fall at 14.5, 17.5, 49.5 and 52.5 seconds, either side of the shots due at 15 and
    // 50.
    for (const auto& [wait, health] : {std::pair{14.5f, 1.0f}, {3.0f, 0.85f}, {32.0f, 0.85f}, {3.0f, 0.7f}}) {
        driver.wait(wait);
        EXPECT_NEAR(playerBar().fill(), health, 1e-4);
    }
}

TEST_F(Arena, EachKillFlagClearsByItselfAfterTwoSeconds) {
    for (const EnemyKind& kind : EnemyKinds) {
        game().*kind.killFlag = true;
        driver.wait(1.8f);
        EXPECT_TRUE(game().*kind.killFlag) << kind.tag;
        driver.wait(0.4f);
        EXPECT_FALSE(game().*kind.killFlag) << kind.tag;
    }
}

TEST_F(Arena, ARaiderCanCallInAReplacementAtOnceButNoFifthCar) {
    const Object caller = findTagged("Enemy")[0];
    // One place is free, so the first call fills it and the second must add nothing.
    game().totalenemy = addenemy::FullCount - 1;
    const std::size_t before = findAll<playheal>().size();
    for (int call = 0; call < 2; ++call) caller.send("addobj1");
    EXPECT_EQ(findAll<playheal>().size(), before + 1);
    EXPECT_EQ(game().totalenemy, addenemy::FullCount);
}

TEST_F(Arena, ALockLeftFromTheLevelBeforeIsDropped) {
    game().playermissile = true;
    driver.openLevel(BikeMode, 24);
    // With the raiders hidden, nothing can be locked on again, so a flag that stayed set would be
    // the old one.
    for (Hunter* hunter : findAll<Hunter>()) hunter->self().hide();
    driver.begin();
    EXPECT_FALSE(game().playermissile);
}

TEST_F(Arena, APickupIsOnOfferForThirtySecondsInEveryFiftyFive) {
    // Launchers would lower the player's health, and low health brings out a repair that would
    // spoil the count.
    for (aiweaponsystem* launcher : findAll<aiweaponsystem>()) launcher->remove();
    const Object pickups = find("Pickups");
    for (const Object pickup : pickups.children()) pickup.hide();
    // The checks fall at 10, 16, 40, 46, 65 and 71 seconds: an offer stands from 15 to 45, and the
    // next comes at 70.
    for (const auto& [wait, offers] : {std::pair{10, 0}, {6, 1}, {24, 1}, {6, 0}, {19, 0}, {6, 1}}) {
        driver.wait(wait);
        EXPECT_EQ(std::ranges::count_if(pickups.children(), &Object::shown), offers) << time::now();
    }
}

TEST(ArenaRules, TargetsAndRationsGoInRoundsOfEight) {
    // For levels with a target it is (level - 1) % 8 + 2, so level 12 gives 3 + 2 = 5. The 0 for
    // level 26 means that it has no target.
    for (const auto& [level, kills, shots, missiles] : {std::array{1, 2, 4, 2},
                                                        {9, 2, 4, 2},
                                                        {12, 5, 6, 3},
                                                        {21, 6, 6, 3},
                                                        {24, 9, 8, 4},
                                                        {26, 0, 10, 5}}) {
        EXPECT_EQ(killTarget(level).value_or(0), kills) << level;
        EXPECT_EQ(weaponcollect::rationOf(level).shots, shots) << level;
        EXPECT_EQ(weaponcollect::rationOf(level).missiles, missiles) << level;
    }
}

TEST(LongFight, LeavesTheObjectCountFlat) {
    Driver driver;
    driver.openLevel(BikeMode, 24);
    driver.begin();

    // The fewest in each minute: wrecks, shots and sparks come and go.
    std::vector<std::size_t> fewest(10, SIZE_MAX);
    const double start = time::now();
    int kills = 0;
    // Taking the kills out of the game's count each frame keeps the target out of reach, and
    // refilling the bar prevents a loss, so the fight stays open for all 600 seconds.
    driver.afterFrame = [&] {
        kills += std::exchange(game().enemy, 0);
        playerBar().setFill(0.5f);
        // The index is held at 9 because a frame at 600 seconds would otherwise fall into an
        // eleventh minute.
        std::size_t& minute = fewest.at(std::min(static_cast<int>(time::now() - start) / 60, 9));
        minute = std::min(minute, driver.world.objectCount());
    };
    EXPECT_EQ(driver.play(plans::arena, 600), Outcome::Open);
    // Without a fair number of kills, a flat object count would prove nothing about wrecks and
    // replacements.
    EXPECT_GT(kills, 20);
    EXPECT_LT(fewest.back(), fewest.front() + 40) << testing::PrintToString(fewest);
    EXPECT_EQ(driver.world.droppedCallbacks(), 0);
}

}  // namespace
}  // namespace roadshow
