/*
 * Arms the player's vehicle, lays the supplies that refill its weapons and health, and raises
 * towers that fire back. addWeapons comes first, since addPickups takes the button group it
 * returns and finds the counters inside by name. The sight and the collector are objects of their
 * own that copy the vehicle's place every frame, and the components on them are wired up by
 * filling in their fields. Shots from either side are made by buildProjectile, whose Warhead turns
 * the first hit into a burst.
 */
#include "scenes/levels/fights/ordnance.h"

#include "combat/hazards.h"
#include "combat/pickups.h"
#include "combat/weapons.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::fights {
namespace {

using namespace palette;

constexpr float BulletMass = 0.05f;
constexpr float BulletSpeed = 90;
constexpr float MissileMass = 1;
constexpr float LockRange = 34;  ///< A homing missile flies 40 m.
constexpr float LauncherRange = 42;
constexpr float LauncherHeight = 6;

/// Spends a projectile on the first thing that it hits, other than whoever fired it.
class Warhead final : public Component {
public:
    Warhead(Template burst, Object shooter) : burst_(std::move(burst)), shooter_(shooter) {}

private:
    void onCollision(const Contact& contact) override {
        // Muzzles sit just ahead of the vehicle, so a shot that brushes its own shooter must fly
        // on. A launcher's missile is given an empty shooter and bursts on whatever it meets.
        if (contact.other == shooter_) return;
        burst_.spawn(self().position());
        self().hide().destroy();
    }

    Template burst_;
    Object shooter_;
};

/// Keeps an object with a vehicle, upright however that pitches and rolls.
void followLevel(Object object, Object vehicle) {
    // Position and yaw are copied, pitch and roll left out, so a box on the object stays flat when
    // the vehicle climbs or tips.
    everyFrame(object, [=] { object.place({vehicle.position(), vehicle.yaw()}); });
}

MeshRef missileMesh(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        mesh.color(White, 0.5f).cylinder({0, 0, -0.6f}, {0, 0, 0.35f}, 0.16f, 6);
        mesh.color(color, 0.5f).cone({0, 0, 0.35f}, {0, 0, 0.8f}, 0.16f, 0, 6);
        return mesh.box({0, 0, -0.5f}, {0.65f, 0.04f, 0.3f}).box({0, 0, -0.5f}, {0.04f, 0.65f, 0.3f}).build();
    });
}

MeshRef tracerMesh() {
    return cached([] { return MeshBuilder().color(Yellow).sphere({}, {0.13f, 0.13f, 1.3f}, 5).build(); });
}

Object buildProjectile(const char* tag, float mass, float radius, const Template& burst, Object shooter) {
    const Object projectile = Object::create(tag).setTag(tag).setLayer(Layer::Projectile);
    auto& body = projectile.add<Body>(mass);
    body.setGravity(false);
    // At 90 m/s a bullet covers 1.8 m in a fiftieth of a second and could pass a thin target
    // between two steps, hence the fast setting. Without gravity it keeps its height, and with
    // turning locked a graze cannot spin it.
    body.setFast(true);
    body.setLocks(Body::TurnX | Body::TurnY | Body::TurnZ);
    projectile.add<SphereCollider>(radius);
    projectile.add<Warhead>(burst, shooter);
    return projectile;
}

Object buildMissile(const char* tag, Color color, Object shooter) {
    const Object missile = buildProjectile(tag, MissileMass, 0.3f, effects::explosion(0.8f), shooter);
    addPart(missile, "Model", missileMesh(color)).setLocalScale(1.3f);
    effects::fire(missile, -AxisZ, 0.5f);
    effects::smoke(missile, -AxisZ, 0.5f).get<Particles>().rate = 25;
    return missile;
}

Object buildBullet(Object shooter) {
    const Object bullet = buildProjectile("Bullet", BulletMass, 0.3f, impact(sounds::bump(), 1.4f), shooter);
    // The tracer is only for show and is longer than the sphere that does the hitting. Unlit, it
    // stays as bright at night as by day.
    addPart(bullet, "Tracer", tracerMesh(), Vec3{0}, materials::unlit());
    return bullet;
}

MeshRef turretMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal).box({0.42f, 0.2f, 0}, {0.26f, 0.26f, 0.7f});
        // mirrorX copies what is there so far to the other side, so one barrel becomes two; the
        // middle block comes after it and stays single.
        mesh.color(Steel).cylinder({0.42f, 0.2f, 0.3f}, {0.42f, 0.2f, 1.25f}, 0.07f, 6).mirrorX();
        return mesh.color(Slate).bevelledBox({0, 0.12f, 0}, {0.7f, 0.3f, 0.8f}, 0.06f).build();
    });
}

/// A fire button whose child "Count" says how much is left.
Object addFireButton(Object parent, const char* name, ui::Icon icon, Vec2 at, const ui::Action& action,
                     Color color, Key key) {
    const Object button =
        ui::button(parent, name, icon, at, action, {.color = color, .size = 1.55f, .keys = {key}});
    const Object badge = ui::panel(button, "Badge", {-0.62f, 0.55f}, {0.8f, 0.62f},
                                   {.color = ui::Ink, .corner = 0.3f, .raised = false});
    // addPickups looks this label up as "Count" below the button, so the name must match in both
    // places.
    ui::label(badge, "0", Vec2{0}, {.size = 0.45f, .name = "Count"});
    return button;
}

Object addFireButtons(const Hud& hud, Object weapon) {
    const Object buttons = ui::anchored(hud.levelButtons, ui::BottomRight);
    addFireButton(buttons, "GunBtn", ui::Icon::Gun, {-3.55f, 3.4f}, {.target = weapon, .down = "shoot"},
                  ui::Orange, Key::Space);
    const Object launch = addFireButton(buttons, "MissileBtn", ui::Icon::Missile, {-1.55f, 4.15f},
                                        {.target = weapon, .down = "SpawnProjectile1"}, ui::Purple, Key::F);
    showWhile(launch, ui::title(launch, "LOCKED", {0, -0.6f}, 0.4f, ui::Gold),
              [] { return game().playermissile; });
    return buttons;
}

MeshRef shotsMesh() {
    return cached([] {
        MeshBuilder mesh;
        for (const float x : {-0.5f, 0.0f, 0.5f}) {
            mesh.color(Gold, 0.7f).cylinder({x, -0.6f, 0}, {x, 0.35f, 0}, 0.2f, 6);
            mesh.color(Orange, 0.7f).cone({x, 0.35f, 0}, {x, 0.85f, 0}, 0.2f, 0.04f, 6);
        }
        return mesh.color(Charcoal).box({0, -0.25f, 0}, {1.5f, 0.25f, 0.44f}).build();
    });
}

MeshRef missilesMesh() {
    return cached([] {
        MeshBuilder mesh;
        for (const float x : {-0.45f, 0.45f})
            mesh.at({x, 0, 0}, {-90, 0, 0}, Vec3{1.3f}).append(missileMesh(Purple));
        return mesh.build();
    });
}

MeshRef repairMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(White, 0.7f).bevelledBox({}, {1.5f, 1.3f, 0.6f}, 0.1f).color(Green, 0.7f);
        // The bars stand 0.03 and 0.04 proud of the box. Their depths differ so that no two faces
        // coincide where they cross, which would flicker.
        return mesh.box({}, {0.95f, 0.3f, 0.66f}).box({}, {0.3f, 0.95f, 0.68f}).build();
    });
}

// `list` is a pointer to a member of weaponcollect: it names which of the collector's lists the
// pickup joins, so one loop can fill all three.
struct Supply {
    const char* tag{};
    Objects weaponcollect::*list{};
    MeshRef (*mesh)(){};
    Color color;
    const char* news{};
};

// The order counts: addPickups deals these out in turn, and its opening pickup relies on
// ammunition falling to the first point.
constexpr Supply Supplies[] = {
    {"collectbullet", &weaponcollect::fire, shotsMesh, Orange, "Ammunition at the orange light!"},
    {"collectmissile", &weaponcollect::missile, missilesMesh, Purple, "Missiles at the purple light!"},
    {"Playerhealth", &weaponcollect::health, repairMesh, Lime, "Repairs at the green light!"},
};

Object addPickup(Object parent, Vec3 at, const Supply& supply) {
    const Object pickup = addTrigger(parent, "Pickup", supply.tag, {at}, {4, 3, 4});
    keepSpinning(addPart(pickup, "Model", supply.mesh(), AxisY * 1.5f).setLocalScale(1.2f), AxisY, 3);
    markers::beacon(pickup, Vec3{0}, supply.color);
    pickup.add<MapIcon>().color = supply.color;
    pickup.add<AudioSource>(sounds::ring());
    const Object news = hideAfter(addHint(pickup.addChild("News").hide(), supply.news), 6);
    // The news is hidden when built, comes up 0.1 s after the pickup is shown and goes again after
    // 6 s.
    afterShown(pickup, 0.1f, [news] { news.show(); });
    return pickup.hide();
}

Model towerModel() {
    return cached([] {
        MeshBuilder mesh;
        // The cone stops 1 m short of the launcher's height. The rack is set at 6 m and its middle
        // block hangs 1.1 m below that, down to 4.9 m, so it sinks 0.1 m into the top.
        mesh.color(Slate).cone({}, AxisY * (LauncherHeight - 1), 1.7f, 1);
        mesh.color(Yellow, 0.5f)
            .cylinder(AxisY * (LauncherHeight - 1.6f), AxisY * (LauncherHeight - 1.1f), 1.4f);
        return Model{mesh.build()};
    });
}

MeshRef rackMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Red, 0.4f).bevelledBox({1.05f, 0, 0.2f}, {1.1f, 1.1f, 2.4f}, 0.12f);
        // The plain at() returns to the mesh's own frame before mirroring, and the middle block is
        // added afterwards so as not to be doubled.
        mesh.at({1.05f, 0, 1.2f}, {}, Vec3{1.8f}).append(missileMesh(Yellow)).at().mirrorX();
        return mesh.color(Charcoal).box({0, -0.35f, 0}, {1.1f, 1.5f, 1.1f}).build();
    });
}

Object buildEnemyMissile() {
    const Object missile = addHint(buildMissile("AiMissle", Red, {}), "Missile! Outrun it!");
    soundWhenShown(missile, sounds::missile());
    return missile;
}

}  // namespace

Object addWeapons(Stage& stage, Object fighter, VehicleKind kind) {
    const Vec3 size = vehicleInfo(kind).size;
    const Object turret = addPart(fighter, "Turret", turretMesh(), {0, size.y - 0.03f, -0.2f});
    const Object flash = hideAfter(turret.addChild("Flash").hide(), 0.15f);
    for (const float x : {-0.42f, 0.42f}) effects::muzzleFlash(flash, {x, 0.2f, 1.3f}, 1.2f);
    turret.add<AudioSource>(sounds::shot());
    const Object rack = turret.addChild("Rack", {0, 0.7f, 1});
    rack.add<AudioSource>(sounds::missile());
    showWhile(turret, addPart(turret, "Missile", missileMesh(Purple), AxisY * 0.45f),
              [] { return game().missile > 0; });

    // The sight stays level while the vehicle pitches. It is no part of the vehicle's body, which would
    // otherwise pick up whatever lies in the lock-on volume.
    const Object sight = Object::create("Sight");
    followLevel(sight, fighter);
    // The box is 34 m long and centred 17 m ahead, so it runs from the vehicle's origin to the
    // full lock-on range. It is 9 m wide to either side and stands on the level of that origin.
    sight.add<BoxCollider>(Vec3{18, 4, LockRange}, Vec3{0, 2, LockRange / 2}).setTrigger(true);

    auto& weapon = sight.add<ShootFromMouse>();
    weapon.weapon = sight;
    // Runs at each shot, after addWeapons has returned, so it holds the flash and the fighter by
    // value. The flash hides itself 0.15 s later.
    weapon.projectile = Template{[=] {
        flash.show();
        return buildBullet(fighter);
    }};
    weapon.projectile1 = Template{[=] { return buildMissile("Missle", Purple, fighter); }};
    // Both muzzles lie 0.8 m beyond the nose, in line with the barrels: a car 4 m long has them at
    // z = 2.8.
    weapon.spawnProjectilePosition = fighter.addChild("Muzzle", {-0.42f, 1.1f, size.z / 2 + 0.8f});
    weapon.spawnProjectilePosition1 = fighter.addChild("Muzzle", {0.42f, 1.1f, size.z / 2 + 0.8f});
    weapon.spawnProjectilePosition2 = rack;
    // Despite the field's name this is a force: mass times speed over one step is what brings a
    // bullet to 90 m/s when it acts for a single step. A change of BulletMass therefore leaves the
    // speed as it is.
    weapon.projectileVelocity = BulletMass * BulletSpeed / time::Step;
    weapon.projectileLife = 1;
    weapon.toop = turret;
    weapon.cam = rack;
    return addFireButtons(stage.hud, sight);
}

Object addPickups(Stage& stage, Object fighter, Object weaponButtons, Object healthFill,
                  std::span<const Vec3> points) {
    const Object pickups = stage.root.addChild("Pickups");
    const Object collector = addTrigger(pickups, "Collector", "Collect", {}, {2, 2, 3});
    followLevel(collector, fighter);
    collector.add<AudioSource>(sounds::pickup());

    auto& collects = collector.add<weaponcollect>();
    collects.filling = healthFill.get<Image>();
    collects.shootbtn = weaponButtons.findChild("GunBtn");
    collects.missilebtn = weaponButtons.findChild("MissileBtn");
    collects.shoottext = collects.shootbtn.findDescendant("Count").get<Text>();
    collects.missiletext = collects.missilebtn.findDescendant("Count").get<Text>();
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Nine points give three of each supply: points 0, 3 and 6 hold ammunition, 1, 4 and 7
        // missiles, 2, 5 and 8 repairs.
        const Supply& supply = Supplies[index % std::size(Supplies)];
        (collects.*supply.list).push_back(addPickup(pickups, points[index], supply));
    }
    // Something to go for from the first moment.
    collects.fire[0].show();
    return pickups;
}

void addLauncher(Stage& stage, Vec3 foot, Object fighter) {
    scene::storeTemplate("Aimissile", {buildEnemyMissile});
    put(stage.place, towerModel(), {foot});
    const Object rack = addPart(stage.place, "Rack", rackMesh(), foot + AxisY * LauncherHeight);
    everyFrame(rack, [=] { rack.face(fighter.position() + AxisY * 2.0f); });

    // The working launcher is separate from the tower that is seen, so it can be switched off once
    // the game is won or lost while tower and rack stay standing.
    const Object launcher = stage.root.addChild("Launcher", foot);
    launcher.addChild("AiRocket", AxisY * (LauncherHeight + 1));
    launcher.add<SphereCollider>(LauncherRange).setTrigger(true);
    launcher.add<aiweaponsystem>();
    showWhile(stage.root, launcher, [] { return !game().gamewin && !game().gameover; });
}

}  // namespace roadshow::fights
