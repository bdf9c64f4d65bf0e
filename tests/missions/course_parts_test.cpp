/*
 * Moves a gravity-free jet ski between trigger volumes and checks what rings, time pickups and a
 * stunt ramp make of it. The fixture parks the vehicle far above them, and a visit sets it on an
 * object and takes it away again. Results are read from the shared game state, from which objects
 * are shown and, for the ramp, from the time scale.
 */
#include "missions/course_aids.h"
#include "missions/jet_ski_ramp.h"
#include "missions/rings.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/wiring.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

class CourseParts : public WorldTest {
protected:
    CourseParts() {
        vehicle.add<Body>().setGravity(false);
        vehicle.add<BoxCollider>();
        vehicle.add<AudioSource>();
    }

    Object trigger(const std::string& name, const std::string& tag, Vec3 at) const {
        return addTrigger(place, name, tag, {at}, Vec3{2});
    }

    // Leaving again matters: it makes a second visit to the same object a new entry and not a
    // longer stay.
    void visit(Object object) {
        for (const Vec3 at : {object.position(), Away}) {
            vehicle.setPosition(at);
            frames(2);
        }
    }

    static constexpr Vec3 Away{0, 100, 0};
    Object place = Object::create();
    Object vehicle = Object::create("JETSKI").setTag("JET").setPosition(Away);
};

TEST_F(CourseParts, EachRingCountsOnceAndTheArrowsEndAtTheTwentyFifth) {
    Objects arrows(26);
    std::ranges::generate(arrows, [&] { return place.addChild().hide(); });
    // There are more rings than arrows: rings 26 and 27 must still count, while the arrow stays at
    // index 25, the last of the 26.
    for (int number = 1; number <= 27; ++number) {
        const Object ring = trigger("Ring", "point", AxisX * 10.0f * static_cast<float>(number));
        ring.add<rings_collect>().arrows = arrows;
        ring.get<rings_collect>().sound = vehicle;
        visit(ring);
        visit(ring);
        ASSERT_EQ(game().rings_collected, number);
        EXPECT_TRUE(arrows[std::min(number, 25)].shown());
        EXPECT_EQ(std::ranges::count_if(arrows, &Object::shown), 1);
    }
}

TEST_F(CourseParts, EachTimePickupAddsToTheClockAndReturnsInItsOwnTime) {
    auto& bonus = vehicle.add<timerincrease>();
    bonus.sound = vehicle;
    bonus.timers = {trigger("t1", "timer1", AxisX * 10.0f), trigger("t2", "timer1", AxisX * 20.0f),
                    trigger("other", "timer1", AxisX * 30.0f)};
    game().timer = 0;
    frames();
    visit(bonus.timers[0]);
    const float seconds = game().timer;
    EXPECT_TRUE(seconds == 10 || seconds == 12 || seconds == 15) << seconds;
    run(5);
    visit(bonus.timers[2]);
    EXPECT_EQ(game().timer, 2 * seconds);

    // The first pickup is now some 21 seconds old and the last some 16; five more seconds bring
    // the last to the same age.
    run(16);
    EXPECT_TRUE(bonus.timers[0].shown());
    EXPECT_FALSE(bonus.timers[2].shown());
    run(5);
    EXPECT_TRUE(bonus.timers[2].shown());
}

TEST_F(CourseParts, TheJetSkisTilesStayOpenUntilItHasDivedAndRisen) {
    const Object camera = Object::create("0A").addChild("CameraX").hide();
    const Object dome = Object::create("Dome").setPosition({0, 7, 0});
    for (int tile = 1; tile <= 4; ++tile) Object::create(formatted("Tile{}", tile)).add<BoxCollider>();
    const auto& lastTile = find("Tile4").get<BoxCollider>();
    const Object ramp = trigger("Ramp", "", {0, 40, 0});
    ramp.add<jet_ski_stunt_1>();
    time::setScale(PlaySpeed);

    visit(ramp);
    run(2);
    EXPECT_TRUE(camera.shown() && lastTile.isTrigger());
    EXPECT_NEAR(vehicle.localEuler().x, 43, 0.5);
    EXPECT_EQ(time::scale(), 1);

    // The visit is both dive and rise, down to 20 and back up to 100. The dome takes x and z from
    // the dive but keeps its own height of 7.
    visit(place.addChild("Depths", {5, 20, 9}));
    EXPECT_LT(glm::distance(dome.position(), Vec3{5, 7, 9}), 0.01);
    EXPECT_FALSE(lastTile.isTrigger());
    EXPECT_TRUE(camera.shown());
    run(1.1f);
    EXPECT_FALSE(camera.shown());
}

}  // namespace
}  // namespace roadshow
