/*
 * Puts the player's ship into a stage with two posts, the helm and the cannon, and ties it to the
 * loss and the ending of the level. addGunboat keeps a fixed order: the gunsight comes first
 * because addPosts needs its camera and root, and the helm follows because it needs the controls
 * that addPosts makes. The hull and the sinking story share one health bar. Two more helpers lay a
 * guide and coins along a course.
 */
#include "scenes/levels/ships/gunboat.h"

#include "combat/cannon_aim.h"
#include "core/controls/ship_controls.h"
#include "core/hud/guidance.h"
#include "core/level/outcome.h"
#include "core/level/story.h"
#include "platform/vehicles/car.h"
#include "scenery/boat_effects.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/people.h"
#include "scenes/levels/ships/bridge.h"
#include "scenes/levels/ships/gunnery.h"
#include "scenes/vehicles/ships.h"

namespace roadshow {

using platform::BoatController;
using platform::Slider;

namespace {

constexpr Seat ShipSeat{
    .cameraDistance = 43, .cameraHeight = 19, .bonnetCamera = {0, 6.6f, -1}, .arrowHeight = 20};

/// Sails the craft on its object as the throttle and the steering buttons say.
class PlayerHelm final : public Component {
public:
    explicit PlayerHelm(Slider& throttle) : throttle_(throttle) {}

private:
    void onPhysicsStep() override {
        constexpr float Stop = shipconrols::Stop, Slack = 0.02f;
        const float setting = throttle_->value() - Stop;
        // Ahead and astern have ranges of their own, so that each end gives full power: halfway
        // from Stop to FullAhead is 0.5, and FullAstern is -1.
        const float full = setting > 0 ? shipconrols::FullAhead - Stop : Stop - shipconrols::FullAstern;
        auto& boat = self().get<BoatController>();
        // Within 0.02 of Stop the boat gets no throttle, so a slider left just off the mark does
        // not make it creep.
        boat.throttle = std::abs(setting) < Slack ? 0 : setting / full;
        boat.steer = platform::drivingControls().steer;
        boat.canControl = game().b_IsTimeEnable && !game().pause;
    }

    Ref<Slider> throttle_;
};

/// Keeps its object on a course, some way ahead of the player, until the end is in sight.
class Pilot final : public Component {
public:
    explicit Pilot(Curve course) : course_(std::move(course)) {}

private:
    void onFrame() override {
        constexpr float Lead = 55;
        // On a course of 1000, a player abeam of 900 puts the goal at 955. From 945 on, the sum
        // reaches the length and the goal is switched off.
        const float along = course_.nearest(levelController().position.position()).distance + Lead;
        self().setPosition(course_.point(along)).get<Goal>().setEnabled(along < course_.length());
    }

    Curve course_;
};

/// The cannon that the player aims, with the camera that looks over it.
struct Gunsight {
    Object root, camera;
    DeckGun& gun;
};

Gunsight addGunsight(Stage& stage, Object ship) {
    const Object root = ship.addChild("Cannon", controlshift::CannonStowage);
    // The turntable turns about its z axis, so that is stood upright.
    const Object turntable = root.addChild("Pedestal").setLocalEuler({-90, 0, 0}).addChild("Turntable");
    const ships::Cannon cannon = ships::addCannon(turntable, Vec3{0}, palette::Blue);
    // Undoes the pedestal's -90, so the turret stands upright on a turntable whose z axis is
    // vertical.
    cannon.turret.setLocalEuler({90, 0, 0});
    auto& aim = root.add<toopcontrol>();
    aim.toopo = cannon.barrel;
    aim.toopo1 = turntable;
    aim.toopo2 = stage.spare();

    const Object view =
        cannon.turret.addChild("GunView", {1.1f, 3.9f, -6.6f}).setLocalEuler({7, -0.6f, 0}).hide();
    addShot(view, Vec3{0}, AxisZ, 50).add<cannaeffect>();
    DeckGun& gun = arm(cannon.muzzle, Side::Player);

    // The gunner finds the deck level and the gun over the bow, and the map turns with the gun.
    whenShown(view, [=, map = stage.hud.map] {
        ship.setEuler({0, ship.yaw(), 0});
        // The tween has to stop before the reset, or it would go on turning the turntable
        // afterwards.
        tween::stop(turntable);
        turntable.setLocalEuler(Vec3{0});
        map.get<Minimap>().target = cannon.turret;
    });
    return {root, view, gun};
}

controlshift& addPosts(Stage& stage, Object ship, const Gunsight& sight) {
    const Object model = ship.findChild("Model");
    auto& sprays = model.add<BarrelEffect>();
    // The model's first two children have to be its spray effects, since they are taken by
    // position.
    sprays.particels = model.children()[0];
    sprays.partic = model.children()[1];

    auto& posts = stage.gamePlay.add<controlshift>();
    posts.truck = ship;
    posts.boat = model;
    // The follow camera stays on under the cannon's, which covers it.
    posts.cam = stage.spare();
    posts.cam1 = sight.camera;
    posts.camer = stage.hud.cameraButton;
    // This cannon stands on the deck and is not armed; the one that fires is under sight.root.
    posts.top1 = ships::addCannon(model, ships::GunboatMounting, palette::Blue).turret;
    posts.too2 = sight.root;
    posts.canopoint = model.addChild("Mounting", ships::GunboatMounting);
    posts.boatsaver = model.addChild("Crew");
    addPerson(posts.boatsaver, {{-1.9f, 2.26f, 2.6f}, -20}, {4, Outfit::Worker});
    addPerson(posts.boatsaver, {{1.6f, 2.3f, -8.6f}, 150}, {1, Outfit::Worker}, Stance::Wave);
    // The counterpart of the gun view's hook: the map follows the ship again once the crew is back
    // on deck.
    whenShown(posts.boatsaver, [ship, map = stage.hud.map] { map.get<Minimap>().target = ship; });

    posts.truckcontrol = addHelmControls(stage.hud);
    // Play starts at the helm, so the cannon's controls and the button back to the helm begin
    // hidden.
    posts.toopcontrol = addCannonControls(stage.hud, sight.root, sight.gun).hide();
    posts.toopbtn =
        addPostButton(stage.hud, "ToCannon", "CANNON", ui::Icon::Cannon, {stage.gamePlay, "toop1"});
    posts.shipbtn =
        addPostButton(stage.hud, "ToHelm", "SAIL", ui::Icon::Ship, {stage.gamePlay, "ship1"}).hide();
    return posts;
}

controlshide& addEnding(Stage& stage, const controlshift& posts) {
    auto& ending = stage.gamePlay.add<controlshide>();
    ending.controls = posts.truckcontrol;
    ending.toopcontrols = posts.toopcontrol;
    ending.shipbtn = posts.shipbtn;
    ending.topobtn = posts.toopbtn;
    ending.ship = posts.truck;
    ending.came = posts.cam1;
    ending.cam1 = stage.cameraRig;
    // A spare object, which a level may replace, as buildHomecoming does with the berth.
    ending.cam2 = stage.spare();
    ending.map = stage.hud.map;
    ending.fadeImg = stage.hud.fade;
    ending.playerarr = {posts.truck};
    ending.arr = {stage.spare()};
    ending.arr[0].add<MapIcon>();
    return ending;
}

/// What the gunboat's sinking works with.
struct Wreck {
    Object ship, model, gun, blaze;
    Ref<Image> health;
};

/// The ship's own story, which the levels' stories do not tell: when its health runs out, to mines or shells,
/// it burns, and neither sails nor fires again.
Routine sinking(Wreck wreck) {
    // Health is read from the fill of the bar that the hull was given, so hull.bar must be set
    // before the Wreck is filled in. The Wreck comes by value because the routine outlives the
    // call that starts it.
    co_await until([health = wreck.health] { return health->fill() <= 0; });
    wreck.blaze.show();
    wreck.model.get<BarrelEffect>().setEnabled(false);
    // The gun view hangs under this object and goes with it, which leaves the follow camera in
    // use.
    wreck.gun.hide();
    wreck.ship.get<BoatController>().setEnabled(false);
}

}  // namespace

void takeHelm(Stage& stage, Object craft, const Objects& controls, const Seat& seat) {
    stage.seatPlayer(craft, seat);
    craft.add<PlayerHelm>(controls[ThrottleSlider].get<Slider>());
    // Runs each time the craft is shown, so a change of craft also resizes the arrow: 43 / 7,
    // about 6.1, for the gunboat.
    whenShown(craft, [arrow = stage.guide, seat] { arrow.setLocalScale(seat.cameraDistance / 7); });
}

Gunboat addGunboat(Stage& stage, const Spot& spot, const std::string& order) {
    const Object ship = ships::addCraft(stage.place, "Gunboat", ships::gunboat(), ships::Gunboat, spot);
    const Gunsight sight = addGunsight(stage, ship);
    const controlshift& posts = addPosts(stage, ship, sight);
    takeHelm(stage, ship, posts.truckcontrol, ShipSeat);
    addHint(posts.toopcontrol, order);
    const Object lineOfFire = addLineOfFire(sight.gun);
    showWhile(ship, lineOfFire, [buttons = posts.toopcontrol] { return buttons.shown() && canFail(); });
    stage.camera.add<cameffect>();
    stage.dialogs.keys->text = "Keys: arrows sail and aim, E cannon, Space fires";

    controlshide& ending = addEnding(stage, posts);
    const ui::Bar health = addHealthRow(stage.hud.readouts, 0, "YOU", ui::Green);
    ending.playerbar = health.holder;
    auto& hull = ship.add<ShipHull>();
    hull.bar = health.fill.get<Image>();
    hull.onSunk = latchingFailStep;

    const Wreck wreck{.ship = ship,
                      .model = posts.boat,
                      .gun = sight.root,
                      .blaze = ships::addBlaze(posts.boat, {0, 4, -2}).hide(),
                      .health = hull.bar};
    ship.add<Story>([wreck](Story*) { return sinking(wreck); });
    return {ship, sight.gun, lineOfFire, hull, ending};
}

void addChartedCourse(Object parent, const std::vector<Vec3>& course, Minimap& map) {
    const Curve line{course};
    map.strokes.push_back({line.points(25), 9, palette::SkyBlue});
    const Object pilot = parent.addChild("Pilot");
    // Pilot switches the Goal on its own object in every frame, so there has to be one.
    pilot.add<Goal>();
    pilot.add<Pilot>(line);
}

void addSeaCoins(Object parent, const std::vector<Vec3>& course, float scale) {
    constexpr float Apart = 110;
    const Curve line{course};
    std::vector<Vec3> points;
    // The threes start at 55 and follow every 110. A course of 400 gets them at 55, 165 and 275,
    // nine coins in all; one of 110 or less gets none.
    for (float along = Apart / 2; along < line.length() - Apart / 2; along += Apart)
        for (const float step : {0.0f, 12.0f, 24.0f}) points.push_back(line.point(along + step) / scale);
    // The holder's scale enlarges the coins but also spreads them out, so the points were divided
    // by it: at 2.6, a z of 260 is stored as 100.
    addCoins(parent.addChild("Coins").setLocalScale(scale), points);
}

}  // namespace roadshow
