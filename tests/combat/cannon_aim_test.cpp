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
        {"down", "stop", 2, cannon.toopo, 0, 9},      {"up", "stop", 1, cannon.toopo, 0, -6},
        {"up", "stop", 5, cannon.toopo, 0, -30},      {"down1", "stop2", 2, cannon.toopo2, 0, -30, true},
        {"right", "stop1", 16, cannon.toopo1, 2, 40}, {"up1", "stop2", 5, cannon.toopo2, 0, 0, false, true},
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

}  // namespace
}  // namespace roadshow
