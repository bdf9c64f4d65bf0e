// The crane yard: load a trailer with the lifter arm, couple it, have the crane clear the gate, and deliver.
#include "core/controls/machines.h"
#include "core/controls/views.h"
#include "missions/coupling.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/gameplay/player_seat.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/machines/arm_coach.h"
#include "scenes/levels/machines/site.h"
#include "scenes/vehicles/lorries.h"
#include "scenes/vehicles/plant.h"

namespace roadshow {

namespace {

using namespace palette;

constexpr Spot TrailerSpot{{0, 0, 16}, 180};
constexpr Spot TractorStart{{1.2f, 0, -2}, 180};
constexpr Spot ArmSpot{{-6.2f, 0, 16.5f}, 30};
constexpr std::array CoilBearings{-5.0f, -45.0f};
constexpr std::array Berths{1.2f, -2.0f};  ///< Along the trailer.
constexpr float CoilHeight = 1.2f;

MeshRef coilMesh() {
    MeshBuilder mesh;
    mesh.color(Steel)
        .cylinder(Vec3{0}, AxisY * CoilHeight, 0.85f, 14)
        .color(Charcoal)
        .disc(AxisY * (CoilHeight + 0.01f), AxisY, 0.35f);
    for (const float y : {0.25f, 0.8f})
        mesh.color(Orange).cylinder(AxisY * y, AxisY * (y + 0.14f), 0.87f, 14);
    return mesh.build();
}

/// The lifter's magnet takes up the next coil when it touches it, and lets go of it on its berth.
class Magnet final : public Component {
public:
    Objects coils;
    Object cargo;  ///< Stands where the trailer does, and takes the loaded coils.
    Object marker;
    int loaded = 0;

    bool carrying() const { return !done() && coils[loaded].parent() == self(); }
    bool done() const { return loaded == std::ssize(coils); }

    std::optional<ArmTask> task() const {
        if (done()) return std::nullopt;
        const float touching = goal().y + CoilHeight;
        return ArmTask{.at = goal(), .low = touching - 0.05f, .high = touching + 0.1f};
    }

    /// The magnet, or the coil on it, would be in the ground or the trailer.
    bool obstructed() const {
        const Vec3 at = glm::abs(cargo.toLocal(self().position()));
        const bool overDeck = at.x < artic::Deck.x / 2 + 0.7f && at.z < artic::Deck.z / 2 + 0.7f;
        return self().position().y - (carrying() ? CoilHeight : 0) < (overDeck ? artic::Deck.y : 0) - 0.1f;
    }

private:
    Vec3 goal() const {
        return carrying() ? cargo.toWorld({0, artic::Deck.y, Berths.at(loaded)}) : coils[loaded].position();
    }

    void onFrame() override {
        if (done()) return;
        marker.setPosition(goal());
        const Vec3 off = self().position() - AxisY * CoilHeight - goal();
        if (glm::length(flat(off)) > 1.15f || off.y > 0.2f || off.y < -0.1f) return;

        const bool release = carrying();
        const Vec3 rest = release ? cargo.toLocal(goal()) : -AxisY * CoilHeight;
        tween::move(coils[loaded].setParentInPlace(release ? cargo : self()),
                    {.x = rest.x, .y = rest.y, .z = rest.z, .time = 0.25f, .local = true});
        self().get<AudioSource>().playOnce(release ? sounds::ring() : sounds::pickup());
        if (release) ++loaded;
    }
};

/// The first task. Returns the object that is hidden once the trailer is loaded.
Object addLoading(Stage& stage, Object cargo) {
    const LifterArm arm = buildLifterArm(stage.place, ArmSpot);
    const Object loading = stage.root.addChild("Loading");
    arm.magnet.add<AudioSource>();
    const Ref<Magnet> magnet = arm.magnet.add<Magnet>();
    magnet->cargo = cargo;
    magnet->marker = markers::stopZone(loading, Vec3{0}, 1.3f);
    for (const float bearing : CoilBearings)
        magnet->coils.push_back(addPart(stage.place, "Coil", coilMesh(),
                                        ArmSpot.position + heading(bearing) * 6.5f, materials::glossy()));

    const Object view = addShot(stage.place, Vec3{0}, AxisZ);
    auto& orbit = view.add<MouseOrbit1>();
    orbit.target = stage.place.addChild("Focus", ArmSpot.position + Vec3{1, 1.4f, 0.5f});
    orbit.distance = 21;
    orbit.x = -78;
    orbit.y = 32;
    orbit.yMinLimit = 20;

    const Object panel = ui::group(stage.hud.levelButtons, "LifterLevers");
    addArmControls(
        loading, panel,
        {.base = arm.root,
         .tool = arm.magnet,
         .messages = {{"left", "right", "stop1"}, {"down1", "up1", "stop2"}, {"down", "up", "stop"}},
         .travelHeight = 3,
         .task = [magnet] { return magnet->task(); },
         .obstructed = [magnet] { return magnet->obstructed(); },
         .joints = arm.root.get<liftercontro>().controls});
    const Object tally = addTally(stage, "Coils", std::ssize(Berths), [magnet] {
                             return magnet->loaded;
                         }).advance(TallyWithoutMap);

    const Object finished = stage.root.addChild("Loaded").hide();
    showWhile(loading, finished, [magnet] { return magnet->done(); });
    whenShown(finished, [=] {
        for (const Object part : {panel, magnet->marker}) part.hide();
        // The arm folds away, out of the driving view.
        for (const char* move : {"up", "left"}) arm.root.send(move);
    });
    afterShown(finished, 6, [arm] { arm.root.send("stop1"); });
    afterShown(finished, 1.5f, [=] {
        for (const Object part : {loading, view, tally}) part.hide();
    });
    return loading;
}

/// A container blocks the gate until the crane is started. Returns the goal before it, hidden.
Object addBlockedGate(Stage& stage, const Spot& gate, Object tractor, Object wayOut) {
    constexpr float Hoisted = 13.4f;
    const Spot under{gate.position - AxisZ * 2.5f};
    const PortalCrane crane = buildPortalCrane(stage.place, under, props::ContainerSize.y);
    const Vec3 size = props::ContainerSize;
    for (const float x : {-3.1f, 3.1f})
        addPart(crane.hook, "Container", props::container(Orange).mesh, {x, -size.y, 0})
            .setLocalEuler({0, 90, 0});
    crane.hook.add<BoxCollider>(Vec3{16, size.y, size.x}, -AxisY * (size.y / 2));

    const Spot halt = beside(under, {0, 0, 15});
    const Object goal = markGoal(markers::bay(stage.root, halt, {6, 9}), "Pull up before the crane").hide();
    const Object offer =
        addHint(ui::group(ui::anchored(stage.hud.levelButtons, ui::Bottom), "CraneOffer").hide(),
                "Start the crane to clear the gate");
    showWhile(goal, offer, [=] { return glm::distance(tractor.position(), halt.position) < 11; });
    const Object winding =
        soundWhenShown(hideAfter(crane.root.addChild("Winding").hide(), 3.5f), sounds::hydraulics());
    winding.get<AudioSource>().loops = true;
    ui::canvasButton(offer, "Crane", "CRANE", {0.35f, 1.3f}, {crane.root, "up"},
                     {.color = ui::Orange, .size = 1.2f, .width = 2.6f, .keys = {Key::Space, Key::E}})
        .get<Button>()
        .addClickListener([=] {
            tween::move(crane.hook, {.y = Hoisted, .time = 3.5f, .ease = Ease::InOutSine, .local = true});
            for (const Object done : {goal, offer}) done.hide();
            for (const Object next : {winding, wayOut}) next.show();
        });
    return goal;
}

void dressYard(Object place) {
    for (int stack = 0; stack < 6; ++stack)
        for (int level = 0; level <= stack % 3; ++level)
            put(place, props::container(Paints.at((stack * 2 + level * 4) % Paints.size())),
                {{stack < 3 ? 11 + stack * 2.9f : -8.5f - stack * 2.9f, level * props::ContainerSize.y,
                  stack < 3 ? 18 : 2}});
    put(place, artic::parkedRig(Green), {{13, 0, 2}, 180});
    for (const float x : {-3.0f, 3.0f})
        for (float z = 2; z < 12; z += 3) put(place, props::cone(), {{x, 0, z}});
    addPerson(place, {{3.6f, 0, 14}, -130}, {3, Outfit::Worker}, Stance::Wave);
    addWalker(place, {{-14, 0, 28}, {8, 0, 28}, {8, 0, 25}, {-14, 0, 26}}, 8);
}

}  // namespace

void buildCraneYard(Stage& stage) {
    stage.brief(
        "Load two steel coils with the lifter arm, back the lorry under the trailer, and deliver them.");
    stage.dialogs.keys->text = "Keys: arrows and W, S work the arm; Space the crane";
    stage.setWeather(Weather::Sunset);
    const RuralSite country =
        addRuralSite(stage, {.clear = {44, 52}, .name = "STEEL YARD", .seed = 18},
                     {{{{0, 0, -40}, {-25, 0, -100}, {-90, 0, -125}, {-150, 0, -160}, {-165, 0, -235}}}});
    dressYard(stage.place);

    const Object tractor =
        stage.seatPlayer(artic::buildTractor(stage.place, TractorStart), artic::DriverSeat);
    const Object parked = stage.place.addChild("ParkedTrailer").place(TrailerSpot);
    const Model trailer = artic::parkedTrailer();
    addPart(parked, "Model", trailer.mesh)
        .add<BoxCollider>(trailer.boxes.front().size, trailer.boxes.front().centre);
    const Object towed = artic::buildTowedTrailer(stage.place, TrailerSpot, tractor);
    const Object cargo = stage.place.addChild("Cargo").place(TrailerSpot);

    const Hud hud = stage.hud;
    const Object loading = addLoading(stage, cargo);
    const Object backing = stage.root.addChild("Backing").hide();
    showWhile(stage.root, backing, [loading, towed] { return !loading.shown() && !towed.shown(); });
    for (const Object controls : {hud.driving, hud.tools})
        showWhile(stage.root, controls, [loading] { return !loading.shown(); });
    everyFrame(loading, [hud] { hud.map.hide(); });
    whenShown(backing, [hud] { hud.map.show(); });
    // It would lift the tractor and tear it from its trailer.
    hud.resetButton.hide();

    addCoins(backing, {0, 0, 3}, {0, 0, 8}, 3);
    const Object guide = markGoal(markers::bay(backing, artic::couplingSpot(TrailerSpot), {3.4f, 6}),
                                  "Hold the brake to back under the trailer");
    const Object kingpin =
        addTrigger(backing, "Kingpin", "joint", beside(TrailerSpot, flat(artic::Kingpin)), {1.6f, 2, 1});
    const Object mirror = addShot(tractor, {0, 21, -14}, {0, 0, -4}, 55).hide();
    showWhile(stage.root, mirror, [=] { return backing.shown() && tractor.distanceTo(kingpin) < 24; });

    const Object coupled = soundWhenShown(stage.root.addChild("Coupled").hide(), sounds::bump());
    whenShown(coupled, [=] {
        tractor.place(artic::couplingSpot(TrailerSpot));
        cargo.setParentInPlace(towed.show());
        tractor.get<PlayerSeat>().seat = artic::TowingSeat;
        tractor.send("takeSeat");
    });

    addTrigger(coupled, "LongView", "change", artic::couplingSpot(TrailerSpot), Vec3{3});
    tractor.add<change>().cam1 = stage.camera;

    std::vector<Vec3> way = country.roads.front().points(20);
    way.insert(way.begin(), {country.site.gate.position, country.site.roadEnd.position + AxisZ * 14.0f});
    const Object wayOut = addRunToFinish(stage, Curve{way}, "Haul the coils through the rings");

    const Object fifthWheel =
        addTrigger(tractor, "FifthWheel", "", {flat(artic::FifthWheel)}, {0.8f, 1.5f, 0.6f});
    auto& coupling = fifthWheel.add<jointed>();
    coupling.player = tractor;
    coupling.plane = parked;
    coupling.plan1 = coupled;
    coupling.coll = kingpin;
    coupling.cam1 = mirror;
    coupling.indicate = guide;
    coupling.map = hud.map;
    coupling.mapioc = addBlockedGate(stage, country.site.gate, tractor, wayOut);
    coupling.brake = coupling.brake1 = stage.spare();
}

}  // namespace roadshow
