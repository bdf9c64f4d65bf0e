/*
 * Builds real bikes on a flat ground and checks that the rider holds on while riding, comes off in
 * a hard crash and gets back on. Mounting comes first in each test, since it fills in the bike and
 * rider that the other helpers use. Grip is measured as the distance between a limb's tip and its
 * target point on the bike.
 */
#include "core/controls/rider.h"

#include "core/state/game_manager.h"
#include "platform/physics/collider.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/support/world_test.h"

namespace {

using namespace roadshow;
using platform::Animator;

class RiderTest : public WorldTest {
protected:
    // The box is two high and centred one below the origin, so the ground's surface lies at y = 0.
    RiderTest() { Object::create().add<BoxCollider>(Vec3{400, 2, 400}, -AxisY); }

    void mount(VehicleKind kind = VehicleKind::Superbike) {
        if (bike) bike.destroy();
        // Gives the old bike a frame to go before the next is built in the same place.
        frames();
        bike = buildVehicle(kind, {}, {});
        rider = bike.findDescendant("Rider");
        run(0.5f);
    }

    /// How far a hand or foot is from its place.
    float slack(int limb) const {
        return rider.get<Animator>().limbs[limb].tip.distanceTo(rider.get<BikeAnimation>().IKPoints[limb]);
    }

    void expectHoldingOn() const {
        for (int limb = 0; limb < Animator::LimbCount; ++limb)
            EXPECT_LT(slack(limb), 0.03f) << "limb " << limb;
    }

    // At 190 km/h the bike covers about 53 metres a second, or 0.26 a step, well under the wall's
    // thickness of 1. The hundred short steps make half a second, enough to cross the 12 metres
    // and hit.
    void hitAWallAt(float kmh) {
        bike.get<BikeController>().topSpeed = kmh;
        const Object wall = Object::create().setPosition(bike.position() + AxisZ * 12.0f);
        wall.add<BoxCollider>(Vec3{40, 8, 1});
        bike.get<Body>().setVelocity(AxisZ * kmh / KmhPerMetreSecond);
        for (int frame = 0; frame < 100; ++frame) world.frame(0.005f);
        wall.destroy();
    }

    Object bike;
    Object rider;
};

TEST_F(RiderTest, HoldsOnToEveryBikeThroughABend) {
    for (int number = 0; number < BikeCount; ++number) {
        SCOPED_TRACE(number);
        mount(bikeKind(number));
        expectHoldingOn();
        bike.get<BikeController>().forwardInput = 1;
        bike.get<BikeController>().steerInput = 1;
        run(3);
        expectHoldingOn();
        EXPECT_GT(rider.get<Animator>().number("right"), 0.3f);
    }
}

TEST_F(RiderTest, BacksUpWithOneHandOnTheBar) {
    mount();
    bike.get<BikeController>().backInput = -1;
    run(2);
    EXPECT_LT(rider.get<Animator>().number("speed"), -1);
    EXPECT_LT(slack(Animator::LeftHand), 0.03f);
    EXPECT_GT(slack(Animator::RightFoot), 0.15f);
}

TEST_F(RiderTest, IsThrownOnlyByAVeryFastCrashAndIsPutBackAfterARest) {
    mount();
    hitAWallAt(190);
    EXPECT_TRUE(rider.isWithin(bike));

    mount();
    const Vec3 seat = rider.localPosition();
    hitAWallAt(230);
    // With the half second of the crash this is 4.5 seconds in, and the rider is still off; two
    // seconds later he must be back.
    run(4);
    EXPECT_FALSE(rider.isWithin(bike));
    EXPECT_TRUE(bike.get<BikeController>().crashed);

    run(2);
    EXPECT_TRUE(rider.isWithin(bike));
    EXPECT_EQ(rider.localPosition(), seat);
    EXPECT_FALSE(bike.get<BikeController>().crashed);
    EXPECT_GT(bike.up().y, 0.95f);
    expectHoldingOn();
}

TEST_F(RiderTest, StaysDownInOnePieceWhileFallingIsSet) {
    mount();
    bike.get<BikeController>().forwardInput = 1;
    run(3);
    const Object thigh = rider.get<Animator>().limbs[Animator::LeftFoot].upper;
    // A joint that came apart would show as a thigh drifting from this local position.
    const Vec3 socket = thigh.localPosition();
    game().falling = true;
    run(0.4f);
    EXPECT_LT(glm::distance(thigh.localPosition(), socket), 0.2f) << "torn off in the air";
    // Far longer than a thrown rider stays off after a crash, so it is the flag that keeps him
    // down.
    run(12);
    EXPECT_FALSE(rider.isWithin(bike));
    EXPECT_NEAR(rider.position().y, 0.3f, 0.4f);
}

}  // namespace
