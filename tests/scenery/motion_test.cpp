/*
 * Places scenery components in a simulated world, lets game time pass and compares the transforms
 * they leave with worked-out values. A test takes the component by reference when it must set
 * fields, and just the object when it only watches the result. Level and stage are read from the
 * shared game state, so tests that depend on them set it before the props are made, or change it
 * under running props to see them adapt.
 */
#include "platform/render/camera.h"
#include "scenery/camera_drifts.h"
#include "scenery/level_props.h"
#include "scenery/movers.h"
#include "scenery/pulses.h"
#include "scenery/spinners.h"
#include "scenery_fixture.h"

namespace roadshow {
namespace {

using SceneryMotion = SceneryTest;

TEST_F(SceneryMotion, SpinnersTurnAboutTheirAxisAtTheirRate) {
    auto& configured = add<AxisRotator>();
    // The rate is the product of both fields: 20 degrees about y times a smooth of 2 gives the 40
    // in the last row.
    configured.Axis = {0, 20, 0};
    configured.smooth = 2;
    const std::pair<Object, Vec3> rates[]{
        {prop<LoopRotate>(), {0, 0, 5}},     {prop<LoopRotateQarv>(), {0, 50, 0}},
        {prop<MOVETRYE>(), {-35, 0, 0}},     {prop<cartrye>(), {-300, 0, 0}},
        {prop<loadingrota>(), {0, 0, -100}}, {prop<whelling>(), {0, 0, -500}},
        {prop<yroatation2>(), {0, 50, 0}},   {prop<yroatation3>(), {0, 25, 0}},
        {prop<zroatation1>(), {0, 0, 200}},  {prop<zroatation2>(), {0, 0, -250}},
        {prop<zroatation3>(), {0, 0, 50}},   {prop<looproat>(), {30, 0, 0}},
        {prop<TyreRotation>(), {180, 0, 0}}, {prop<StopRotation>(), {0, 180, 0}},
        {prop<RotateScript>(), {0, 0, 180}}, {prop<rotate>(), {0, 0, 60}},
        {configured.self(), {0, 40, 0}}};
    constexpr float Duration = 50.5f;  // Beyond the end of most loops.
    run(Duration);
    // Angles wrap, so a turned vector is compared instead: 50 degrees a second for 50.5 s is 2525
    // degrees, seven turns and 5 degrees. The vector (1, 1, 1) lies on none of the axes, so a turn
    // about x, y or z moves it.
    for (const auto& [spinner, rate] : rates)
        EXPECT_TRUE(
            isNear(spinner.rotation() * Vec3{1}, platform::fromEuler(rate * Duration) * Vec3{1}, 0.01f))
            << spinner.components()[0]->className();
}

TEST_F(SceneryMotion, DelayedTurnsWaitAndThenSwingOrStop) {
    const Object barrier = prop<updown1>();
    auto& lever = add<moveTOO>();
    lever.axis = "z";
    lever.value = 40;
    lever.timeOrSpeed = "speed";
    lever.ThatValueTime = 20;
    lever.delay = 4;
    // The lever waits 4 s and then turns at 20 degrees a second. At 5 s it has had one second of
    // movement and stands at 20; it reaches 40 at 6 s and must still be there at 9 s.
    run(5);
    EXPECT_NEAR(signedAngle(barrier.localEuler().x), 0, 0.01);
    EXPECT_NEAR(lever.self().localEuler().z, 20, 0.01);
    run(4);
    EXPECT_NEAR(barrier.localEuler().x, 40, 0.01);
    EXPECT_NEAR(lever.self().localEuler().z, 40, 0.01);
}

TEST_F(SceneryMotion, TheCrankFollowsTheBicycleInBands) {
    auto& crank = add<LoopRotate_X>();
    // Steps one frame and turns the change of angle into degrees a second. Taking the signed angle
    // of the difference keeps a step from 359 to 1 at 2 degrees instead of -358.
    const auto rate = [&] {
        const float before = crank.self().localEuler().x;
        frames();
        return signedAngle(crank.self().localEuler().x - before) / FrameTime;
    };
    // The rows build on each other and cannot be reordered: a speed of 5 gives 200 on the way up
    // from rest, but 300 after the crank has been at 15.
    const std::pair<float, float> bands[]{{0.2f, 0}, {5, 200}, {10, 480}, {15, 300}, {5, 300}, {20, 480}};
    for (const auto& [speed, expected] : bands) {
        crank.speed = speed;
        run(0.6f);
        EXPECT_NEAR(rate(), expected, 0.1) << speed;
    }
    // No time is run here before measuring, so the stop has to take effect within the single frame
    // that the reading steps.
    crank.speed = 0;
    EXPECT_EQ(rate(), 0);
}

TEST_F(SceneryMotion, TrafficDrivesItsWholeCourseOnceTheVehicleIsThere) {
    // The component gets a frame without its vehicle first, which shows that it copes with a car
    // that turns up later.
    add<carmove2>();
    frames();
    expectedDrops = 1;
    const Object car = Object::create("Car_7").setPosition({3, 0, 10});
    run(20);
    // Just z changes, and x keeps the 3 the car was placed at. After 20 s it is 160 m from its
    // start, and ten seconds later 40 m from it.
    EXPECT_TRUE(isNear(car.position(), {3, 0, 170}));
    run(10);
    EXPECT_TRUE(isNear(car.position(), {3, 0, 50}));
}

TEST_F(SceneryMotion, AContainerBobsAndRocksAtOnce) {
    const Object box = prop<container>().setPosition({0, 3.2f, 0});
    run(3);
    EXPECT_NEAR(box.position().y, 3.45f, 1e-3);
    // std::sin takes radians, so the expected tilt is sin(21), about 0.84 degrees. The height is
    // checked at the same moment to show that neither movement overwrites the other.
    EXPECT_NEAR(signedAngle(box.localEuler().z), std::sin(21), 1e-3);
}

TEST_F(SceneryMotion, JacksTravelBetweenTheHeightsOfTheLevel) {
    const Object first = prop<jack>(), second = prop<jack1>();
    const struct {
        int level;
        Object jack;
        Vec2 heights;
    } cases[]{{3, first, {-1.45f, -0.5f}},
              {4, first, {-1.4f, -0.5f}},
              {7, second, {-0.2f, 0.7f}},
              {6, second, {-1.3f, -0.2f}},
              {1, second, {-1.25f, -0.5f}}};
    // The same two jacks serve several levels, so a jack has to pick up a change of level while it
    // is moving. The run before the measurement keeps heights of the previous level out of the
    // range.
    for (const auto& row : cases) {
        game().i_CurrentLevel = row.level;
        run(3);
        EXPECT_EQ(extremes(3, [&] { return row.jack.position().y; }), row.heights) << row.level;
    }
}

TEST_F(SceneryMotion, SwingsGoToAndFroWithoutEnd) {
    const Object sweeper = prop<FinishMove>(), drum = prop<looproat>();
    time::setScale(1.3f);
    frames();
    drum.send("startMoving");
    run(20);
    // Readings are taken once a frame and can miss the turning point by a little, hence the
    // tolerance. The span is counted in game time, so the raised time scale does not alter how
    // much of the swing is seen.
    const Vec2 sweep = extremes(5, [&] { return sweeper.position().x; });
    EXPECT_NEAR(sweep.x, -3.5f, 0.2f);
    EXPECT_NEAR(sweep.y, 3.5f, 0.2f);
    EXPECT_EQ(extremes(3, [&] { return drum.localEuler().x; }), Vec2(290, 340));
}

TEST_F(SceneryMotion, TheLidsSwingOneAfterTheOther) {
    // The component is handed neither lid, so both have to exist under these names before it is
    // added.
    const Object first = Object::create("dhakan1"), second = Object::create("dhakan2");
    add<animation_drop_garbage>();
    // The times show the order: at 5.1 s the first lid has swung to 257 while the second still
    // rests at 90, and at 11.3 s the second has reached 199.
    run(5.1f);
    EXPECT_TRUE(isNear(first.localEuler(), {257, 0, 0}));
    EXPECT_TRUE(isNear(second.localEuler(), {90, 0, 0}));
    run(6.2f);
    EXPECT_TRUE(isNear(second.localEuler(), {199, 0, 0}));
}

TEST_F(SceneryMotion, OneShotMovesDependOnTheLevelAndTheStage) {
    for (const int level : {1, 2, 10}) {
        // Both fields are set before the props are made, and each round makes new props, so a
        // one-shot move from an earlier level is never measured again.
        game().i_CurrentLevel = game().count = level;
        auto& walker = add<walk>();
        walker.lady = Object::create().hide();
        const Object settling = prop<updown>();
        auto& leader = add<dogdown>();
        leader.dog = Object::create();
        leader.dog1 = Object::create();
        run(20);
        // Level 2 is the odd one out: the walker stays and the dog goes to -10, while on 1 and 10
        // the walker covers 20 m and the dog stays. The leader itself ends at the same place on
        // all three.
        EXPECT_NEAR(walker.self().position().z, level == 2 ? 0 : 20, 0.01);
        EXPECT_EQ(walker.lady.shown(), level == 10);
        EXPECT_EQ(settling.position().y, level == 2 ? 0.00034f : 0);
        EXPECT_EQ(leader.dog.position().z, level == 2 ? -10 : 0);
        EXPECT_TRUE(isNear(leader.self().position(), {0, 0.07f, -23}));
    }
}

TEST_F(SceneryMotion, PulsesSwellToTheSizeOfTheirLevelAndBack) {
    game().i_CurrentLevel = 7;
    const Object listed = prop<scale3>(), unlisted = prop<scale4>(), fixed = prop<timescale>();
    // Half a second in, the pulse is at the size listed for level 7; after a full second it is
    // back at its own scale. A prop without a size for this level must not start a tween at all.
    run(0.5f);
    EXPECT_TRUE(isNear(listed.localScale(), {0.448f, 0.672f, 0.448f}));
    EXPECT_FALSE(tween::running(unlisted));
    run(0.5f);
    EXPECT_TRUE(isNear(listed.localScale(), Vec3{1}, 0.01f));
    EXPECT_TRUE(isNear(fixed.localScale(), Vec3{2.9f}, 0.01f));
    EXPECT_FALSE(pulseSize(3, 0));
}

TEST_F(SceneryMotion, TwoPulsesFollowTheStageOfTheDragTask) {
    const struct {
        int level;
        Vec3 first, second;
    } cases[]{{4, {0.0195f, 0.0057f, 0.0544f}, {0.69f, 0.2f, 1.92f}},
              {5, Vec3{1.0545f}, {0.69f, 0.2f, 1.92f}}};
    game().point = 3;
    // Both levels share stage 3. The second pulse keeps its size across them, so the differing
    // first column shows that the first one looks at the level too.
    for (const auto& [level, first, second] : cases) {
        game().i_CurrentLevel = level;
        const Object honey = prop<scale>(), other = prop<scale1>();
        run(1.5f);
        EXPECT_TRUE(isNear(honey.localScale(), first, 0.01f));
        EXPECT_TRUE(isNear(other.localScale(), second, 0.01f));
    }
}

TEST_F(SceneryMotion, CamerasCircleTheirTargetAndABoardTurnsWithThem) {
    const Object target = Object::create();
    auto& finish = add<camermove>();
    finish.speed = 2.5f;
    finish.traget = target;
    auto& steady = add<lookat>();
    steady.speed = 2.5f;
    steady.target = target;
    auto& walking = add<camermovementt>();
    walking.target = target;
    const Object cameras[]{finish.self(), steady.self(), walking.self()};
    for (Object camera : cameras) camera.setPosition({0, 0, -10});
    finish.self().add<Camera>();
    const Object board = prop<BillBoard>();
    // At 2.5 m a second for 2 Pi seconds a camera travels 5 Pi, about 15.7 m. That is a quarter of
    // a circle of radius 10, which takes it from (0, 0, -10) to (10, 0, 0).
    run(2 * Pi);
    for (Object camera : cameras) {
        EXPECT_TRUE(isNear(camera.position(), {10, 0, 0}, 0.15f));
        EXPECT_TRUE(isNear(camera.forward(), -unit(camera.position())));
    }
    // The board takes on the direction the camera looks in, here towards -x, and does not turn to
    // face the camera.
    EXPECT_TRUE(isNear(board.forward(), -AxisX, 0.03f));
}

}  // namespace
}  // namespace roadshow
