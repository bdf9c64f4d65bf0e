// The ramming levels: beat every rival with the plough, then drive onto the winner's platform.
#include "combat/enemy_cars.h"
#include "combat/hazards.h"
#include "combat/hunter.h"
#include "combat/ramming.h"
#include "core/hud/guidance.h"
#include "core/hud/level_hud.h"
#include "core/level/story.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/simple_car.h"
#include "scenery/spinners.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/fights/fighters.h"
#include "scenes/levels/fights/stadium.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

using platform::Vehicle;

namespace {

using namespace fights;
using namespace palette;

constexpr Venue VillageDerby{"VILLAGE DERBY", Setting::Farm, Weather::Clear, {96, 96}, 2, "...o...o."};
constexpr Venue CityDerby{"CITY DERBY", Setting::City, Weather::Morning, {120, 104}, 3.5f, "..o.o.o.o"};

constexpr Raider Rivals[RammingField::MostCars] = {{VehicleKind::Taxi, Yellow, 29},
                                                   {VehicleKind::Van, Pink, 27},
                                                   {VehicleKind::Pickup, Orange, 36},
                                                   {VehicleKind::HotRod, Purple, 42},
                                                   {VehicleKind::StockRival, Lime, 39}};
constexpr float PlatformRadius = 5;
constexpr float RammingSpeed = 12;  ///< km/h.
constexpr float PloughArc = 65;     ///< Degrees to either side that the plough shields.

Model platformModel() {
    return cached([] {
        // Lowered, its top is just proud of the floor.
        const Vec3 top = AxisY * 0.09f, foot = -AxisY * 2.0f;
        MeshBuilder mesh;
        mesh.color(Navy).cylinder(foot, top - AxisY * 0.5f, PlatformRadius - 0.1f, 20);
        mesh.color(Gold, 0.4f).cylinder(top - AxisY * 0.5f, top, PlatformRadius, 20);
        for (int x = -3; x < 3; ++x)
            for (int z = -3; z < 3; ++z)
                mesh.color((x + z) % 2 ? Black : White)
                    .panel(top + Vec3{x + 0.5f, 0.02f, z + 0.5f}, AxisY, {1, 1});
        return Model{.mesh = mesh.build(),
                     .hull = MeshBuilder().cylinder(foot, {}, PlatformRadius, 20).build()};
    });
}

Object addTrophy(Object parent) {
    const MeshRef cup = cached([] {
        MeshBuilder mesh;
        mesh.color(Gold, 0.5f).torus({0.95f, 1.85f, 0}, AxisZ, 0.42f, 0.09f, 8, 4).mirrorX();
        mesh.lathe({}, AxisY,
                   {{0.6f, 0}, {0.5f, 0.2f}, {0.14f, 0.4f}, {0.14f, 1}, {0.7f, 1.4f}, {0.95f, 2.4f}});
        return mesh.color(DarkWood).box(-AxisY * 0.2f, {1.4f, 0.4f, 1.4f}).build();
    });
    return addPart(parent, "Trophy", cup, AxisY * 0.55f, materials::glossy()).add<yroatation2>().self();
}

/// The platform in the middle of the ring, and the shot that shows it move.
moveup& addPlatform(Stage& stage, Object fighter) {
    const Object pit = stage.place.addChild("WinPoint", -AxisY * moveup::Lowered);
    auto& lift = stage.root.addChild("Lift").add<moveup>();
    lift.win = addPart(pit, "Platform", platformModel().mesh, AxisY * moveup::Lowered);
    lift.win.add<platform::MeshCollider>(platformModel().hull);
    lift.arrow = stage.spare();
    lift.car = stage.spares(moveup::FirstEnemy + RammingField::SlotCount);
    lift.car[moveup::PlayerCar] = fighter;

    const Object shot = lift.camer = addShot(stage.root, {7, 4.5f, -15}, {0, 2, 0});
    whenShown(addHint(shot, "The cup goes to the last one standing"), [shot] {
        if (game().enemy > 0) shot.get<Hint>().text = "They are all out. Now fetch the cup!";
    });
    soundWhenShown(shot, sounds::hydraulics()).get<AudioSource>().loops = true;
    everyFrame(shot, [shot, fighter] {
        shot.advance(-AxisX * time::frame()).face(AxisY * 2.0f);
        fighter.get<Body>().freeze();
        hud::showPauseButton(false);
    });
    for (const Object part : {stage.hud.driving, stage.hud.tools})
        showWhile(stage.root, part, [shot] { return !shot.shown() && !game().gamewin; });
    return lift;
}

/// Once every rival is out and the platform has come down, the cup is there to take.
Routine awardPrize(Object prize, Object shot, Object fighter, int rivals) {
    co_await until([=] { return game().enemy == rivals && !shot.shown(); });
    prize.show();
    fighter.get<Body>().release();
    hud::showPauseButton(true);
}

/// The trophy on the platform, which is the player's once the rivals are beaten and the platform is down.
void addPrize(Stage& stage, const moveup& lift, Object fighter, int rivals) {
    const Object trophy = addTrophy(lift.win);
    const Object prize = addTrigger(stage.root, "Prize", "", {}, {6, 3, 6}).hide();
    markGoal(prize, "Drive onto the platform and take the cup");
    winAt(stage, prize, fighter);
    whenTouched(prize, "myCar",
                [=] { trophy.setParent(fighter).setLocalPosition(AxisY * 2.1f).setLocalScale(0.5f); });
    stage.root.add<Story>(
        [=, shot = lift.camer](Story*) { return awardPrize(prize, shot, fighter, rivals); });
    showWhile(stage.root, effects::fireworks(stage.root).hide(), [rivals] { return game().enemy == rivals; });
}

bool isRamming(Object fighter) {
    return fighter.get<Vehicle>().forwardSpeed() > RammingSpeed;
}

void blowUp(Object car) {
    effects::explosion(1.4f).spawn(car.position() + AxisY);
}

/// A rival blows up as its bar empties, and goes up in smoke again just before it is taken away.
Routine wreck(Object car) {
    co_await until([car] { return barOf(car).fill() == 0; });
    // The wreck comes a frame after the blow, as it always has, so that a seeded derby runs as it did.
    co_await nextFrame();
    car.get<Goal>().setEnabled(false);
    blowUp(car);
    co_await seconds(2.8f);
    blowUp(car);
}

/// A rival's spikes hurt the player when it rams, as the plough does, unless they meet a charging plough.
Object addRival(Stage& stage, const Raider& raider, const Spot& spot, Object fighter, Object health) {
    const Object car = buildRaider(raider, stage.place, spot, fighter);
    car.get<Body>().freeze();
    const auto unparried = [=] {
        const float bearing = signedAngle(yawOf(car.position() - fighter.position()) - fighter.yaw());
        const bool rams = car.get<platform::SimpleCar>().speed() > RammingSpeed;
        return !car.get<Body>().frozen() && rams && !(isRamming(fighter) && std::abs(bearing) < PloughArc);
    };
    auto& spikes = addSting(car, raider.kind, "myCar", 2.5f, unparried).add<PlayerHealth>();
    spikes.aicar = car;
    spikes.bar = health;

    // It ends when the car is taken away.
    car.add<Story>([car](Story*) { return wreck(car); });
    return car;
}

}  // namespace

void buildDerby(Stage& stage) {
    const RammingField& field = *RammingField::of(stage.level);
    stage.brief(formatted(
        "Wreck {} rivals with your plough, then drive onto the platform. Guard your sides and tail!",
        field.count));
    stage.onFailure("The rivals' spikes have wrecked you.", false);
    addHint(stage.root, "Hit the rivals with your plough, at speed");
    const Stadium stadium{stage, familyOf(stage.level) == Bikes ? VillageDerby : CityDerby};

    const Object fighter = addFighter(stage, stadium.byTheWall(180), Lookout::Overhead).setTag("myCar");
    armour(fighter, fighterKind(stage));
    fighter.get<Body>().freeze();
    const Object health = addHealthBar(stage).fill;
    addScore(stage, field.count);

    moveup& lift = addPlatform(stage, fighter);
    addPrize(stage, lift, fighter, field.count);

    // With the last rival the plough retires: any further touch would show the platform's descent again.
    const auto charging = [fighter, rivals = field.count] {
        return isRamming(fighter) && game().enemy < rivals;
    };
    auto& plough = addSting(fighter, fighterKind(stage), "enemy", 1.6f, charging).add<enemyhealth>();
    plough.winpoint = lift.self();
    // A charge tells by its speed: where the field says so, a blow at full tilt costs a rival more.
    everyFrame(plough.self(),
               [plough = Ref{plough}, fighter] { plough->carspeed = fighter.get<Vehicle>().forwardSpeed(); });

    for (int index = 0; index < field.count; ++index) {
        const float bearing = 36 * (index - (field.count - 1) / 2.0f);
        const Object car = addRival(stage, Rivals[index], stadium.byTheWall(bearing), fighter, health);
        car.get<Hunter>().firstCharge = Stagger * index;
        const int slot = field.firstSlot + index;
        lift.car[moveup::FirstEnemy + slot] = car.setTag(RammingField::tagOf(index));
        plough.cars.set(slot - 1, car);
        plough.barfilling.set(slot, barOf(car));
        plough.fire.set(slot, effects::fire(car, {0, 1.2f, 1}, 1.4f).hide());
    }
}

}  // namespace roadshow
