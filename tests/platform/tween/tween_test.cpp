/*
 * Checks tweens by starting one, letting simulated time pass and reading the object's transform
 * back. The expected values take a frame to last a thirtieth of a second: thirty frames bring a
 * two-second move halfway. A tween that ends reports by a message to a listener, whose count tells
 * an ending from a replacement, a stop or the death of the object.
 */
#include "platform/tween/tween.h"

#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class Listener final : public Component {
public:
    int calls = 0;
    std::function<void()> reaction;

    // Counts before reacting, so a reaction that fails still leaves its call counted.
    void done() {
        ++calls;
        if (reaction) reaction();
    }

    const Operations& operations() const override {
        static const Operations table{{"done", &Listener::done}};
        return table;
    }
};

class TweenTest : public WorldTest {
protected:
    float x() const { return object.localPosition().x; }

    Object object = Object::create();
    Listener& listener = Object::create().add<Listener>();
    // Declared after the listener, since members are initialised in this order and the message
    // takes the listener's object.
    Message done{listener.self(), "done"};
};

TEST(Easing, CurvesPassThroughTheirLandmarksWithoutLeaps) {
    // The landmarks follow from the curves' usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 =
    // 0.125, and InBounce at 5/11 is 1 - OutBounce(6/11) = 0.25.
    const struct {
        Ease ease;
        float progress, share;
    } landmarks[]{{Ease::Linear, 0.25f, 0.25f},          {Ease::InCubic, 0.5f, 0.125f},
                  {Ease::OutCubic, 0.5f, 0.875f},        {Ease::InOutQuad, 0.25f, 0.125f},
                  {Ease::InOutCubic, 0.75f, 0.9375f},    {Ease::InOutExpo, 0.4f, 0.125f},
                  {Ease::InOutSine, 1 / 3.0f, 0.25f},    {Ease::OutSine, 1 / 3.0f, 0.5f},
                  {Ease::OutBack, 0.58f, 1.1f},          {Ease::OutElastic, 0.15f, 1.354f},
                  {Ease::OutBounce, 6 / 11.0f, 0.75f},   {Ease::InBounce, 5 / 11.0f, 0.25f},
                  {Ease::InOutBounce, 5 / 22.0f, 0.125f}};
    for (const auto& [ease, progress, share] : landmarks) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(eased(ease, progress), share, 1e-3);
        // A thousandth of progress may change the share by 0.02 at most, so a jump where two
        // branches of a curve meet fails.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(eased(ease, step / 1000.0f), eased(ease, (step + 1) / 1000.0f), 0.02);
    }
}

TEST_F(TweenTest, WritesOnlyTheNamedAxesFromWhereTheDelayEnds) {
    tween::move(object, {.x = 10, .time = 2, .delay = 1, .then = done});
    run(0.5f);
    // Still within the delay, so the tween has to start from x = 2: after two seconds it is
    // halfway, at 2 + 8 / 2 = 6.
    object.setPosition({2, 0, 0});
    run(1);
    // The request does not name y, so a change made from outside during the tween must last.
    object.setPosition({x(), 7, 0});
    run(0.5f);
    EXPECT_TRUE(isNear(object.position(), {6, 7, 0}));
    EXPECT_EQ(listener.calls, 0);
    run(2);
    EXPECT_EQ(object.position(), Vec3(10, 7, 0));
    EXPECT_EQ(listener.calls, 1);
    EXPECT_FALSE(tween::running(object));
}

TEST_F(TweenTest, KindsRunSideBySideAtASpeedInLocalOrWorldSpace) {
    object.setPosition({100, 0, 0});
    const Object local = object.addChild(), global = object.addChild();
    // The way is 10 long and takes two seconds, so one second gives (3, 4), which is (103, 4) in
    // the world. The move without local starts at world x = 100 and covers 5.
    tween::move(local, {.x = 6, .y = 8, .speed = 5, .local = true});
    tween::scale(local, {.z = 3, .time = 2});
    tween::move(global, {.x = 6, .speed = 5});
    run(1);
    EXPECT_TRUE(isNear(local.position(), {103, 4, 0}));
    EXPECT_TRUE(isNear(local.localScale(), {1, 1, 2}));
    EXPECT_TRUE(isNear(global.position(), {95, 0, 0}));
}

TEST_F(TweenTest, RotationTakesTheShortWayWithinATurnAndEveryTurnBeyond) {
    // Below a full turn the nearer way counts: 350 to 30 is 40 degrees up, so halfway is 370, or
    // 10. A target of 1000 is taken as it stands: halfway is 500, or 140.
    const struct {
        float from, to, halfway;
    } turns[]{{350, 30, 10}, {10, -30, 350}, {-90, -103, 263.5f}, {0, 1000, 140}, {0, -1000, 220}};
    for (const auto& [from, to, halfway] : turns) {
        object.setLocalEuler({from, 20, 0});
        tween::rotate(object, {.x = to, .time = 2, .local = true});
        run(1);
        EXPECT_TRUE(isNear(object.localEuler(), {halfway, 20, 0}, 0.01f)) << to;
    }
}

TEST_F(TweenTest, WorldRotationDoesNotFlipBeyondTheVertical) {
    object.setEuler({0, 30, 0});
    tween::rotate(object, {.x = 1080, .speed = 150});
    run(1);
    // Directions are compared because a pitch of 150 can also be written with other Euler angles.
    // The heading of 30 must hold, so right points to 30 + 90 = 120.
    EXPECT_TRUE(isNear(object.forward(), fromEuler({150, 30, 0}) * AxisZ));
    EXPECT_TRUE(isNear(object.right(), heading(120)));
}

TEST_F(TweenTest, LoopsKeepTheirBeatAndWaitOnlyOnce) {
    const Object swinging = Object::create();
    tween::move(object, {.x = 1, .time = 0.25f, .loop = Loop::Repeat, .then = done});
    tween::move(swinging, {.x = 1, .time = 0.25f, .delay = 0.25f, .loop = Loop::BackAndForth});
    // This makes 40.4 rounds, hence 40 messages and x = 0.4. The swinging one waits once and has
    // 9.85 s left, or 39.4 legs: the fortieth leads back, so x = 1 - 0.4.
    run(10.1f);
    EXPECT_NEAR(x(), 0.4f, 1e-3);
    EXPECT_NEAR(swinging.position().x, 0.6f, 1e-3);
    EXPECT_EQ(listener.calls, 40);
}

TEST_F(TweenTest, AnEqualRequestIsDroppedAndAnotherReplacesWithoutItsMessage) {
    for (int frame = 0; frame < 30; ++frame) {
        tween::move(object, {.x = 10, .time = 2, .then = done});
        frames();
    }
    EXPECT_NEAR(x(), 5, 1e-3);
    // Another time makes it another request. It starts at x = 5, and two of its five seconds add
    // 2.
    tween::move(object, {.x = 10, .time = 5});
    run(2);
    EXPECT_NEAR(x(), 7, 1e-3);
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(TweenTest, WhatTakesNoTimeEndsInOneFrameEvenWithTheClockStopped) {
    time::setScale(0);
    tween::move(object, {.x = 4, .time = 0, .then = done});
    frames();
    EXPECT_EQ(x(), 4);
    // Already there, so the way and the time it takes are zero, but the message still comes.
    tween::move(object, {.x = 4, .speed = 1, .then = done});
    frames();
    EXPECT_EQ(listener.calls, 2);

    time::setScale(1);
    // A loop whose rounds take no time has no sensible position, so the object is expected to stay
    // at 4.
    tween::move(object, {.x = 877, .time = 0, .loop = Loop::Repeat});
    frames(3);
    EXPECT_EQ(x(), 4);
}

TEST_F(TweenTest, PausingHidingRetimingAndStopping) {
    EXPECT_THROW(tween::setDuration(object, 1), Missing);
    tween::move(object, {.x = 10, .time = 10, .then = done});
    run(1);
    tween::pause(object);
    run(1);
    tween::resume(object);
    object.hide();
    run(1);
    object.show();
    EXPECT_NEAR(x(), 1, 1e-3);
    // Keeps the second already spent, not the share of the way: one of four seconds, and one more
    // makes half, x = 5. The time paused or hidden does not count.
    tween::setDuration(object, 4);
    run(1);
    tween::stop(object);
    run(5);
    EXPECT_NEAR(x(), 5, 1e-3);
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(TweenTest, AMessageMayRestartItsOwnTweenStopOthersAndFail) {
    const Object other = Object::create();
    const Tween instant{.x = 1, .time = 0, .then = done};
    // The move of an empty object fails and therefore comes last, after the restart and the stop
    // have taken effect.
    listener.reaction = [&] {
        tween::move(object, instant);
        tween::stop(other);
        tween::move(Object{}, instant);
    };
    tween::move(object, instant);
    tween::move(other, {.x = 1});
    frames(3);
    EXPECT_EQ(listener.calls, 3);
    EXPECT_FALSE(tween::running(other));
    expectedDrops = 3;
}

TEST_F(TweenTest, DiesWithItsObject) {
    tween::move(object, {.x = 1, .then = done});
    object.destroy(0.5f);
    run(2);
    EXPECT_EQ(listener.calls, 0);
    EXPECT_THROW(tween::scale(object, {.x = 1}), Missing);
}

}  // namespace
}  // namespace platform
