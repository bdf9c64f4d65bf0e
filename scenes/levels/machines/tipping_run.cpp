// The dumper's level: haul a load from the pit to the building site, tip it, and drive home.
#include "core/controls/driving.h"
#include "core/controls/machines.h"
#include "core/hud/level_hud.h"
#include "core/level/story.h"
#include "missions/tipping.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/vehicles/car.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/machines/site.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/lorries.h"
#include "scenes/vehicles/plant.h"

namespace roadshow {

namespace {

using namespace palette;

constexpr Spot TippingBay{{0, 0, 4}};
constexpr Vec2 BaySize{6, 11};

// The pit is laid out relative to `end`, where the track stops and which way it faces there, so
// moving the last point of the track moves the whole pit with it.
void addPit(Object place, const Spot& end) {
    addPatch(place, Surface::Dirt, end, {44, 64});
    buildExcavator(place, beside(end, {10, 0, -25}, -25)).root.get<excavatorMove>().setEnabled(false);
    // The seven heaps stand 19 out on an arc, 36 degrees apart, from 108 on one side of the
    // track's heading to 108 on the other. The 144 degrees left open lie behind that heading,
    // where the track comes in.
    for (int heap = 0; heap < 7; ++heap) {
        const Spot spot = beside({end.position, end.yaw + (heap - 3) * 36}, {0, 0, 19});
        put(place, heap % 2 ? props::heap(Soil) : nature::boulder(heap), spot, 1.6f);
    }
    addPerson(place, beside(end, {-7, 0, -22}, 60), {1, Outfit::Worker}, Stance::Wave);
}

void dressSite(Object place) {
    for (const float side : {-1.0f, 1.0f}) {
        // Nine cones a side: eight steps of 3.25 make 26, so the last stands exactly at 10. At 4.5
        // from the middle they clear the bay, which reaches 3.
        for (float z = -16; z <= 10; z += 3.25f) put(place, props::cone(), {{side * 4.5f, 0, z}});
        put(place, props::heap(side < 0 ? Sand : Soil), {{side * 13, 0, 12}});
    }
    put(place, props::billboard("TIP HERE", Orange), {{7.5f, 0, 15}, 200});
    addPerson(place, {{-6, 0, 6}, 140}, {4, Outfit::Worker}, Stance::Wave);
    addWalker(place, {{-16, 0, -8}, {-9, 0, -8}, {-9, 0, 4}, {-16, 0, 4}}, 6);
}

/// The ram that pushes the bed up, which follows it while `tipping` is active.
void addRam(const Dumper& dumper, Object tipping) {
    // The mesh is one unit long on z, so the z scale sets its length: at a distance of 2.5 the
    // chrome rod is 2.5 long and the charcoal sleeve 1.125.
    MeshBuilder mesh;
    mesh.color(Charcoal).cylinder(Vec3{0}, AxisZ * 0.45f, 0.17f, 6);
    mesh.color(Chrome).cylinder(Vec3{0}, AxisZ, 0.1f, 6);
    const Object ram = addPart(dumper.vehicle, "Ram", mesh.build(), {0, 0.9f, 0.4f}).hide();
    everyFrame(tipping, [ram, bed = dumper.bed.part] {
        const Vec3 head = bed.toWorld({0, -0.1f, 2.4f});
        ram.show().setLocalScale({1, 1, glm::distance(ram.position(), head)}).face(head);
    });
}

/// What the run's story works with.
struct Run {
    Hud hud;
    Object lorry, car;
    Object hauling, offer,
        button;      ///< The way to the bay, and the tip button that hides itself when pressed.
    Object tipping;  ///< The view from aside while the bed rises.
    Object pile;
};

// `Run` comes by value, so the coroutine keeps its own handles across its waits, after
// `buildTippingRun` has returned.
Routine tippingRun(Run run) {
    // The dumper follows the track to the bay, where it is offered TIP while it stands there.
    co_await until([button = run.button] { return !button.shown(); });

    // It stands, watched from aside without the HUD, while the mission tips the load and fades to the car.
    run.tipping.show();
    run.lorry.get<Body>().freeze();
    // The pile goes 5 behind the lorry, wherever in the bay it stopped. This follows the freeze,
    // or a lorry still rolling would leave the spot behind.
    run.pile.setPosition(flat(run.lorry.toWorld({0, 0, -5})));
    for (const Object object : {run.hauling, run.offer, run.hud.driving, run.hud.tools, run.hud.map})
        object.hide();
    hud::showPauseButton(false);
    co_await until([car = run.car] { return car.shown(); });

    // The car drives home.
    run.tipping.hide();
}

}  // namespace

void buildTippingRun(Stage& stage) {
    stage.brief("Haul the earth to the building site and tip it, then drive home.");
    stage.dialogs.keys->text = "Keys: arrows or WASD drive, Space tips";
    const RuralSite country = addRuralSite(
        stage, {.clear = {36, 30}, .surface = Surface::Dirt, .name = "BUILDERS", .seed = 11},
        {{{{-28, 0, -28}, {-80, 0, -50}, {-135, 0, -25}, {-185, 0, -55}, {-190, 0, -125}}, false},
         {{{28, 0, -28}, {75, 0, -70}, {70, 0, -140}, {115, 0, -190}, {185, 0, -175}, {235, 0, -215}}}});
    // The roads are told apart by their order in the list above: the unpaved track to the pit
    // first, then the paved lane home.
    const Curve &track = country.roads[0], &lane = country.roads[1];
    const Vec3 gate = country.site.gate.position, circle = country.site.roadEnd.position + AxisZ * 9.0f;
    addPit(stage.place, {flat(track.point(track.length())), track.yaw(track.length())});
    dressSite(stage.place);

    // The track is drawn from the circle out to the pit, but the dumper drives it the other way,
    // so its points are reversed before those of the site are appended. The lorry starts on the
    // first point, 12 short of the track's end. The last two, at z -10 and 4, bring it straight
    // into the bay.
    std::vector<Vec3> haul = track.upTo(track.length() - 12).points(18);
    std::ranges::reverse(haul);
    haul.insert(haul.end(),
                {circle, gate - AxisZ * 7.0f, TippingBay.position - AxisZ * 14.0f, TippingBay.position});
    const Curve wayIn{haul};
    std::vector<Vec3> home = lane.points(18);
    home.insert(home.begin(), {gate, circle + AxisZ * 14.0f, circle});
    const Curve wayHome{home};

    const Dumper dumper = buildDumper(stage.place, wayIn.spot(0));
    const Object lorry = stage.seatPlayer(dumper.vehicle, Dumper::DriverSeat);
    const Object car = addOwnVehicle(stage, wayHome);
    // The bay's marker is a child of the route, so the story puts both away by hiding this one
    // object.
    const Object hauling = addRoute(stage.root, wayIn);
    markGoal(markers::bay(hauling, TippingBay, BaySize), "Follow the track to the tipping bay");

    const Object offer =
        addHint(ui::group(ui::anchored(stage.hud.levelButtons, ui::Bottom), "TipOffer").hide(), "Press TIP");
    const Object button = ui::textButton(offer, "Tip", "TIP", {0.35f, 1.3f}, {lorry, "dust"},
                                         {.color = ui::Orange, .width = 2.2f, .keys = {Key::Space, Key::E}});
    // Each slot holds the same lorry, so the car that the player chose makes no difference here.
    button.add<objref>().players = Objects(CarCount, lorry);
    // Half the bay's size is the limit each way, 3 and 5.5 from its centre: at x 2, z 9 the
    // offsets are 2 and 5 and TIP is offered, at z 10 it is not. The test runs along the world's
    // axes, so it fits only a bay that is not turned.
    showWhile(hauling, offer, [lorry] {
        const Vec3 off = glm::abs(lorry.position() - TippingBay.position);
        return off.x < BaySize.x / 2 && off.z < BaySize.y / 2 && lorry.get<CarController>().speed() < 12;
    });

    // The view, its hint, the ram's movement and the looping sound all hang on this object, so
    // showing it starts them together and hiding it ends them.
    const Object tipping = addHint(addShot(lorry, {12, 4.5f, -6}, {0, 2.6f, -1.8f}).hide(), "Stand clear!");
    addRam(dumper, tipping);
    soundWhenShown(tipping, sounds::hydraulics()).get<AudioSource>().loops = true;
    // The pile starts hidden and with no height. The story only moves it; the mission gets it
    // among its controls.
    const Object pile =
        addPart(stage.place, "Pile", props::heap(Soil).mesh).setLocalScale({0.7f, 0, 0.7f}).hide();
    const Object dust = effects::dust(lorry, {0, 0.4f, -4}, 4);
    dust.get<Particles>().playsWhenShown = false;
    // The handles are copied because the story outlives this function. All but the HUD have one
    // type, so a swap in their order would still compile: keep it as in `Run`.
    stage.root.add<Story>([=, hud = stage.hud](Story*) {
        return tippingRun({hud, lorry, car, hauling, offer, button, tipping, pile});
    });

    auto& mission = lorry.add<damperdust>();
    const Hud& hud = stage.hud;
    mission.controls = {dumper.bed.pivot, dumper.tailgate.pivot,
                        dumper.load,      button,
                        hud.forward,      hud.backward,
                        hud.left,         hud.right,
                        hud.driving,      pile,
                        hud.driving,      stage.spare(),
                        hud.tools,        stage.spare()};
    mission.fadeImg = hud.fade;
    // The story waits for this same object to be shown before it leaves the view of the tipping.
    mission.car = car;
    mission.map = hud.map;
    mission.cam = stage.cameraRig;
    mission.stop = addRunToFinish(stage, wayHome, "Drive home through the rings");
    // A second dumper, with its load hidden, waits out of sight at x 9, outside the row of cones
    // at 4.5.
    mission.stop1 = parkDumper(stage.place, beside(TippingBay, {9, 0, -4})).vehicle.hide();
    mission.stop1.findDescendant("Load").hide();
    mission.dus = tipping;
    mission.particles = dust;
}

}  // namespace roadshow
