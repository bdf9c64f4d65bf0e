/*
 * Builds the vehicles of a land fight and hangs on them what shows how it goes, from spikes and
 * bars to smoke and a closing camera. The player's vehicle comes from addFighter and may then go
 * through armour; an enemy comes from buildHunter, on which buildRaider builds further. Bars,
 * engine pitch and smoke are not told of changes: callbacks on the objects read speeds, bar fills
 * and game() anew as the frames pass. Wrecks and impacts are returned as templates, whose
 * functions build a new object at each spawn.
 */
#include "scenes/levels/fights/fighters.h"

#include "combat/enemy_cars.h"
#include "combat/hunter.h"
#include "core/hud/guidance.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/sight.h"
#include "platform/render/camera.h"
#include "platform/vehicles/follow_camera.h"
#include "platform/vehicles/simple_car.h"
#include "platform/window/screen.h"
#include "scenery/camera_drifts.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::fights {
namespace {

using namespace palette;

constexpr float ArmouredMass = 3200;
constexpr float ArmouredTopSpeed = 62;
constexpr float HunterMass = 1000;
constexpr float BadlyHurt = 0.55f;
constexpr float ClosingCameraHeight = 2.6f;
constexpr float OverheadDistance = 13, OverheadHeight = 6, OverheadAim = 0.32f;

/// Sparks and a bang for each knock that a car takes.
class Knocks final : public Component {
    static constexpr float Slightest = 2, Hard = 6;  ///< Closing speeds, in metres a second.

    void onCollision(const Contact& contact) override {
        // A slow touch or a contact with the ground has no effect. From 2 to 6 m/s a knock gives
        // the bump at size 1; only above 6 does it become the crash at 1.6.
        if (contact.speed < Slightest || contact.other.layer() == Layer::Ground) return;
        const bool hard = contact.speed > Hard;
        impact(hard ? sounds::crash() : sounds::bump(), hard ? 1.6f : 1).spawn(contact.point + AxisY * 0.4f);
    }
};

// Switches the BoxCollider beside it on and off, so it must sit on an object that has one. Whoever
// adds it fills in the three public fields before its first frame, since calling an empty `armed`
// throws.
class Sting final : public Component {
public:
    std::string prey;
    float rest = 0;
    std::function<bool()> armed;

private:
    void onTrigger(const Contact& contact) override {
        // Only the time is noted here; onFrame turns the collider off. With a rest of 1.5, a
        // strike at 10 s keeps it off until the first frame after 11.5 s.
        if (contact.other.tag().starts_with(prey)) restUntil_ = time::now() + rest;
    }
    // `armed` is asked only once the rest is over, and then afresh each frame, so the collider can
    // also go dead without having struck anything.
    void onFrame() override { self().get<BoxCollider>().setEnabled(time::now() > restUntil_ && armed()); }

    double restUntil_ = 0;
};

MeshRef ploughMesh(float width) {
    return cached(formatted("{}", width), [&] {
        constexpr int Stripes = 6;
        MeshBuilder mesh;
        // Each stripe is centred on its own slice. At a width of 3 a stripe is 0.5 wide, the first
        // centred on -1.25 and the last on 1.25, which fills -1.5 to 1.5 without a gap.
        for (int stripe = 0; stripe < Stripes; ++stripe)
            mesh.color(stripe % 2 ? Charcoal : Yellow, 0.3f)
                .profile({{-0.1f, 0.2f}, {0.42f, 0.2f}, {0.1f, 0.55f}, {0.14f, 0.9f}, {-0.1f, 0.9f}},
                         width / Stripes, width * ((stripe + 0.5f) / Stripes - 0.5f));
        return mesh.build();
    });
}

MeshRef spikesMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal).box({0, 0.6f, 0}, {2, 0.4f, 0.2f}).color(Chrome, 0.4f);
        for (const float x : {-0.8f, -0.27f, 0.27f, 0.8f})
            mesh.cone({x, 0.6f, 0.1f}, {x * 1.1f, 0.65f, 0.65f}, 0.16f, 0, 5);
        return mesh.build();
    });
}

Vec3 noseOf(VehicleKind kind) {
    return AxisZ * vehicleInfo(kind).size.z / 2.0f;
}

void addEngineNoise(Object car) {
    const Object engine = car.addChild("Engine");
    auto& hum = engine.add<AudioSource>(sounds::engine(sounds::Engine::BigCar));
    hum.loops = hum.playsWhenShown = true;
    hum.volume = 0.4f;
    hum.range = 45;
    // Pitch follows speed in a straight line, 0.8 at rest and 1.8 at a speed of 55.
    everyFrame(engine,
               [=] { engine.get<AudioSource>().pitch = 0.8f + car.get<platform::Vehicle>().speed() / 55; });
}

/// Whether the player sees a car's body: a bar over one that is out of the view, cut off at its edge, behind
/// the scenery or beside the camera would hang over nothing.
bool inSight(Vec3 body) {
    constexpr float Margin = 0.04f;  ///< Of the screen's size,
    constexpr float Low = 0.2f;      ///< and at its foot, where a car close by is cut off.
    constexpr float Nearest = 6;     ///< Metres.
    const Camera& camera = Camera::main();
    const Vec3 eye = camera.self().position();
    const float distance = glm::distance(eye, body);
    const std::optional<Vec2> seen = camera.worldToScreen(body);
    // The point must exist before it is used, and ruling out the near distances here keeps the
    // division by `distance` further down away from zero.
    if (!seen || distance < Nearest) return false;
    // As shares of the screen, the limits hold at any resolution. On 1920 by 1080 the body must
    // lie from about 77 to 1843 across and from 216 to 1037 upwards.
    const Vec2 share = *seen / screen().size();
    if (glm::any(glm::lessThan(share, Vec2{Margin, Low})) ||
        glm::any(glm::greaterThan(share, Vec2{1 - Margin})))
        return false;
    const platform::RayFilter scenery{.layers = maskOf(Layer::World, Layer::Ground), .movables = false};
    return !platform::castSight({eye, (body - eye) / distance}, distance, scenery);
}

}  // namespace

VehicleKind fighterKind(const Stage& stage) {
    return familyOf(stage.level) == Bikes ? VehicleKind::TukTuk : carKind(game().carsno);
}

Object addFighter(Stage& stage, const Spot& spot, Lookout lookout) {
    // The seat starts from the vehicle's own figures. An overhead lookout then replaces distance
    // and height outright but keeps the raised arrow.
    Seat seat = Seat::of(fighterKind(stage));
    seat.cameraDistance += 2.5f;
    seat.cameraHeight += 1.3f;
    seat.arrowHeight += 1.25f;
    if (lookout == Lookout::Overhead) {
        // Seen from behind, a rival alongside or at the tail lies under the pedals and the steering; from
        // above and looking down, the ground all round the vehicle is in the open middle of the screen.
        seat.cameraDistance = OverheadDistance;
        seat.cameraHeight = OverheadHeight;
        seat.cameraAim = OverheadAim;
    }
    const Object fighter = stage.seatPlayer(buildVehicle(fighterKind(stage), {}, spot), seat);
    fighter.add<Knocks>();
    showWhile(fighter, effects::confetti(fighter, AxisY).hide(), [] { return game().gamewin; });
    return fighter;
}

// Call it once for a fighter: the acceleration is added to what is there, so a second call would
// raise it by 2 again and hang on a second plough.
void armour(Object fighter, VehicleKind kind) {
    addPart(fighter, "Plough", ploughMesh(vehicleInfo(kind).size.x + 0.25f), noseOf(kind));
    fighter.get<Body>().setMass(ArmouredMass);
    auto& car = fighter.get<CarController>();
    car.topSpeed = ArmouredTopSpeed;
    car.acceleration += 2;
}

ui::Bar addHealthBar(Stage& stage) {
    const Object holder = ui::group(ui::anchored(stage.hud.root, ui::TopLeft), "Health", {1.95f, -3.3f});
    const ui::Bar bar = ui::bar(holder, "HealthTrough", Vec2{0}, {2.3f, 0.46f});
    ui::icon(holder, ui::Icon::Heart, {-1.5f, 0}, 0.6f, ui::Red);
    bar.fill.setName("PlayerFilling");
    everyFrame(holder, [holder, fill = bar.fill, readouts = stage.hud.readouts] {
        // Scaled to nothing and not hidden, the holder stays active, so the fill can be found
        // while the readouts are away.
        holder.setLocalScale(readouts.active() ? 1 : 0);
        auto& health = fill.get<Image>();
        // The limits themselves fall to the lower colour: exactly 0.5 is gold and exactly 0.25 is
        // red.
        health.color = health.fill() > 0.5f ? ui::Green : health.fill() > 0.25f ? ui::Gold : ui::Red;
    });
    return bar;
}

Object addScore(Stage& stage, int target) {
    const Object plate =
        ui::plate(ui::anchored(stage.hud.readouts, ui::TopLeft), "Score", {1.55f, -4.1f}, {2.5f, 0.75f});
    ui::icon(plate, ui::Icon::Car, {-0.75f, 0}, 0.6f, ui::Red);
    const Object count = ui::label(plate, "", {0.35f, 0});
    everyFrame(count, [=] { count.get<Text>().text = formatted("{} / {}", game().enemy, target); });
    return plate;
}

Object buildHunter(const Raider& raider, Object parent, const Spot& spot, Object quarry) {
    const Object car = buildSimpleVehicle(raider.kind, parent, spot, raider.paint);
    car.get<Body>().setMass(HunterMass);
    car.get<platform::SimpleCar>().topSpeed = raider.topSpeed;
    car.add<platform::SimpleCarDriver>();
    auto& tactics = car.add<Hunter>();
    tactics.quarry = quarry;
    // A pack takes turns, so that a driver can see each charge coming and meet it.
    tactics.mostCharging = 2;
    car.add<MapIcon>().color = ui::Red;
    addEngineNoise(car);
    return car;
}

Object buildRaider(const Raider& raider, Object parent, const Spot& spot, Object quarry) {
    const Object car = buildHunter(raider, parent, spot, quarry);
    const Vec3 size = vehicleInfo(raider.kind).size;
    addPart(car, "Spikes", spikesMesh(), noseOf(raider.kind));
    car.add<Goal>();
    const Object bar = ui::bar(car, "Canvas", {0, size.y + 0.8f}, {2.4f, 0.36f}, ui::Red).holder;
    bar.add<BillBoard>();
    // Close to the camera it would fill the screen.
    everyFrame(bar, [bar, car, middle = AxisY * (size.y / 2)] {
        // The bar grows with distance to stay readable: nothing at 4 m or less, 1 at 14 m, and 1.5
        // from 19 m on.
        const float scale = std::clamp((bar.distanceTo(Camera::main().self()) - 4) / 10, 0.0f, 1.5f);
        // The fill is tested first, which spares a beaten car the ray cast in inSight. Scale 0
        // hides the bar without switching it off, so this callback can bring it back.
        bar.setLocalScale(barOf(car).fill() > 0 && inSight(car.position() + middle) ? scale : 0);
    });
    showWhile(car, effects::smoke(car, {0, size.y * 0.7f, size.z * 0.3f}, 0.8f).hide(),
              [car] { return barOf(car).fill() < BadlyHurt; });
    return car;
}

Object addSting(Object car, VehicleKind kind, std::string prey, float rest, std::function<bool()> armed) {
    const Object nose = car.addChild("Sting", noseOf(kind));
    // The box overhangs the car by 0.15 m on either side and runs from 0.95 m behind the nose to
    // 0.45 m in front of it, at heights of 0.2 to 1.4 m, so it meets another car just before the
    // bodies touch.
    nose.add<BoxCollider>(Vec3{vehicleInfo(kind).size.x + 0.3f, 1.2f, 1.4f}, Vec3{0, 0.8f, -0.25f})
        .setTrigger(true);
    auto& sting = nose.add<Sting>();
    sting.prey = std::move(prey);
    sting.rest = rest;
    sting.armed = std::move(armed);
    return nose;
}

Template wreckOf(VehicleKind kind) {
    return {[kind] {
        const Vec3 size = vehicleInfo(kind).size;
        const Object wreck = Object::create("Wreck");
        effects::fire(wreck, {0, size.y * 0.7f, size.z * 0.2f}, 1.5f);
        effects::smoke(wreck, AxisY * (size.y + 1), 1.3f);
        const auto soot = cached([] { return platform::makeMaterial({.color = rgb(0xb0a69e)}); });
        addPart(wreck, "Shell", vehicleMesh(kind, rgb(0x6e5648)), -AxisY * 0.1f, soot)
            .setLocalEuler({2, 0, 5});
        wreck.setLayer(Layer::Vehicle).add<Body>(300.0f);
        wreck.add<BoxCollider>(size, AxisY * size.y / 2.0f);
        // The blast and the throw wait until the wreck is shown, because only then has it been put
        // in its place; at build time the explosion would go off wherever the new object stands.
        whenShown(wreck, [wreck] {
            effects::explosion(1.5f).spawn(wreck.position() + AxisY);
            wreck.get<Body>().setVelocity(AxisY * 5.0f);
            wreck.get<Body>().setAngularVelocity(AxisY * 1.5f);
        });
        return wreck;
    }};
}

Template impact(SoundRef sound, float size) {
    return {[=] {
        const Object hit = Object::create("Impact");
        auto& sparks = effects::sparks(hit, Vec3{0}, size).get<Particles>();
        sparks.rate = 0;
        sparks.burst = 22;
        soundWhenShown(hit, sound).get<AudioSource>().range = 120;
        // The longer of the two sets the lifetime, so neither is cut short: a sound of 0.4 s with
        // sparks of 0.9 s goes after 0.9 s.
        hit.destroy(std::max(sound->duration(), sparks.startLifetime));
        return hit;
    }};
}

void winAt(Stage& stage, Object finish, Object fighter, Color color) {
    whenTouched(finish, "myCar", addWinSwitch(stage));
    // The camera closes in: it must come down as well to keep the car in view, and not look through the
    // beacon.
    whenTouched(finish, "myCar",
                [fighter, rig = stage.cameraRig, beacon = markers::beacon(finish, Vec3{0}, color)] {
                    // The beacon was made when the callback was set up, so it stands from the
                    // start and is only hidden here. Fighter and rig are held by value, because
                    // the callback outlives the call to winAt.
                    fighter.get<CarController>().canControl = false;
                    rig.get<platform::FollowCamera>().height = ClosingCameraHeight;
                    beacon.hide();
                });
}

}  // namespace roadshow::fights
