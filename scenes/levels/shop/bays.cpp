/*
 * Sets out a shopping trip: a marked bay for each stop, with its goods beside it, and the camera
 * shot from which they are dragged into the cart. Two shared values steer it all: game().point
 * says which stop is due, and game().pointstop brings up the shot and wakes the goods. The
 * markers, the shot and the goods poll these values rather than being told of a change. Once a
 * goods object has lost its Drag2, its Shopping component packs it into the basket and removes
 * itself.
 */
#include "scenes/levels/shop/bays.h"

#include "missions/shop_bays.h"
#include "platform/tween/tween.h"
#include "scenery/pulses.h"
#include "scenes/kit/markers.h"
#include "scenes/levels/shop/close_up.h"
#include "scenes/levels/shop/furniture.h"
#include "scenes/levels/shop/shopper.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

/// From the parked cart: on its left, and level with its basket.
constexpr Vec3 ToGoods{-2.05f, 0, 0.55f};
// How high the goods lie in a freezer chest; on a stand they use StandHeight instead.
constexpr float ChestFloor = 0.72f;

// Gives the differently typed pulse components one function signature, so that they can share an
// array.
template <class Pulse>
Component& addPulse(Object object) {
    return object.add<Pulse>();
}

// Indexed by stop number. There are ten entries, and the lookup uses at(), so an eleventh stop
// would throw.
constexpr std::array PulseOfStop{addPulse<scale>,  addPulse<scale1>, addPulse<scale2>, addPulse<scale3>,
                                 addPulse<scale4>, addPulse<scale5>, addPulse<scale6>, addPulse<scale7>,
                                 addPulse<scale8>, addPulse<scale9>};

/// Wakes the goods of one stop when their turn comes, and packs them into the basket once they have landed.
class Shopping final : public Component {
public:
    int stop = 0;
    Object cart;
    // Sits on the "Pulse" child, not on the goods themselves, and its type differs from stop to
    // stop.
    Ref<Component> pulse;

private:
    void onFrame() override {
        // The missing Drag2 is the sign that the goods have landed. It must therefore be added
        // before the first frame, or they would be packed at once.
        if (!self().has<Drag2>()) return pack();
        // The exchange is reached only when the stop is due and the cart is parked, so offered_
        // stays false until then. From then on it returns early, and the goods are woken just
        // once.
        if (game().point != stop || !game().pointstop || std::exchange(offered_, true)) return;
        pulse->setEnabled(true);
        self().get<TouchArea>().setEnabled(true);
    }

    // The pulse is disabled and its tween stopped before the scale is set, since either could
    // overwrite it. The goods then change parent without a jump, and glide to a basket place given
    // in the cart's own coordinates. Removing the component at the end keeps this from running
    // again on the next frame.
    void pack() {
        pulse->setEnabled(false);
        tween::stop(pulse->self());
        pulse->self().setLocalScale(*pulseSize(stop, game().i_CurrentLevel) * 0.8f);
        const Vec3 place = basketPlace(stop);
        tween::move(self().setParentInPlace(cart),
                    {.x = place.x, .y = place.y, .z = place.z, .time = 0.3f, .local = true});
        self().get<AudioSource>().playOnce(sounds::pickup());
        remove();
    }

    bool offered_ = false;
};

/// The goods of a stop, at a spot of the world.
Drag2& addGoods(Object cart, int stop, Grocery grocery, const Spot& spot) {
    constexpr float Swell = 1.3f;
    // The goods start as the cart's sibling with the cart's scale, so their local scale becomes 1
    // when they are packed under it.
    const Object goods = cart.parent().addChild("Goods").place(spot).setLocalScale(cart.localScale());
    auto& area = goods.add<TouchArea>(Vec3{1.2f});
    area.centre = AxisY * 0.25f;
    area.keys = {Key::Space};
    area.setEnabled(false);
    goods.add<AudioSource>(sounds::whoosh());

    // Each pulse swells to a size of its own, which the model under it cancels.
    const Vec3 swollen = *pulseSize(stop, game().i_CurrentLevel);
    // The holder rests at 0.8 of its full size. With the model at 1.3 divided by that size, the
    // goods appear at 0.8 * 1.3 = 1.04 at rest and 1.3 at full swell, whatever the stop's own size
    // is.
    const Object pulsing = goods.addChild("Pulse").setLocalScale(swollen * 0.8f);
    addPart(pulsing, "Model", groceryMesh(grocery)).setLocalScale(Swell / swollen);

    auto& shopping = goods.add<Shopping>();
    shopping.stop = stop;
    shopping.cart = cart;
    shopping.pulse = PulseOfStop.at(stop)(pulsing);
    shopping.pulse->setEnabled(false);
    auto& drag = goods.add<Drag2>();
    drag.card = goods;
    return drag;
}

/// Stands the goods in a freezer chest or on a stand, beside their bay.
Drag2& addDisplay(Stage& stage, Object cart, int stop, Grocery grocery, const Spot& bay, bool frozen) {
    // A chest is turned a quarter against the bay, a stand is not. The goods keep the bay's
    // direction in both cases.
    const Spot display = beside(bay, ToGoods, frozen ? 90 : 0);
    const float height = frozen ? ChestFloor : fittings::StandHeight;
    Drag2& drag = addGoods(cart, stop, grocery, beside(bay, ToGoods + AxisY * height));
    if (frozen) {
        put(stage.place, fittings::freezerChest(), display);
        drag.obj = {addScenery(stage.place, fittings::freezerLid(), display).hide()};
    } else {
        // The paint wraps round, so there may be more stops than paints.
        put(stage.place, fittings::offerStand(grocery, palette::Paints[stop % palette::Paints.size()]),
            display);
    }
    return drag;
}

/// A notice that stands before the camera at the first bay, until its OK key is tapped.
void addFirstBayNotice(Stage& stage, Object shot) {
    const Object holder = shot.addChild("Notice", {0, -0.72f, 2});
    showWhile(stage.root, holder, [] { return game().point == 0 && !game().pause; });
    // What hangs under the key is measured in its scale of 0.2. The board is 10 * 0.2 = 2 wide,
    // and its offset of -4 * 0.2 = -0.8 cancels the key's own 0.8, which centres it on the holder.
    const Object key = holder.addChild("OkKey", {0.8f, 0, 0}).setTag("Ok").setLocalScale(0.2f);
    key.add<TouchArea>(Vec3{1.6f, 1.1f, 0.4f});
    key.add<buttoncode>();
    const Object board = ui::panel(inFront(key, -0.1f), "Board", {-4, 0}, {10, 1.4f}, {ui::Navy, 0.4f});
    ui::label(board, "Whatever pulses is on your list.", {-0.9f, 0});
    ui::label(ui::panel(key, "Cap", Vec2{0}, {1.5f, 0.95f}, {ui::Green, 0.3f}), "OK", Vec2{0});
}

/// Looks back at the parked cart, with the goods on the right of the picture.
Object addBayShot(Stage& stage, Object cart) {
    // The shot belongs to the cart and so goes with it from bay to bay; one serves all the stops.
    const Object shot = addShot(cart, {-0.7f, 2.5f, 4.1f}, {-0.95f, 0.95f, 0.4f}).hide();
    addHint(shot, "Drag it into your basket");
    showWhile(stage.root, shot, [] { return game().pointstop; });
    addDragHint(stage, ui::Icon::Left, {0.6f, 1.3f}, [] { return game().pointstop; });
    addFirstBayNotice(stage, shot);
    return shot;
}

}  // namespace

Object addStop(Object parent, std::string tag, const Spot& spot, std::string hint) {
    constexpr float MarkerScale = 0.45f;
    const Object stop = addTrigger(parent, "Stop", std::move(tag), spot, {1.6f, 2, 1.6f});
    // Dividing by the scale that is applied afterwards keeps the marker's footprint at 2 by 2.8.
    markers::bay(stop, {}, Vec2{2, 2.8f} / MarkerScale, palette::Orange).setLocalScale(MarkerScale);
    return markGoal(stop, std::move(hint));
}

Object addBays(Stage& stage, Object cart, std::span<const Grocery> list, Object checkout) {
    const Hud& hud = stage.hud;
    const Object bays = stage.root.addChild("Bays").hide(), spare = stage.spare();
    // Every slot starts out as the spare object, so none is left empty. The reference is to the
    // component's own list, which the lines below fill in place.
    Objects& parking = cart.add<levelcompl>().control = Objects(levelcompl::ControlCount, spare);
    parking[levelcompl::CameraButton] = hud.cameraButton;
    parking[levelcompl::HornButton] = hud.hornButton;
    parking[levelcompl::DrivingButtons] = hud.driving;
    parking[levelcompl::Bays] = bays;

    // The bays' markers stand in the group of bays, which shows the one of the stop.
    Objects controls(Drag2::ControlCount, bays);
    for (const int slot : {Drag2::ShownSpare0, Drag2::ScaledSpare0, Drag2::ScaledSpare1, Drag2::ShownSpare1})
        controls[slot] = spare;
    controls[Drag2::DrivingButtons] = hud.driving;
    controls[Drag2::BayShot] = addBayShot(stage, cart);
    controls[Drag2::CameraButton] = hud.cameraButton;
    controls[Drag2::HornButton] = hud.hornButton;
    controls[Drag2::Cart] = cart;
    controls[Drag2::FinalTarget] = checkout;

    const auto stops = shopStopsOf(stage.level);
    for (int stop = 0; stop < std::ssize(stops); ++stop) {
        // The stop's position is given in the space of the cart's parent and is turned into a
        // world position here.
        const Spot bay{cart.parent().toWorld(stops[stop].bay().position), stops[stop].yaw};
        const Object turn = bays.addChild("Bay").hide();
        showWhile(bays, turn, [stop] { return game().point == stop; });
        // The list must have at least as many entries as the level has stops, since the index is
        // not checked here.
        addStop(turn, "Point", bay,
                formatted("Fetch the {} ({} of {})", nameOf(list[stop]), stop + 1, stops.size()));
        markers::beacon(turn, bay.position + AxisY * 2.6f, palette::Orange)
            .setLocalScale({0.35f, 0.08f, 0.35f});
        // Goods that are lifted before they slide lie in a chest, as they have to clear its sides.
        const bool frozen = stops[stop].slide == ShopStop::Slide::LiftThenZ;
        // The drags all get the same controls, the checkout among them; they differ in their stop,
        // goods and display.
        addDisplay(stage, cart, stop, list[stop], bay, frozen).controls = controls;
    }
    return bays;
}

}  // namespace roadshow
