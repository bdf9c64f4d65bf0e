/*
 * Builds a gun from bare objects and feeds it raw touches and buttons, to check when it fires,
 * where it aims and how it zooms. Time passes only through frames and run, so input has no effect
 * until one of them is called.
 */
#include "combat/weapons.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

using PointerWeapon = WorldTest;

TEST_F(PointerWeapon, FiresOnceAPressTowardsThePointerUnlessLocked) {
    const Camera& camera = Object::create().add<Camera>();
    const Object gun = Object::create();
    gun.add<AudioSource>();
    auto& weapon = gun.add<ShootFromMouse1>();
    weapon.weapon = weapon.spawnProjectilePosition = gun;
    weapon.projectile = Template{[] { return Object::create().setTag("Bullet").add<Body>().self(); }};
    weapon.smokeParticles = Template{[] { return Object::create(); }};
    weapon.projectileLife = 5;
    weapon.shotSound = std::make_shared<platform::Sound>();
    const auto press = [&] {
        // The touch is put where the camera shows the world point, so the bullet's yaw can be
        // compared with the direction to that point.
        input::feed::touchDown(1, *camera.worldToScreen({10, 0, 40}));
        // Held for five frames, yet one bullet is expected.
        frames(5);
        input::feed::touchUp(1);
        frames(2);
    };

    press();
    ASSERT_EQ(findTagged("Bullet").size(), 1);
    EXPECT_NEAR(findTagged("Bullet")[0].yaw(), yawOf({10, 0, 40}), 1);
    weapon.lockControls = true;
    press();
    // Still the bullet of the first press: the locked one adds none.
    EXPECT_EQ(findTagged("Bullet").size(), 1);
}

TEST_F(PointerWeapon, ZoomsInWhileTheSecondaryButtonIsHeld) {
    const Camera& camera = Object::create().add<Camera>();
    Object::create().add<ShootFromMouse1>().weapon = Object::create();
    for (const auto& [held, view] : {std::pair{true, 55}, {false, 90}}) {
        input::feed::secondaryButton(held);
        // The view eases towards 55 or 90, hence the wait and the tolerance.
        run(4);
        EXPECT_NEAR(camera.fieldOfView, view, 0.1);
    }
}

}  // namespace
}  // namespace roadshow
