// The crane yard: load a trailer with the lifter arm, couple it, have the crane clear the gate, and deliver.
#include "core/controls/machines.h"
#include "core/controls/views.h"
#include "core/level/story.h"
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
constexpr float Hoisted = 13.4f;  ///< The crane's hook, with the container clear of the gate.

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

/// What the yard's story works with.
struct Yard {
    Hud hud;
    Object tractor, towed, cargo;
    LifterArm arm;
    Ref<Magnet> magnet;
    Object loading, levers, view, tally;     ///< The first task's, hidden when the trailer is loaded.
    Object backing, guide, kingpin, mirror;  ///< Backing under the trailer.
    Object longView;                         ///< The camera's cue, which the coupling puts out.
    Object hook, craneButton, gateGoal, offer, wayOut;
};

/// The first task: the lifter arm, its levers and view, and the coils.
void addLoading(Stage& stage, Yard& yard) {
    yard.arm = buildLifterArm(stage.place, ArmSpot);
    yard.loading = stage.root.addChild("Loading");
    yard.arm.magnet.add<AudioSource>();
    yard.magnet = yard.arm.magnet.add<Magnet>();
    yard.magnet->cargo = yard.cargo;
    yard.magnet->marker = markers::stopZone(yard.loading, Vec3{0}, 1.3f);
    for (const float bearing : CoilBearings)
        yard.magnet->coils.push_back(addPart(stage.place, "Coil", coilMesh(),
                                             ArmSpot.position + heading(bearing) * 6.5f,
                                             materials::glossy()));

    yard.view = addShot(stage.place, Vec3{0}, AxisZ);
    auto& orbit = yard.view.add<MouseOrbit1>();
    orbit.target = stage.place.addChild("Focus", ArmSpot.position + Vec3{1, 1.4f, 0.5f});
    orbit.distance = 21;
    orbit.x = -78;
    orbit.y = 32;
    orbit.yMinLimit = 20;

    yard.levers = ui::group(stage.hud.levelButtons, "LifterLevers");
    const Ref<Magnet> magnet = yard.magnet;
    addArmControls(
        yard.loading, yard.levers,
        {.base = yard.arm.root,
         .tool = yard.arm.magnet,
         .messages = {{"left", "right", "stop1"}, {"down1", "up1", "stop2"}, {"down", "up", "stop"}},
         .travelHeight = 3,
         .task = [magnet] { return magnet->task(); },
         .obstructed = [magnet] { return magnet->obstructed(); },
         .joints = yard.arm.root.get<liftercontro>().controls});
    yard.tally = addTally(stage, "Coils", std::ssize(Berths), [magnet] {
                     return magnet->loaded;
                 }).advance(TallyWithoutMap);
}

/// Backing under the trailer: coins on the way, the bay, the kingpin's trigger and a view from above.
void addBacking(Stage& stage, Yard& yard) {
    yard.backing = stage.root.addChild("Backing").hide();
    addCoins(yard.backing, {0, 0, 3}, {0, 0, 8}, 3);
    yard.guide = markGoal(markers::bay(yard.backing, artic::couplingSpot(TrailerSpot), {3.4f, 6}),
                          "Hold the brake to back under the trailer");
    yard.kingpin =
        addTrigger(yard.backing, "Kingpin", "joint", beside(TrailerSpot, flat(artic::Kingpin)), {1.6f, 2, 1});
    yard.mirror = addShot(yard.tractor, {0, 21, -14}, {0, 0, -4}, 55).hide();
    yard.longView =
        addTrigger(stage.root, "LongView", "change", artic::couplingSpot(TrailerSpot), Vec3{3}).hide();
}

/// A container blocks the gate until the crane is started: the goal before it, and the crane's button.
void addBlockedGate(Stage& stage, const Spot& gate, Yard& yard) {
    const Spot under{gate.position - AxisZ * 2.5f};
    const PortalCrane crane = buildPortalCrane(stage.place, under, props::ContainerSize.y);
    const Vec3 size = props::ContainerSize;
    for (const float x : {-3.1f, 3.1f})
        addPart(crane.hook, "Container", props::container(Orange).mesh, {x, -size.y, 0})
            .setLocalEuler({0, 90, 0});
    crane.hook.add<BoxCollider>(Vec3{16, size.y, size.x}, -AxisY * (size.y / 2));
    crane.hook.add<AudioSource>(sounds::hydraulics()).loops = true;
    yard.hook = crane.hook;

    const Spot halt = beside(under, {0, 0, 15});
    yard.gateGoal = markGoal(markers::bay(stage.root, halt, {6, 9}), "Pull up before the crane").hide();
    yard.offer = addHint(ui::group(ui::anchored(stage.hud.levelButtons, ui::Bottom), "CraneOffer").hide(),
                         "Start the crane to clear the gate");
    const Object tractor = yard.tractor;
    showWhile(yard.gateGoal, yard.offer,
              [=] { return glm::distance(tractor.position(), halt.position) < 11; });
    yard.craneButton =
        ui::canvasButton(yard.offer, "Crane", "CRANE", {0.35f, 1.3f}, {crane.root, "up"},
                         {.color = ui::Orange, .size = 1.2f, .width = 2.6f, .keys = {Key::Space, Key::E}});
}

/// The arm folds away, out of the driving view, and stops there.
Routine foldAway(LifterArm arm) {
    for (const char* move : {"up", "left"}) arm.root.send(move);
    co_await seconds(6);
    arm.root.send("stop1");
}

Routine craneYard(Story* story, Yard yard) {
    // The arm loads the trailer, while the lorry waits without its controls or the map, even after a pause.
    const auto waiting = [hud = yard.hud] {
        for (const Object part : {hud.driving, hud.tools, hud.map}) part.hide();
    };
    co_await until([magnet = yard.magnet] { return magnet->done(); }, waiting);
    for (const Object part : {yard.levers, yard.magnet->marker}) part.hide();
    story->meanwhile(foldAway(yard.arm));
    co_await during(1.5f, waiting);
    for (const Object part : {yard.loading, yard.view, yard.tally}) part.hide();

    // The lorry backs under the trailer, seen from above as it nears the kingpin, until the coupling takes it
    // and puts out the camera's cue to draw back.
    for (const Object part : {yard.hud.driving, yard.hud.tools, yard.hud.map, yard.backing}) part.show();
    co_await until([longView = yard.longView] { return longView.shown(); },
                   [=] { yard.mirror.setShown(yard.tractor.distanceTo(yard.kingpin) < 24); });

    // Coupled: the lorry stands on its spot, with the coils aboard the towed trailer.
    yard.backing.hide();
    yard.towed.get<AudioSource>().play();
    yard.tractor.place(artic::couplingSpot(TrailerSpot));
    yard.cargo.setParentInPlace(yard.towed.show());
    yard.tractor.get<PlayerSeat>().seat = artic::TowingSeat;
    yard.tractor.send("takeSeat");

    // The coupling lets the lorry go to the gate, where the crane lifts the container clear.
    co_await clicked(yard.craneButton);
    tween::move(yard.hook, {.y = Hoisted, .time = 3.5f, .ease = Ease::InOutSine, .local = true});
    for (const Object done : {yard.gateGoal, yard.offer}) done.hide();
    yard.wayOut.show();
    yard.hook.get<AudioSource>().play();
    co_await seconds(3.5f);
    yard.hook.get<AudioSource>().stop();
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

    Yard yard{.hud = stage.hud};
    yard.tractor = stage.seatPlayer(artic::buildTractor(stage.place, TractorStart), artic::DriverSeat);
    const Object parked = stage.place.addChild("ParkedTrailer").place(TrailerSpot);
    const Model trailer = artic::parkedTrailer();
    addPart(parked, "Model", trailer.mesh)
        .add<BoxCollider>(trailer.boxes.front().size, trailer.boxes.front().centre);
    yard.towed = artic::buildTowedTrailer(stage.place, TrailerSpot, yard.tractor);
    yard.towed.add<AudioSource>(sounds::bump());
    yard.cargo = stage.place.addChild("Cargo").place(TrailerSpot);
    // It would lift the tractor and tear it from its trailer.
    stage.hud.resetButton.hide();
    yard.tractor.add<change>().cam1 = stage.camera;

    addLoading(stage, yard);
    addBacking(stage, yard);
    std::vector<Vec3> way = country.roads.front().points(20);
    way.insert(way.begin(), {country.site.gate.position, country.site.roadEnd.position + AxisZ * 14.0f});
    yard.wayOut = addRunToFinish(stage, Curve{way}, "Haul the coils through the rings");

    const Object fifthWheel =
        addTrigger(yard.tractor, "FifthWheel", "", {flat(artic::FifthWheel)}, {0.8f, 1.5f, 0.6f});
    auto& coupling = fifthWheel.add<jointed>();
    coupling.player = yard.tractor;
    coupling.plane = parked;
    coupling.plan1 = yard.longView;
    coupling.coll = yard.kingpin;
    coupling.cam1 = yard.mirror;
    coupling.indicate = yard.guide;
    coupling.map = stage.hud.map;
    addBlockedGate(stage, country.site.gate, yard);
    coupling.mapioc = yard.gateGoal;
    coupling.brake = coupling.brake1 = stage.spare();

    stage.root.add<Story>([yard](Story* story) { return craneYard(story, yard); });
}

}  // namespace roadshow
