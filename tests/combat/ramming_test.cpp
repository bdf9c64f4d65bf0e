/*
 * Checks the ramming rules without a level, on a platform and a ram wired to empty objects. The
 * constructor fills the lists that the two components share, one entry for each slot. Tests then
 * set the level and speed, send a tagged contact through touch, and read the bars, the fires and
 * the platform.
 */
#include "combat/ramming.h"

#include "core/controls/sprite_button.h"
#include "core/state/game_manager.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

/// Every slot of the ramming levels, on bare objects.
class Ramming : public WorldTest {
protected:
    Ramming() {
        const Object pauseButton = Object::create("PauseBtn");
        pauseButton.add<Sprite>();
        pauseButton.add<SpriteButton>();
        lift.win = Object::create();
        lift.arrow = Object::create().hide();
        lift.camer = Object::create().add<Camera>().self();
        lift.car = {Object::create().add<Body>().self()};
        ram.winpoint = lift.self();
        // The lists are offset against each other. lift.car already holds one car, so slot 2 is
        // lift.car[3]; ram.cars leaves out slot 0, so slot 2 is ram.cars[1]; the bars and fires
        // use the slot itself.
        for (int slot = 0; slot < RammingField::SlotCount; ++slot) {
            lift.car.push_back(Object::create().add<Body>().self());
            if (slot > 0) ram.cars.push_back(lift.car.back());
            ram.barfilling.push_back(Object::create().add<Image>());
            ram.fire.push_back(Object::create().hide());
        }
        run(5.1f);
    }

    void touch(const char* tag) {
        notify(ram.self(), &Component::onTrigger, Contact{Object::create().setTag(tag)});
        frames();
    }

    moveup& lift = Object::create().add<moveup>();
    enemyhealth& ram = Object::create().add<enemyhealth>();
};

TEST_F(Ramming, ABlowCostsWhatTheLevelAndRankSayAndALowBarBurns) {
    // No two rows use the same slot, so none sees the bar or fire left by another. The last two
    // rows expect a blow at speed 0 to cost nothing, while the first takes 0.25 at that speed. At
    // the same 0.28 left, one slot of level 5 burns and the other does not.
    const struct {
        int level;
        const char* tag;
        float speed;
        int slot;
        float from, to;
        bool burns;
    } blows[]{{2, "enemy2", 0, 2, 0.53f, 0.28f, true},  {5, "enemy2", 0, 6, 0.53f, 0.28f, false},
              {5, "enemy3", 40, 7, 0.53f, 0.28f, true}, {4, "enemy1", 41, 3, 1, 0.67f, false},
              {8, "enemy4", 41, 14, 1, 0.667f, false},  {10, "enemy1", 0, 15, 0.5f, 0.167f, true},
              {12, "enemy4", 41, 22, 1, 0.75f, false},  {12, "enemy5", 41, 23, 1, 0.5f, false},
              {7, "enemy4", 0, 11, 1, 1, false},        {3, "enemy1", 0, 1, 1, 1, false}};
    for (const auto& blow : blows) {
        SCOPED_TRACE(formatted("{} in level {}", blow.tag, blow.level));
        game().i_CurrentLevel = blow.level;
        ram.carspeed = blow.speed;
        ram.barfilling[blow.slot]->setFill(blow.from);
        touch(blow.tag);
        EXPECT_NEAR(ram.barfilling[blow.slot]->fill(), blow.to, 1e-4);
        EXPECT_EQ(ram.fire[blow.slot].shown(), blow.burns);
    }
}

TEST_F(Ramming, TheFirstLevelsOnlyCarLowersThePlatformWithoutBeingCounted) {
    for (int blow = 0; blow < 4; ++blow) {
        // Checked before each blow, so nothing may show until the fourth has landed.
        EXPECT_FALSE(lift.arrow.shown() || lift.camer.shown());
        touch("enemy1");
    }
    EXPECT_TRUE(lift.arrow.shown() && lift.camer.shown());
    EXPECT_FALSE(lift.car[moveup::FirstEnemy].shown());
    EXPECT_EQ(game().enemy, 0);
    run(5.1f);
    EXPECT_EQ(lift.win.localPosition().y, 14);
    EXPECT_FALSE(lift.camer.shown());
}

}  // namespace
}  // namespace roadshow
