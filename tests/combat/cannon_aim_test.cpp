#include "combat/cannon_aim.h"

#include "tests/support/world_test.h"

namespace roadshow {
namespace {

using CannonAim = WorldTest;

TEST_F(CannonAim, EachPartTurnsWhileItsButtonIsHeldAndKeepsToItsLimits) {
    auto& cannon = Object::create().add<toopcontrol>();
    for (Object* part : {&cannon.toopo, &cannon.toopo1, &cannon.toopo2}) *part = Object::create();

    const struct {
        const char *press{}, *release{};
        float seconds{};
        Object part;
        int axis{};
        float angle{};
        bool up = false, down = false;
    } moves[] = {
        // The barrel and the turntable gather speed over their first second: 15 and 25 degrees a second
        // at full speed make 8.6 and 14.4 in it.
        {"down", "stop", 2, cannon.toopo, 0, 9},
        {"up", "stop", 1.5f, cannon.toopo, 0, -7.1f},
        {"up", "stop", 5, cannon.toopo, 0, -30},
        {"down1", "stop2", 2, cannon.toopo2, 0, -30, true},
        {"right", "stop1", 16, cannon.toopo1, 2, 29.4f},
        {"up1", "stop2", 5, cannon.toopo2, 0, 0, false, true},
        {"left", "stop1", 2, cannon.toopo1, 2, -10},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.press);
        cannon.self().send(move.press);
        run(move.seconds);
        cannon.self().send(move.release);
        run(1);
        EXPECT_NEAR(signedAngle(move.part.localEuler()[move.axis]), move.angle, 1.7f);
        EXPECT_EQ(game().up, move.up);
        EXPECT_EQ(game().down, move.down);
    }
}

TEST_F(CannonAim, AShortTouchMakesAFineCorrectionAndAPressStartsSlowlyAgain) {
    auto& cannon = Object::create().add<toopcontrol>();
    for (Object* part : {&cannon.toopo, &cannon.toopo1, &cannon.toopo2}) *part = Object::create();
    const auto turnFor = [&](float seconds) {
        const float before = cannon.toopo1.localEuler().z;
        cannon.self().send("right");
        run(seconds);
        cannon.self().send("stop1");
        run(0.5f);
        return signedAngle(cannon.toopo1.localEuler().z - before);
    };
    EXPECT_NEAR(turnFor(3), 25 * 2.575f, 1.5f);
    // A touch as short as a finger makes turns it less than a degree, though the last press ran at full
    // speed.
    EXPECT_LT(turnFor(0.15f), 1);
    EXPECT_GT(turnFor(0.15f), 0.3f);
}

}  // namespace
}  // namespace roadshow
