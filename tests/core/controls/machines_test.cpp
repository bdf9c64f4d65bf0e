/*
 * Drives three machine components through the messages their buttons would send, lets simulated
 * time pass, and reads the outcome from the angles and heights of the parts and from the shared
 * game state. Each part is a bare object handed to its component before the first frame runs. The
 * hold helper runs one more second after the release, so what is read next shows where a part
 * stays, not where it was passing.
 */
#include "core/controls/machines.h"

#include "tests/support/world_test.h"

namespace roadshow {
namespace {

class Machines : public WorldTest {
protected:
    Object machine = Object::create();

    void hold(const char* press, float seconds, const char* release) {
        ASSERT_TRUE(machine.send(press));
        run(seconds);
        ASSERT_TRUE(machine.send(release));
        run(1);
    }

    // Signed angles let a limit of -19.2 be compared directly, where a raw Euler angle could read
    // 340.8.
    static Vec3 anglesOf(Object part) {
        const Vec3 angles = part.localEuler();
        return {signedAngle(angles.x), signedAngle(angles.y), signedAngle(angles.z)};
    }
};

TEST_F(Machines, TheExcavatorMovesAfterItsLagStaysWhereItIsLetGoAndStopsAtItsLimits) {
    auto& move = machine.add<excavatorMove>();
    for (Object* part : {&move.fingers, &move.turn, &move.hand, &move.arm, &move.colliderFinger, &move.map})
        *part = Object::create();

    // A tenth of a second is shorter than the lag, so the arm has not moved at all.
    hold("armDown", 0.1f, "pauseArm");
    EXPECT_EQ(anglesOf(move.arm).x, 0);
    hold("armDown", 1.2f, "pauseArm");
    EXPECT_NEAR(anglesOf(move.arm).x, 25.75f / 2, 0.6f);
    hold("armUp", 4, "pauseArm");
    EXPECT_NEAR(anglesOf(move.arm).x, -19.2f, 0.01f);
    hold("handUp", 4, "pauseHand");
    EXPECT_NEAR(anglesOf(move.hand).x, -89.64f, 0.01f);
    // The hold turns it by about 390 degrees to the left, which as a signed angle reads -30.
    hold("leftTurn", 13.2f, "pauseTurn");
    EXPECT_NEAR(anglesOf(move.turn).z, -30, 1.5f) << "a whole turn and thirty degrees";
    EXPECT_FALSE(move.map.shown());

    machine.send("pauseFingers");
    EXPECT_FALSE(move.colliderFinger.shown());
    machine.send("fingersUp");
    EXPECT_TRUE(move.colliderFinger.shown());
}

TEST_F(Machines, TheLifterArmGoesOnFromWhereItWasPausedEitherWay) {
    const Objects parts{Object::create(), Object::create(), Object::create()};
    machine.add<liftercontro>().controls = parts;

    hold("down", 1, "stop");
    // Each second adds about 15 degrees, so 30 proves that the second press went on from the
    // first.
    hold("down", 1, "stop");
    EXPECT_NEAR(anglesOf(parts[liftercontro::Boom]).y, 30, 1.1f);
    hold("right", 2, "stop1");
    // Two seconds right reach about 50 and four seconds left take off 100, which leaves -50.
    hold("left", 4, "stop1");
    EXPECT_NEAR(anglesOf(parts[liftercontro::Column]).z, -50, 1.7f);
    hold("up1", 3, "stop2");
    EXPECT_NEAR(anglesOf(parts[liftercontro::Jib]).x, -15, 0.01f);
    EXPECT_TRUE(game().down);
    hold("up", 3, "stop");
    EXPECT_NEAR(anglesOf(parts[liftercontro::Boom]).y, 0, 0.01f);
    EXPECT_FALSE(game().down);
}

TEST_F(Machines, TheForkCountsAsRaisedWhileHeldAndAsLoweredHalfASecondAfterThePress) {
    const Object fork = machine.addChild("Fork", AxisY * liftercontroller::Lowered);
    machine.add<liftercontroller>().up1 = fork;

    machine.send("up");
    run(3);
    EXPECT_TRUE(game().up);
    EXPECT_FLOAT_EQ(fork.localPosition().y, liftercontroller::Raised);

    machine.send("down");
    run(0.3f);
    // Let go 0.3 seconds after the press, the fork stops, yet the flag still rises once half a
    // second has passed.
    machine.send("up2");
    EXPECT_FALSE(game().up || game().down);
    run(0.3f);
    EXPECT_TRUE(game().down);
    EXPECT_NEAR(fork.localPosition().y, 0.185f, 0.002f);
}

}  // namespace
}  // namespace roadshow
