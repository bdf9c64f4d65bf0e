/*
 * Sends a vehicle through tagged trigger gates and into tagged obstacles and checks what the stunt
 * components do to its motion, the time scale, the level's lines and the damage bar. Gates go
 * through the physics, while collisions are handed straight to the components. The fixture turns
 * gravity off, so the vehicle stays where a test puts it and speed comes from the stunt alone.
 */
#include "core/controls/stunts.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/ui/sprite.h"
#include "scenes/kit/wiring.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

class Stunts : public WorldTest {
protected:
    Stunts() {
        body.setGravity(false);
        vehicle.add<BoxCollider>();
    }

    // Places the gate on the vehicle itself and leaves three frames for the trigger to be noticed.
    // Hiding it afterwards keeps it from touching the vehicle during the next pass.
    void pass(const std::string& tag) {
        const Object gate = addTrigger(Object::create(), "Gate", tag, {vehicle.position()}, Vec3{3});
        frames(3);
        gate.hide();
    }

    // Must come before body, which is added to it.
    Object vehicle = Object::create("Vehicle");
    Body& body = vehicle.add<Body>(2000);
};

TEST_F(Stunts, ABoostPadWorksWithinTenDegreesOfACardinalHeading) {
    vehicle.add<force>();
    // Yaw and the speed expected: 80 and 350 are ten degrees off 90 and 360 and get the boost,
    // while 11 and 259 are eleven off and get none.
    for (const auto& [yaw, speed] :
         {std::pair{5, 8}, {10, 8}, {11, 0}, {45, 0}, {80, 8}, {190, 8}, {259, 0}, {350, 8}}) {
        vehicle.setEuler({0, yaw, 0});
        // Nothing slows the vehicle between cases, so the last boost has to be taken away by hand.
        body.setVelocity(Vec3{0});
        pass("force");
        EXPECT_NEAR(glm::dot(body.velocity(), vehicle.forward()), speed, 0.1) << yaw;
    }
}

TEST_F(Stunts, SlowMotionEndsAtTimeScaleOne) {
    vehicle.add<force>();
    // Starting from PlaySpeed shows that the end sets the scale to 1 and does not bring back the
    // earlier value.
    time::setScale(PlaySpeed);
    pass("slow");
    EXPECT_FLOAT_EQ(time::scale(), 0.1f);
    run(0.4f);
    EXPECT_EQ(time::scale(), 1);
}

TEST_F(Stunts, ABumperPushesToTheRightAndLevelOnesSlowMotionEndsUprightAndFacingNorth) {
    vehicle.setEuler({0, 90, 0}).add<force>();
    frames();
    notify(vehicle, &Component::onCollision, Contact{Object::create().setTag("force")});
    frames(2);
    // Facing 90 degrees the vehicle looks along +x, so its right is -z.
    EXPECT_NEAR(body.velocity().z, -0.4f, 0.02f);

    vehicle.setEuler({40, 120, 70});
    pass("slow");
    run(0.4f);
    EXPECT_GT(vehicle.forward().z, 0.999f);
    EXPECT_GT(vehicle.up().y, 0.999f);
}

TEST_F(Stunts, AJumpRaisesTheLevelsLinesForTwoSeconds) {
    auto& damage = vehicle.add<damager>();
    struct Case {
        int level;
        // A line the level does not move stays at 0, where it was created.
        Vec3 raised, lowered;  ///< The heights of the three lines.
    };
    for (const auto& [level, raised, lowered] :
         {Case{6, {-7.56f, -7.5f, 0}, {-9.33f, -9.26f, 0}}, Case{10, {0, 0, 4.5f}, {0, 0, 2.03f}}}) {
        game().i_CurrentLevel = level;
        for (Object* line : {&damage.line, &damage.line1, &damage.line2}) *line = Object::create();
        const auto heights = [&] {
            return Vec3{damage.line.position().y, damage.line1.position().y, damage.line2.position().y};
        };
        pass("jump");
        // Still inside the two seconds; the next 1.5 take it past them.
        run(1.7f);
        EXPECT_LT(glm::distance(heights(), raised), 0.01f) << level;
        run(1.5f);
        EXPECT_LT(glm::distance(heights(), lowered), 0.01f) << level;
    }
}

TEST_F(Stunts, ACrashCostsOneHitHoweverOftenTheVehicleBouncesBackOntoTheTrap) {
    auto& damage = vehicle.add<damager>();
    damage.bar = Object::create();
    damage.bar.add<Sprite>();
    frames();
    const Object barrels = Object::create().setTag("force"), crusher = Object::create().setTag("Head");
    const auto bump = [&](Object trap) {
        notify(vehicle, &Component::onCollision, Contact{trap});
        run(0.3f);
    };

    // The five contacts are 0.3 seconds apart and together cost a single quarter of the bar.
    for (int bounce = 0; bounce < 5; ++bounce) bump(barrels);
    EXPECT_EQ(damage.barprogress, 0.75f) << "bounces";
    bump(crusher);
    EXPECT_EQ(damage.barprogress, 0.5f) << "another trap";
    // With the 0.3 seconds inside bump this puts 1.5 between the two contacts with the crusher,
    // enough for the second to count.
    run(1.2f);
    bump(crusher);
    EXPECT_EQ(damage.barprogress, 0.25f) << "a fresh run at the same trap";
}

TEST_F(Stunts, AVehicleFloatsBetweenEachPairOfGates) {
    const auto hidden = [] { return Object::create().hide(); };
    auto& roll = vehicle.add<freez>();
    roll.player = vehicle;
    for (Object* part : {&roll.camer, &roll.coll, &roll.coll1, &roll.coll2, &roll.coll3}) *part = hidden();
    roll.use = {hidden(), hidden()};
    body.setGravity(true);

    for (const auto& [section, in, out] : {std::tuple{0, "force", "force1"}, {1, "force2", "force3"}}) {
        // What the section shows between its gates: the shared camera, its own entry in use and
        // its own collider.
        const Objects shown{roll.camer, roll.use[section], section == 0 ? roll.coll : roll.coll2};
        pass(in);
        EXPECT_FALSE(body.hasGravity());
        EXPECT_GT(body.angularVelocity().z, 0);
        EXPECT_TRUE(std::ranges::all_of(shown, &Object::shown));
        pass(out);
        EXPECT_TRUE(body.hasGravity());
        // Leaving sets the mass to 1000, whatever it was before; the fixture's body starts at
        // 2000.
        EXPECT_EQ(body.mass(), 1000);
        EXPECT_TRUE(std::ranges::none_of(shown, &Object::shown));
        EXPECT_EQ(game().down, section == 1);
    }
}

}  // namespace
}  // namespace roadshow
