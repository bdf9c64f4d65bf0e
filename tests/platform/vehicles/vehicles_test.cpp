/*
 * Builds cars, a bike, a cart and a boat from a few measures, drives them through the physics and
 * checks speed, posture and position after some seconds. The builders also supply the shared
 * handling suite with vehicles of extreme size and weight. Further tests cover the follow camera
 * and the touch controls. Loops that wait for an event have a time limit, so a vehicle that gets
 * stuck fails its test and does not hang it.
 */
#include "platform/audio/audio.h"
#include "platform/input/touch_area.h"
#include "platform/physics/sight.h"
#include "platform/ui/overlay.h"
#include "platform/vehicles/boat.h"
#include "platform/vehicles/simple_car.h"
#include "tests/support/handling.h"

namespace platform {
namespace {

// Some entries below fill this by position, so the order of the fields matters. A hub's x goes to
// the side and its y along the vehicle, from 1 in front to -1 behind; wheels whose y equals
// steeringEnd steer.
struct Build {
    Vec3 size{1.8f, 1.3f, 4.2f};
    float mass = 1200;
    float radius = 0.35f;
    float topSpeed = 100;
    float acceleration = 7;
    std::vector<Vec2> hubs{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    float steeringEnd = 1;
};

Object hull(const Build& build) {
    const Object vehicle = Object::create("Vehicle").setLayer(Layer::Vehicle);
    const float clearance = 0.7f * build.radius;
    vehicle.add<Body>(build.mass);
    // The box leaves room below for the wheels and still ends at the full height: with the default
    // size and radius it runs from 0.245 to 1.3.
    vehicle.add<BoxCollider>(build.size - AxisY * clearance, AxisY * (build.size.y + clearance) / 2.0f);
    return vehicle;
}

std::vector<Wheel> wheels(Object parent, const Build& build) {
    std::vector<Wheel> made;
    for (const Vec2 hub : build.hubs) {
        // One radius up, so that the wheel touches the ground at the height of the vehicle's
        // origin. By default the wheels stand 0.774 to each side and 1.344 ahead and behind.
        const Vec3 place{0.43f * build.size.x * hub.x, build.radius, 0.32f * build.size.z * hub.y};
        // The comparison is exact, so a middle axle at -0.4 or a single one at 0 does not steer.
        made.push_back({parent.addChild("Wheel", place), build.radius, hub.y == build.steeringEnd});
    }
    return made;
}

template <class Controller = CarController>
Object car(const Build& build = {}) {
    const Object vehicle = hull(build);
    auto& controller = vehicle.add<Controller>();
    controller.wheels = wheels(vehicle, build);
    controller.topSpeed = build.topSpeed;
    controller.acceleration = build.acceleration;
    return vehicle;
}

Object bike() {
    const Build build{.size = {0.6f, 1.5f, 2.1f}, .mass = 220, .hubs = {{0, 1}, {0, -1}}};
    const Object vehicle = hull(build);
    // The build's top speed and acceleration are not passed on, so the bike keeps the controller's
    // own.
    auto& controller = vehicle.add<BikeController>();
    controller.chassis = vehicle.addChild("Chassis");
    // The wheels come back in the order of the hubs, front first. They hang from the chassis, so
    // they lean with it.
    const auto pair = wheels(controller.chassis, build);
    controller.front = pair[0];
    controller.rear = pair[1];
    return vehicle;
}

TestVehicle entry(std::string name, const Build& build) {
    // The build is copied into the function, because the one passed in may be a temporary that is
    // gone when the test runs.
    return {std::move(name), build.topSpeed, [build] { return car(build); }};
}

// The forklift steers with its rear wheels, the trike has a single wheel in front and the dumper
// has three axles. The names become parts of test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Extremes, Handling,
    testing::Values(entry("Racer", {.topSpeed = 220, .acceleration = 10}),
                    entry("Trolley", {{0.5f, 1, 0.8f}, 25, 0.07f, 6, 3}),
                    entry("Trike", {{1.3f, 1.8f, 2.7f}, 400, 0.25f, 55, 4, {{0, 1}, {-1, -1}, {1, -1}}}),
                    entry("Forklift", {.size = {1.2f, 2.1f, 2.4f},
                                       .mass = 2500,
                                       .topSpeed = 18,
                                       .acceleration = 3,
                                       .steeringEnd = -1}),
                    entry("Dumper", {{2.5f, 3, 7},
                                     5000,
                                     0.55f,
                                     50,
                                     2.5f,
                                     {{-1, 1}, {1, 1}, {-1, -0.4f}, {1, -0.4f}, {-1, -1}, {1, -1}}}),
                    TestVehicle{"Bike", 120, bike}),
    testing::PrintToStringParamName());

class Vehicles : public WorldTest {
protected:
    const Object ground = addGround(100);
};

TEST_F(Vehicles, ABoostEbbsGentlyAndTheEngineFollowsTheGears) {
    auto& controller = car().place({{0, 0, -350}}).get<CarController>();
    controller.engine = controller.self().addChild();
    const auto& sound = controller.engine.add<AudioSource>();
    controller.throttle = 1;
    while (!controller.changingGear() && time::now() < 5) frames();
    // Taken as the change begins, so that the fall in pitch can be measured against it.
    const float beforeChange = sound.pitch;
    run(0.25f);
    EXPECT_LT(sound.pitch, beforeChange - 0.15f);
    run(7);
    EXPECT_GT(sound.pitch, 1.8f);

    // A push far beyond the engine's power. A second later the speed must still be above 125, and
    // after eight more it must be back at the top speed of 100: it ebbs and is not cut off.
    controller.self().get<Body>().addForce(AxisZ * 800000.0f);
    run(1);
    EXPECT_GT(controller.speed(), 125);
    run(8);
    EXPECT_NEAR(controller.speed(), 100, 1);
}

TEST_F(Vehicles, ADriverOtherThanThePlayerBacksUpOnlyWhenItSaysSo) {
    auto& controller = car().get<CarController>();
    // From a standstill the brake alone must not turn into reverse.
    controller.brake = 1;
    run(2);
    EXPECT_LT(controller.speed(), 0.1f);
    // With the direction set, the same held brake drives the car backwards.
    controller.direction = -1;
    run(2);
    EXPECT_LT(controller.forwardSpeed(), -20);
    controller.canControl = false;
    run(1);
    EXPECT_LT(controller.speed(), 0.1f);
}

TEST_F(Vehicles, TwoThatMeetHeadOnStopEachOther) {
    // The cars close at 120 a second, so 0.6 more of a gap delays the impact by 5 ms, and they
    // meet at different moments within a simulation step.
    for (const float gap : {20.0f, 20.6f, 21.2f, 21.8f}) {
        const Object first = car({.topSpeed = 220}),
                     second = car({.topSpeed = 220}).place({{0.3f, 0, gap}, 180});
        for (const Object vehicle : {first, second})
            vehicle.get<Body>().setVelocity(vehicle.forward() * 60.0f);
        run(1);
        // The cars are 4.2 long, so a distance above 4 shows that neither went through the other.
        // The height check shows that neither climbed the other.
        EXPECT_GT(second.position().z - first.position().z, 4) << gap;
        EXPECT_LT(std::max(first.position().y, second.position().y), 0.1f) << gap;
        first.destroy();
        second.destroy();
        frames();
    }
}

TEST_F(Vehicles, WithoutGravityItSpinsFreely) {
    const Object vehicle = car().setPosition({0, 10, 0});
    vehicle.get<Body>().setGravity(false);
    // No wheel touches the ground, so nothing should right the car: of 2 radians a second more
    // than 1.5 must be left.
    vehicle.get<Body>().setAngularVelocity({0, 0, 2});
    run(4);
    EXPECT_GT(vehicle.get<Body>().angularVelocity().z, 1.5f);
}

TEST_F(Vehicles, ABikeCoastsUprightWhenDisabledAndFallsWhenCrashed) {
    const Object vehicle = bike();
    auto& controller = vehicle.get<BikeController>();
    controller.forwardInput = controller.steerInput = 1;
    run(2);
    // Switched off while turning under power, the bike has to roll out and straighten up. Its lean
    // is read from the chassis, the later fall from the vehicle itself.
    controller.setEnabled(false);
    run(10);
    EXPECT_LT(controller.speed(), 0.1f);
    EXPECT_GT(controller.chassis.up().y, 0.999f);
    controller.setEnabled(true);
    controller.crashed = true;
    run(3);
    // An up vector this low means a tilt of more than 72 degrees.
    EXPECT_LT(vehicle.up().y, 0.3f);
}

TEST_F(Vehicles, ACartFollowsWhatTowsIt) {
    const Object quad = car({{1.2f, 1.1f, 2}, 300, 0.3f, 45, 5});
    const Build build{.size = {1.4f, 1, 2}, .mass = 120, .hubs = {{-1, 0}, {1, 0}}};
    const Object cart = hull(build).setPosition({0, 0, -3});
    cart.add<Trailer>().wheels = wheels(cart, build);
    run(2);
    auto& hitch = cart.add<Joint>();
    hitch.other = quad;
    // The cart starts 3 behind, so this point lies at 1.9 - 3 = -1.1 in the quad's space, which is
    // what the loop below compares it with.
    hitch.anchor = {0, 0.4f, 1.9f};
    auto& controller = quad.get<CarController>();
    controller.throttle = 1;
    // Straight, full lock to each side, then straight again to regain speed and line up. A limit
    // of 0.97 allows a tilt of about 14 degrees.
    for (const float steer : {0.0f, 1.0f, -1.0f, 0.0f}) {
        controller.steer = steer;
        for (int frame = 0; frame < 150; ++frame, frames()) {
            ASSERT_LT(glm::distance(cart.toWorld(hitch.anchor), quad.toWorld({0, 0.4f, -1.1f})), 0.15f);
            ASSERT_GT(std::min(cart.up().y, quad.up().y), 0.97f);
        }
    }
    EXPECT_NEAR(controller.speed(), 45, 2);
    EXPECT_GT(glm::dot(cart.forward(), quad.forward()), 0.99f);
}

TEST_F(Vehicles, TheSimpleDriverGetsOffAWallLapsItsRouteAndRamsATarget) {
    const Object vehicle = car<SimpleCar>({.topSpeed = 70});
    // The near face is at z = 2.7 - 0.5 = 2.2, a tenth ahead of the car's nose, and the first
    // point of the route lies behind the wall. The driver has to back off first.
    addBlock({0, 1, 2.7f}, {5, 2, 1});
    auto& driver = vehicle.add<SimpleCarDriver>();
    driver.route = {{0, 0, 40}, {60, 0, 40}, {60, 0, -60}, {0, 0, -60}, {-20, 0, -10}};
    for (const Vec3 point : driver.route) {
        while (glm::distance(vehicle.position(), point) > 8 && time::now() < 50) frames();
    }
    EXPECT_LT(time::now(), 50);

    // To the side and behind, so driving straight on does not reach it.
    driver.target = Object::create().setPosition(vehicle.toWorld({6, 0, -3}));
    while (vehicle.distanceTo(driver.target) > 2 && time::now() < 70) frames();
    EXPECT_LT(time::now(), 70);
}

TEST_F(Vehicles, ABoatFloatsTurnsAndJumpsARamp) {
    const Object ski = Object::create().setPosition({0, 21, -200});
    ski.add<Body>(300);
    ski.add<BoxCollider>(Vec3{1, 0.8f, 3}, Vec3{0, 0.2f, 0});
    // The negative pitch raises the far end, so a boat coming from z = -200 runs up the block.
    addBlock({0, 20, 0}, {8, 1, 14}).setEuler({-14, 0, 0});
    auto& boat = ski.add<BoatController>();
    boat.waterLevel = 20;
    boat.topSpeed = 70;
    run(3);
    EXPECT_NEAR(ski.position().y, 20, 0.1f);

    boat.throttle = 1;
    float highest = 0;
    // Keeps the peak, because the boat has to be back on the water when the time is up.
    for (; time::now() < 22; frames()) highest = std::max(highest, ski.position().y);
    EXPECT_GT(highest, 22.5f);
    EXPECT_TRUE(boat.afloat());
    EXPECT_NEAR(boat.speed(), 70, 3);

    boat.steer = 1;
    run(2);
    EXPECT_NEAR(glm::degrees(ski.get<Body>().angularVelocity().y), boat.turnRate, 3);
    // The right side dips, so the boat leans into its turn.
    EXPECT_LT(ski.right().y, -0.1f);
}

TEST_F(Vehicles, TheCameraSnapsToALeapAndStaysOnItsSideOfAWall) {
    const Object target = Object::create(), camera = Object::create();
    camera.add<FollowCamera>().target = target;
    frames(2);
    // The target faces +x, so the camera belongs 7 behind and 2.8 up. It must be there after one
    // frame and not glide across.
    target.place({{100, 0, 0}, 90});
    frames();
    EXPECT_LT(glm::distance(camera.position(), {93, 2.8f, 0}), 0.01f);
    // Stands between the two, with the face towards the target at 96.5, so the camera has to move
    // in front of it.
    addBlock({96, 5, 0}, {1, 10, 20});
    run(0.8f);
    EXPECT_GT(camera.position().x, 96.5f);
}

// Awnings and tree crowns are not solid, but the camera may neither look through them nor stand in them.
TEST_F(Vehicles, TheCameraKeepsTheVehicleInSightUnderAnAwningAndByATree) {
    struct Case {
        const char* what{};
        Vec3 centre{0}, size{0};
    };
    // The vehicle stands at the origin facing +x; the camera wants to be at (-7, 2.8, 0) and looks at 1.4 m
    // up.
    const Case cases[] = {
        {"an awning over the vehicle and behind it", {-3, 2.4f, 0}, {6, 0.3f, 6}},
        {"a crown where the camera would be", {-7, 3.5f, 0}, {4, 3, 4}},
        {"a crown between the camera and the vehicle", {-4.5f, 2.8f, 0}, {2, 2, 3}},
    };
    const Object target = Object::create().place({{}, 90}), camera = Object::create();
    camera.add<FollowCamera>().target = target;
    frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Object blocker = Object::create().setPosition(c.centre);
        blocker.add<SightBlocker>(c.size);
        run(0.5f);
        const Vec3 eye = camera.position(), focus{0, 1.4f, 0};
        // A point is outside a box if it is further from the centre than half the size on at least
        // one axis.
        EXPECT_TRUE(glm::any(glm::greaterThan(glm::abs(eye - c.centre), c.size * 0.5f))) << "inside it";
        EXPECT_FALSE(castSight({eye, unit(focus - eye)}, glm::distance(eye, focus), {}));
        // Dodging must not carry the camera over or past the vehicle.
        EXPECT_LT(eye.x, -1);
        blocker.destroy();
        // Time to glide back, which also gives the next case the same start.
        run(3);
        EXPECT_LT(glm::distance(camera.position(), {-7, 2.8f, 0}), 0.2f)
            << "and it goes back once it is gone";
    }
}

TEST_F(Vehicles, FingersWorkThePedalsAndTheWheel) {
    const Object hud = overlay::create("Hud");
    const Object pedal = hud.addChild("Pedal", {4, 0, 0}), wheel = hud.addChild("Wheel", {-4, 0, 0});
    pedal.add<TouchArea>();
    pedal.add<DrivingButton>(DrivingButton::Role::Throttle);
    wheel.add<TouchArea>(Vec3{3, 3, 0.2f});
    wheel.add<SteeringWheel>();
    frames();
    input::feed::touchDown(0, *pedal.get<TouchArea>().reachablePoint());
    input::feed::touchDown(1, *wheel.get<TouchArea>().reachablePoint() - Vec2{30, 0});
    frames(2);
    EXPECT_EQ(drivingControls().throttle, 1);
    // The wheel is held but must not steer until it is chosen as the control.
    EXPECT_EQ(drivingControls().steer, 0);
    drivingControls().useSteeringWheel = true;
    frames();
    EXPECT_LT(drivingControls().steer, -0.1f);
    EXPECT_GT(drivingControls().steer, -0.9f);
    // Hiding has to release both controls at once: the fingers are still down and no frame runs
    // before the checks.
    hud.hide();
    EXPECT_EQ(drivingControls().throttle, 0);
    EXPECT_EQ(drivingControls().steer, 0);
}

}  // namespace
}  // namespace platform
