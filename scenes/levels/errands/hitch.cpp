// The first errand: out of town to the farm, where the cart is waiting.
#include "core/hud/arrows.h"
#include "missions/hitching.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using namespace errands;

namespace {

// Corners of the way through town; two neighbours in the list make a street, and the quad starts
// on the first.
constexpr std::array<Cell, 6> Streets{{{3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}}};
constexpr float RolledUp = 3;  ///< How far the farmer pushes the cart to the hook.
// In seconds. `Pushing` times both the tween and the wait after it, so the cart arrives as the
// wait ends.
constexpr float Pushing = 2, Cheering = 2.2f;

/// The cart on its own, under an arrow that keeps sinking onto its drawbar.
Object addLooseCart(const Stage& stage, const Spot& spot) {
    const Object cart = addStandingCart(stage.place, spot);
    cart.add<BoxCollider>(Vec3{2, 1, 2}, AxisY * 0.5f).friction = 0;
    // `Hitching` finds this child by the name "Mark" to hide it. The arrow mesh points along x,
    // and -90 about z turns it downward.
    addPart(cart.addChild("Mark", {0, 2.5f, 2}), "Arrow", signArrow())
        .setLocalEuler({0, 0, -90})
        .add<arrowmove>();
    return cart;
}

/// The farmer rolls the cart onto the hook and his family cheer. The level is won only after that, since its
/// dialog would cover the picture at once.
class Hitching final : public Component {
public:
    Hud hud;
    Spot hitched;
    Object quad, bay, cart, farmer, shot, confetti;
    Objects family;

    void begin() { runRoutine(play()); }

    const Operations& operations() const override {
        // The HITCH button calls this by its string, so the two must match.
        static const Operations table{{"begin", &Hitching::begin}};
        return table;
    }

private:
    // Everything before the first wait happens in one go. The push takes 2 s and the cheering 2.2,
    // so the hitch itself is made 4.2 s after the start.
    Routine play() {
        giveControls(hud, false);
        // Wherever the player stopped, the quad goes to the exact pose, since the cart's path is
        // worked out from `hitched`.
        quad.place(hitched).get<Body>().freeze();
        for (const Object part : {bay, quad.get<joint>().jointbtn, cart.findChild("Mark")}) part.hide();
        // From here on a tween moves the cart right up behind the quad, where a live box could
        // collide with it.
        cart.get<BoxCollider>().setEnabled(false);
        shot.show();
        farmer.get<Clips>().play("carry");
        const Vec3 onHook = beside(hitched, AxisZ * -CartBehind).position;
        // Only x and z are given, so the height stays. The cart stands `RolledUp` short of the
        // hook and covers those 3 m in 2 s.
        tween::move(cart, {.x = onHook.x, .z = onHook.z, .time = Pushing, .ease = Ease::InOutSine});
        co_await seconds(Pushing);

        for (const SoundRef& sound : {sounds::bump(), sounds::ring()})
            self().get<AudioSource>().playOnce(sound);
        // He was a child of the cart so that the push carried him along; now the scene takes him
        // over where he stands.
        farmer.setParentInPlace(self()).get<Clips>().play("cheer");
        for (const Object person : family) person.get<Clips>().play("cheer");
        confetti.show();
        co_await seconds(Cheering);
        quad.get<joint>().joing();
    }
};

Object addHitching(const Stage& stage, const Spot& hitched, Object quad, Object bay, Object cart) {
    const Object scene = stage.place.addChild("Hitching").place(hitched);
    scene.add<AudioSource>();
    auto& hitching = scene.add<Hitching>();
    hitching.hud = stage.hud;
    hitching.hitched = hitched;
    hitching.quad = quad;
    hitching.bay = bay;
    hitching.cart = cart;
    hitching.farmer = addPerson(cart, {AxisZ * -1.55f}, {6, Outfit::Farmer}, Stance::Idle);
    for (int look = 0; look < 3; ++look) {
        // The three stand at z -3.5, -2 and -0.5, with looks 3, 4 and 5; the middle one is scaled
        // down to 0.65.
        const Spot spot{{-3, 0, 1.5f * look - 3.5f}, 100};
        hitching.family.push_back(addPerson(scene, spot, {look + 3, Outfit::Farmer}, Stance::Wave)
                                      .setLocalScale(look == 1 ? 0.65f : 1));
        put(stage.place, props::fruitCrate(), beside(hitched, {-3.2f, 0, -5.2f - 1.1f * look}));
    }
    hitching.confetti = effects::confetti(scene, {0, 2, -1.7f}).hide();
    hitching.shot = addHint(addShot(scene, {8.5f, 2.8f, 1}, {0, 1.1f, -3}, 46).hide(), "On she goes!");
    return scene;
}

/// Arches just beyond each corner lead through the town; the last one shows `next`.
void addWayOutOfTown(const Stage& stage, const Town& town, Object next) {
    const Object way = stage.root.addChild("WayOut");
    std::vector<Spot> arches;
    for (std::size_t leg = 0; leg + 1 < Streets.size(); ++leg) {
        const auto lane = [&](float share) { return town.lane(Streets[leg], Streets[leg + 1], share); };
        // The first leg has no corner behind it and gets no arch, so five legs give four. The
        // shift takes the arch from the lane to the middle of the road.
        if (leg > 0) arches.push_back(beside(lane(0.22f), AxisX * -Town::LaneOffset));
        addCoins(stage.root, lane(0.5f).position, lane(0.75f).position, 3);
    }
    addCheckpoints(stage, way, arches, next);
}

}  // namespace

void buildHitch(Stage& stage) {
    const Countryside land{stage};
    addFirstLevelArrows(stage, "Collider1", onFarm(22, 0, 90), "arrow1", -180);
    const Spot hitched = onFarm(60, 3.5f, 90);
    const Object frame = addFrame(hitched, joint::Hitched.position, AxisY * joint::Hitched.yaw);
    const Object quad = addQuad(stage, land.town.lane(Streets[0], Streets[1], 0.3f));
    // The quad keeps its place in town, but its local pose now counts from the frame, in which
    // `joint::Hitched` is the spot by the cart.
    quad.setParentInPlace(frame);
    addTraffic(stage.place, land.town, {quad}, {.cars = 5, .speed = 24, .parked = 8});
    typeBriefing(stage, "Ride through the checkpoints to the fruit farm, stop by the cart and press HITCH.");
    stage.dialogs.keys->text = "Keys: arrows or WASD drive, Space hitches, P pauses";

    // It reaches back to the cart, which is then still in view.
    const Spot bay = beside(hitched, {2, 0, -3});
    // Centred 3 behind `hitched` and 17 long, the trigger spans z from -11.5 to 5.5 around it.
    const Object hitchPoint = addTrigger(stage.root, "Collider1", "Joint", bay, {10, 3, 17});
    markers::bay(hitchPoint, {{1.5f, 0, 0}}, {4.5f, 14});
    markers::beacon(hitchPoint, {1.5f, 7, 0});
    markGoal(hitchPoint, "Ride to the cart at the farm");
    addWayOutOfTown(stage, land.town, hitchPoint);

    auto& hook = quad.add<joint>();
    hook.quadbike = quad;
    hook.cart = addLooseCart(stage, beside(hitched, AxisZ * (-CartBehind - RolledUp)));
    // Stands unseen exactly where the push ends, so it can take the loose cart's place without a
    // jump.
    hook.cart1 = addStandingCart(stage.root, beside(hitched, AxisZ * -CartBehind)).hide();
    hook.jointbtn =
        ui::textButton(
            ui::anchored(stage.hud.levelButtons, ui::BottomRight), "HitchBtn", "HITCH", {-2.5f, 4.15f},
            {addHitching(stage, hitched, quad, hitchPoint, hook.cart), "begin"},
            {.color = ui::Orange, .size = 1.2f, .icon = ui::Icon::Hook, .keys = {Key::Space, Key::Enter}})
            .hide();
    addHint(hook.jointbtn, "Stop here and press HITCH");
    addWinSwitch(stage);

    for (const Spot& spot : {Spot{Countryside::LaneEnd + AxisZ * 16.0f}, onFarm(0, -30), onFarm(4, -5, 50)})
        markers::groundArrow(stage.root, spot);
    addSignpost(stage.place, onFarm(-4, 8).position, hitchPoint);

    // A gentle slalom up the lane, with the coins on the clear side.
    for (int bale = 0; bale < 3; ++bale) {
        // Gives sides 1, -1, 1 and z -135, -84, -57: the extra 24 leaves a longer gap after the
        // first bale.
        const float side = bale % 2 ? -1 : 1, z = -135 + 27.0f * bale + (bale ? 24 : 0);
        put(stage.place, props::hayBale(), onFarm(side * 3.2f, z, 20 * side));
        addCoins(stage.root, onFarm(-side * 1.2f, z - 5).position, onFarm(-side * 1.2f, z + 5).position, 3);
    }
    addCoins(stage.root, onFarm(28, 0).position, onFarm(44, 0).position, 3);
}

}  // namespace roadshow
