// The first errand: out of town to the farm, where the cart is waiting.
#include "core/hud/arrows.h"
#include "missions/hitching.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/course.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/course.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using namespace errands;

namespace {

/// The cart on its own, under an arrow that keeps sinking onto its drawbar.
Object addLooseCart(const Stage& stage, const Spot& spot) {
    const Object cart = addStandingCart(stage.place, spot);
    cart.add<BoxCollider>(Vec3{2, 1, 2}, AxisY * 0.5f).friction = 0;
    addPart(cart.addChild("Mark", {0, 2.5f, 2}), "Arrow", signArrow())
        .setLocalEuler({0, 0, -90})
        .add<arrowmove>();
    return cart;
}

/// The cart on the quad's hook, and the farm family's delight at that.
Object addHitchedCart(const Stage& stage, const Spot& hitched, Object quad) {
    const Object cart = addStandingCart(stage.root, beside(hitched, {0, 0, -CartBehind})).hide();
    const Object waiting = stage.place.addChild("Family");
    for (int look = 0; look < 3; ++look) {
        const Spot spot{{-2.8f, 0, 1.5f * look}, 100};
        const Appearance who{look + 3, Outfit::Farmer};
        const float size = look == 1 ? 0.65f : 1;
        addPerson(cart, spot, who, Stance::Cheer).setLocalScale(size);
        addPerson(waiting, {cart.toWorld(spot.position), 220}, who, Stance::Wave).setLocalScale(size);
        put(stage.place, props::fruitCrate(), {cart.toWorld({-3.2f, 0, -1.5f - 1.1f * look})});
    }
    effects::confetti(cart, {0, 2, 1.5f});
    addShot(cart, {6.5f, 2.6f, 6}, {0, 0.9f, 1.6f});
    whenShown(cart, [=] {
        quad.get<Body>().freeze();
        waiting.hide();
    });
    return cart;
}

}  // namespace

void buildHitch(Stage& stage) {
    const Countryside land{stage};
    const Spot hitched = onFarm(60, 3.5f, 90);
    const Object frame = addFrame(hitched, joint::Hitched.position, AxisY * joint::Hitched.yaw);
    const Object quad = addQuad(stage, land.town.lane({1, 1}, {1, 2}, 0.3f));
    quad.setParentInPlace(frame);
    addTraffic(stage.place, land.town, {quad}, {.cars = 5, .speed = 24, .parked = 8});
    typeBriefing(stage, "Ride to the fruit farm, stop in front of the cart and press HITCH.");

    const Spot bay = beside(hitched, {1.5f, 0, 3});
    const Object hitchPoint = addTrigger(stage.root, "Collider1", "Joint", bay, {9, 3, 11});
    markers::bay(hitchPoint, {}, {7, 10});
    markers::beacon(hitchPoint, AxisY * 7.0f);
    markGoal(hitchPoint, "Ride to the cart at the farm");

    auto& hitching = quad.add<joint>();
    hitching.quadbike = quad;
    hitching.cart = addLooseCart(stage, beside(hitched, {0, 0, -CartBehind - 1.5f}));
    hitching.cart1 = addHitchedCart(stage, hitched, quad);
    hitching.jointbtn =
        ui::textButton(ui::anchored(stage.hud.levelButtons, ui::Bottom), "HitchBtn", "HITCH", {0.3f, 3.9f},
                       {quad, "joing"},
                       {.color = ui::Orange, .icon = ui::Icon::Hook, .keys = {Key::Space, Key::Enter}})
            .hide();
    addHint(hitching.jointbtn, "Stop here and press HITCH");
    addWinSwitch(stage);
    whenShown(hitching.cart1, [=] { hitchPoint.hide(); });

    addFirstLevelArrows(stage, onFarm(22, 0, 90), "arrow1", -180);
    for (const Spot& spot : {Spot{Countryside::LaneEnd + AxisZ * 16.0f}, onFarm(0, -30), onFarm(4, -5, 50)})
        markers::groundArrow(stage.root, spot);
    addSignpost(stage.place, onFarm(-4, 8).position, hitchPoint);

    // A gentle slalom up the lane, with the coins on the clear side.
    for (int bale = 0; bale < 3; ++bale) {
        const float side = bale % 2 ? -1 : 1, z = -135 + 27.0f * bale + (bale ? 24 : 0);
        put(stage.place, props::hayBale(), onFarm(side * 3.2f, z, 20 * side));
        addCoins(stage.root, onFarm(-side * 1.2f, z - 5).position, onFarm(-side * 1.2f, z + 5).position, 3);
    }
    addCoins(stage.root, land.town.lane({1, 1}, {1, 2}, 0.6f).position,
             land.town.lane({1, 2}, {1, 3}, 0.7f).position, 7);
    addCoins(stage.root, onFarm(28, 0).position, onFarm(44, 0).position, 3);
}

}  // namespace roadshow
