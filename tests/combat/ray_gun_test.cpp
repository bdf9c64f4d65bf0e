/*
 * Fires a gun at a target that records its hits, and checks aim, magazines, fire modes and
 * clean-up. The fixture wires the gun, its light and the target together; holdTrigger then calls
 * Fire once a frame, as a held trigger would. The last test is separate and covers the camera
 * shake.
 */
#include "combat/ray_gun.h"

#include "core/state/game_manager.h"
#include "tests/support/world_test.h"

namespace roadshow {

using platform::NoRotation;

namespace {

class Butt final : public Shootable {
public:
    std::vector<Damage> hits;

    void Hit(const Damage& damage) override { hits.push_back(damage); }
};

class RayGun : public WorldTest {
protected:
    RayGun() {
        // The box is 2 deep and centred at 31, so its near face lies 30 from the muzzle, the
        // distance the first test expects.
        butt.self().setPosition({0, 0, 31}).add<BoxCollider>(Vec3{2});
        gun.muzzleTip = gun.shooter = gun.self();
        gun.self().add<AudioSource>();
        gun.traceFire = gun.self().addChild().add<Particles>();
        gun.traceFire->startSpeed = 100;
        gun.hitParticle = Template{[] { return Object::create(); }};
        gun.shotLight = lamp.self().add<ShotLight>();
        gun.clipSize = 4;
        gun.reloadTime = 2;
    }

    void holdTrigger(float seconds) {
        // Fire comes before the frame advances, so even a hold of 0.01 seconds pulls the trigger
        // once.
        for (const double end = time::now() + seconds; time::now() < end; frames()) gun.Fire({0, 0, 30});
    }

    Butt& butt = Object::create().add<Butt>();
    GunController& gun = Object::create().add<GunController>();
    Light& lamp = Object::create().add<Light>();
};

TEST_F(RayGun, StrikesWhatItIsAimedAtAndClearsUpAfterItself) {
    run(1);
    EXPECT_TRUE(butt.hits.empty());
    EXPECT_FALSE(lamp.enabled());

    holdTrigger(0.01f);
    ASSERT_EQ(butt.hits.size(), 1u);
    EXPECT_EQ(butt.hits[0].damageFrom, gun.self());
    EXPECT_NEAR(butt.hits[0].hit.distance, 30, 0.1f);
    EXPECT_NEAR(gun.traceFire->startLifetime, 0.2f, 0.01f);
    EXPECT_TRUE(gun.shotLight->enabled());
    EXPECT_EQ(find("ParticleGarbage").children().size(), 1u);

    run(1.2f);
    EXPECT_EQ(butt.hits.size(), 1u);
    EXPECT_FALSE(lamp.enabled());
    EXPECT_TRUE(find("ParticleGarbage").children().empty());
}

TEST_F(RayGun, ReloadsUntilItsMagazinesRunOut) {
    gun.unlimited = false;
    holdTrigger(1.5f);
    // The clip of 4 is empty within 1.5 seconds. Ten more seconds bring one reload and 4 more
    // hits, 8 in all, and after that no reload is under way.
    EXPECT_EQ(butt.hits.size(), 4u);
    EXPECT_TRUE(gun.Reloading());
    holdTrigger(10);
    EXPECT_EQ(butt.hits.size(), 8u);
    EXPECT_FALSE(gun.Reloading());
}

TEST_F(RayGun, FiresOnceForEachEnablingWhenSemiAutomatic) {
    gun.fireMode = FireMode::SEMI_AUTO;
    holdTrigger(1);
    EXPECT_EQ(butt.hits.size(), 1u);
    // Hiding and showing the gun enables it anew, which frees the next single shot.
    gun.self().hide().show();
    holdTrigger(1);
    EXPECT_EQ(butt.hits.size(), 2u);
}

TEST_F(RayGun, KeepsItsRateFromOneBurstToTheNextWhileTheTriggerIsHeld) {
    gun.fireMode = FireMode::BURST;
    gun.burstRate = 2;
    gun.clipSize = 30;
    gun.fireRate = 4;
    holdTrigger(1.2f);
    // At four shots a second they fall at 0, 0.25, 0.5, 0.75 and 1.0, five within 1.2 seconds. An
    // extra pause between bursts would leave fewer, and the clip of 30 keeps a reload out of the
    // count.
    EXPECT_EQ(butt.hits.size(), 5u);
}

using Shake = WorldTest;

TEST_F(Shake, RocksTheCameraForAMomentAndLeavesItStraight) {
    const Object camera = Object::create();
    camera.add<cannaeffect>();
    game().shootcheck = true;
    run(0.3f);
    EXPECT_NE(camera.localRotation(), NoRotation);
    run(0.4f);
    EXPECT_FALSE(game().shootcheck);
    // Compared exactly, so a remaining tilt, however small, fails.
    EXPECT_EQ(camera.localRotation(), NoRotation);
}

}  // namespace
}  // namespace roadshow
