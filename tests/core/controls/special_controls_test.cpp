/*
 * Checks the ship's throttle, the change between its helm and its cannon, and the ice cream cycle,
 * each driven by button messages sent to the object that carries the component. Results are read
 * from the parts the component was given or finds by name, and from the shared game state. The
 * ship's two posts mirror each other: what one message puts away, the other brings back, apart
 * from the throttle setting and one view that depends on the ending.
 */
#include "core/controls/ship_controls.h"
#include "core/controls/special_vehicles.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/ui/canvas.h"
#include "scenery/boat_effects.h"
#include "tests/support/world_test.h"

namespace roadshow {

using platform::Slider;

namespace {

using ShipThrottle = WorldTest;
using IceCreamCycle = WorldTest;

TEST_F(ShipThrottle, IsKeptBetweenFullAsternAndFullAhead) {
    auto& throttle = Object::create().add<shipconrols>();
    throttle.slid = Object::create();
    auto& slider = throttle.slid.add<Slider>();
    // The component sets the slider to its starting value during these frames, so the settings
    // below must come after them.
    frames();
    EXPECT_FLOAT_EQ(slider.value(), 0.35f);

    // Pairs of the value set and the value kept: 0.05 is raised to 0.1 and 0.9 is cut to 0.75,
    // while values from 0.1 to 0.75 pass unchanged.
    const std::pair<float, float> settings[] = {{0.05f, 0.1f}, {0.9f, 0.75f}, {0.5f, 0.5f}, {0.1f, 0.1f}};
    for (const auto& [set, kept] : settings) {
        slider.setValue(set);
        throttle.self().send("Forwad");
        EXPECT_FLOAT_EQ(slider.value(), kept) << set;
    }
}

class ShipPosts : public WorldTest {
protected:
    // Sets up the ship as it is at the helm, with the cannon's controls, camera and button hidden.
    // The throttle starts at 0.6, away from the 0.35 that going to the cannon must set.
    ShipPosts() {
        for (Object* part : {&posts.cam, &posts.cam1, &posts.camer, &posts.boatsaver, &posts.top1,
                             &posts.too2, &posts.toopcontrol, &posts.shipbtn, &posts.toopbtn})
            *part = Object::create();
        posts.truck = Object::create();
        posts.truck.add<Body>();
        posts.boat = Object::create();
        posts.boat.add<BarrelEffect>();
        posts.canopoint = Object::create().setPosition({4, 2, 7});
        // The slots are reached by index, so the list has to be filled before the slider is added
        // to its slot.
        for (int slot = 0; slot < 4; ++slot) posts.truckcontrol.push_back(Object::create());
        posts.truckcontrol[ThrottleSlider].add<Slider>().setValue(0.6f);
        posts.toopcontrol.hide();
        posts.cam1.hide();
        posts.shipbtn.hide();
    }

    Slider& throttle() { return posts.truckcontrol[ThrottleSlider].get<Slider>(); }

    controlshift& posts = Object::create().add<controlshift>();
};

TEST_F(ShipPosts, TheCannonStopsTheShipAndTakesOverTheControlsAndTheView) {
    posts.self().send("toop1");
    EXPECT_EQ(game().i, controlshift::AtCannon);
    EXPECT_FLOAT_EQ(throttle().value(), 0.35f);
    EXPECT_TRUE(posts.truck.get<Body>().frozen());
    EXPECT_FALSE(posts.boat.get<BarrelEffect>().enabled());
    EXPECT_EQ(posts.too2.position(), (Vec3{4, 2, 7}));
    // The helm's controls are shrunk to nothing and not hidden, so coming back has to restore each
    // one's own scale.
    for (const Object control : posts.truckcontrol) EXPECT_EQ(control.localScale(), Vec3{0});
    for (const Object shown : {posts.toopcontrol, posts.cam1, posts.shipbtn}) EXPECT_TRUE(shown.shown());
    for (const Object hidden : {posts.toopbtn, posts.camer, posts.top1, posts.boatsaver, posts.cam})
        EXPECT_FALSE(hidden.shown());
}

// Back at the helm the ship sails again, and the throttle is where the gunner left it.
TEST_F(ShipPosts, BackAtTheHelmTheShipSailsAgainAndTheExtraViewWaitsForTheEnding) {
    // Both passes use the same ship, so the second also shows that the posts can be changed again
    // and again.
    for (const int ending : {0, 1}) {
        SCOPED_TRACE(ending);
        game().cars = ending;
        posts.self().send("toop1");
        // Moved while at the cannon, the throttle must still read 0.5 after the return, not 0.35
        // or the earlier 0.6.
        throttle().setValue(0.5f);
        posts.self().send("ship1");
        EXPECT_EQ(game().i, controlshift::AtHelm);
        EXPECT_FALSE(posts.truck.get<Body>().frozen());
        EXPECT_FLOAT_EQ(throttle().value(), 0.5f);
        EXPECT_TRUE(posts.boat.get<BarrelEffect>().enabled());
        EXPECT_EQ(posts.too2.localPosition(), controlshift::CannonStowage);
        EXPECT_EQ(posts.truckcontrol[PortButton].localScale(), Vec3{1});
        // The slider's normal scale is 2 where the button's is 1, so one common value would not do
        // for all the controls.
        EXPECT_EQ(posts.truckcontrol[ThrottleSlider].localScale(), Vec3{2});
        for (const Object shown : {posts.top1, posts.cam, posts.toopbtn, posts.boatsaver})
            EXPECT_TRUE(shown.shown());
        for (const Object hidden : {posts.toopcontrol, posts.shipbtn, posts.cam1})
            EXPECT_FALSE(hidden.shown());
        EXPECT_EQ(posts.camer.shown(), ending == 0);
    }
}

TEST_F(IceCreamCycle, GoesAtItsPaceAndTurnsByTheFrame) {
    const Object rider = Object::create();
    auto& cycle = rider.add<CapsuleManController1>();
    // The frame and the wheels are not assigned to the controller, which finds them by name, so
    // they have to exist under these names before the first frame.
    const Object frame = Object::create(CapsuleManController1::CycleName);
    auto& clips = frame.add<Clips>();
    clips.clips.push_back({.name = CapsuleManController1::TurningClip, .loops = true});
    for (const char* wheel : CapsuleManController1::WheelNames) Object::create(wheel);

    rider.send("movedown");
    rider.send("rightdown");
    frames(30);
    EXPECT_NEAR(frame.position().z, 2, 0.01f) << "a second at 2 m/s, the turn notwithstanding";
    EXPECT_NEAR(rider.yaw(), 24, 0.01f) << "0.8 degrees a frame";
    EXPECT_TRUE(clips.playing(CapsuleManController1::TurningClip));
    // Thirty frames at 5 degrees each make 150.
    EXPECT_NEAR(glm::degrees(glm::angle(find("Plane033").localRotation())), 150, 0.5f);

    rider.send("rightup");
    rider.send("leftdown");
    frames(10);
    // Ten frames at 0.8 degrees take 8 off the 24.
    EXPECT_NEAR(rider.yaw(), 16, 0.01f);
    rider.send("leftup");
    rider.send("moveup");
    frames(10);
    // Travel counts the first 30 frames and the 10 of the left turn, but not the last 10 after the
    // release.
    EXPECT_NEAR(frame.position().z, 2 + 10 * FrameTime * 2, 0.01f) << "and not once let go";
    EXPECT_FALSE(cycle.move1 || cycle.left1 || cycle.right1);
}

}  // namespace
}  // namespace roadshow
