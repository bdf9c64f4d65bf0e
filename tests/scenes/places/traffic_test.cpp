/*
 * Parks a vehicle in a town lane, lets traffic run up behind it, then moves it to the pavement and
 * expects the queue to dissolve. The fixture owns the town and looks the cars up by tag at each
 * check, while the test steps the world in between.
 */
#include "scenes/places/traffic.h"

#include "platform/navigation/path_mover.h"
#include "scenes/kit/model.h"
#include "scenes/vehicles/vehicles.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

class Traffic : public WorldTest {
protected:
    void expectNoCarTouchesAnother() {
        const Objects cars = findTagged("TrafficCar");
        // Each pair is tried both ways round, so the point 1.8 ahead of a car's origin is measured
        // against every other car.
        for (Object car : cars)
            for (Object other : cars)
                ASSERT_TRUE(car == other || gapTo(other, car.toWorld({0, 0, 1.8f})) > 0.9f);
    }

    static int queueing() {
        return static_cast<int>(std::ranges::count_if(findTagged("TrafficCar"), [](Object car) {
            return car.has<PathMover>() && (!car.get<PathMover>().moving() || car.get<PathMover>().speed < 1);
        }));
    }

    // Has to be declared before the town, which is built from it.
    Object place = Object::create();
    Town town{place, {.columns = 2, .rows = 2}};
};

TEST_F(Traffic, QueuesBehindAPlayerInItsLaneAndGoesOnWhenTheLaneIsFree) {
    const Spot blocking = beside(town.lane({0, 1}, {1, 1}), {}, 60);
    const Object player = buildVehicle(VehicleKind::TukTuk, {}, blocking);
    addTraffic(place, town, {player}, {.cars = 14});
    for (int look = 0; look < 240; ++look) {
        run(0.5f);
        // An ASSERT leaves only the helper it stands in, so this wrapper is what ends the test, at
        // the first bad look of 240.
        ASSERT_NO_FATAL_FAILURE(expectNoCarTouchesAnother());
    }
    EXPECT_GE(queueing(), 3);
    EXPECT_LT(glm::distance(player.position(), blocking.position), 0.3f);

    player.place(town.pavement({0, 1}, {1, 1}));
    run(10);
    EXPECT_EQ(queueing(), 0);
    expectNoCarTouchesAnother();
}

}  // namespace
}  // namespace roadshow
