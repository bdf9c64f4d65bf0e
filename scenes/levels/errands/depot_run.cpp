// Round the farm's checkpoints to the depot, where the lifter has two pallets to move.
#include "core/controls/machines.h"
#include "core/level/story.h"
#include "missions/lifter_cargo.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/calls.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/levels/levels.h"
#include "scenes/places/worksite.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/forklift.h"

namespace roadshow {

using namespace errands;

namespace {

constexpr Spot Depot{{0, 0, -260}, 180};
constexpr float ForkReach = 2;  ///< From the middle of the tines to that of a bay in which they can work.

/// A spot given from the middle of the depot, as seen from its gate.
Spot inDepot(float x, float z, float turn = 0) {
    return beside(Depot, {x, 0, z}, turn);
}

void addLand(const Stage& stage) {
    addTerrain(stage.place, {.size = {250, 460}, .origin = AxisZ * -108.0f, .cell = 20});
    addWorkingFarm(stage, Vec3{0});
    const Worksite site =
        addWorksite(stage.place.addChild("Depot").place(Depot), {.name = "FRUIT DEPOT", .landscape = false});
    stage.addWays(site.strokes);
    addLane(stage, site.roadEnd.position + AxisZ * 12.0f, AxisZ * (-Farm::Size.y / 2));
    const std::vector<Clearing> clear{{{Vec3{0}, Depot.position}, 19}, {{inDepot(0, 8).position}, 70}};
    scatter(stage.place, {nature::woodland(), 80, {0, -230}, {245, 210}, clear});
    scatter(stage.place, {nature::meadow(), 120, {0, -170}, {160, 90}, clear});
}

/// Stacked wide and high enough to show past the lifter's mast.
Object addPallet(Object parent) {
    return addPart(
        parent, "Pallet", cached([] {
            MeshBuilder mesh;
            mesh.at({}, {}, {1.5f, 1, 1}).append(props::pallet().mesh);
            for (const float y : {0.16f, 0.66f, 1.16f})
                for (const Vec2 place : {Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
                    mesh.at({0.52f * place.x, y, 0.35f * place.y}).append(props::fruitCrate().mesh);
            return mesh.build();
        }));
}

Object addStandingPallet(const Stage& stage, const Spot& spot) {
    const Object pallet = addPallet(stage.place).place(spot);
    pallet.add<BoxCollider>(Vec3{2, 1.3f, 1.3f}, AxisY * 0.65f);
    return pallet;
}

/// One job for the fork: where, and with which button.
struct Job {
    const char* tag{};
    Spot spot;
    const char* hint{};
    bool raises{};
};

/// The bay of a job, hidden until it is the one to do. The button is out only where it does the job: raising
/// the fork in any other trigger would skip a stage.
Object addJob(const Stage& stage, Object jobs, const Forklift& lifter, const Job& job) {
    const Object bay = addTrigger(jobs, "CargoBay", job.tag, job.spot, {7, 3, 7}).hide();
    markers::stopZone(bay, Vec3{0}, ForkReach + 0.3f, job.raises ? palette::Yellow : palette::Green);
    markGoal(bay, job.hint);

    const Object holder =
        ui::group(ui::anchored(stage.hud.levelButtons, ui::BottomRight), "Fork", {-3.6f, 4}).hide();
    ui::holdButton(holder, job.raises ? "RaiseBtn" : "LowerBtn", job.raises ? ui::Icon::Up : ui::Icon::Down,
                   Vec2{0}, {.target = lifter.vehicle, .up = "up2", .down = job.raises ? "up" : "down"},
                   {.color = ui::Orange, .size = 1.9f, .keys = {Key::Space}});
    ui::title(holder, job.raises ? "LIFT" : "LOWER", {0, 1.3f}, 0.5f);
    addHint(holder, job.raises ? "Press LIFT" : "Stop and press LOWER");
    showWhile(stage.root, holder,
              [bay, tray = lifter.tray] { return bay.active() && tray.distanceTo(bay) < ForkReach; });
    return bay;
}

/// What the depot's story works with.
struct DepotWork {
    Ref<GameWin> ride;
    Hud hud;
    Object work;  ///< Comes out as the mission hands over to the lifter.
    Object lifter;
    Object waitingLifter, camera;
    Object fork, tray;
    Object first, delivered, second;  ///< Pallets, as the lifter's mission shows them.
    Object firstBay, vanBay, secondBay, store;
};

/// The load rides as high as the fork sinks in the half second that setting it down takes.
Routine hoist(Object fork) {
    co_await seconds(0.15f);
    tween::resume(fork);
    tween::move(fork,
                {.y = liftercontroller::Lowered + liftercontroller::Speed / 2, .time = 0.6f, .local = true});
}

Routine depotRun(Story* story, DepotWork depot) {
    // The quad's ride ends at the depot, where the mission hands over to the lifter.
    co_await until([ride = depot.ride] { return ride->handedOn(); });
    resumeDriving(depot.hud);
    depot.work.show();
    depot.waitingLifter.hide();
    Forklift::lookPastRoof(depot.camera);

    // The first pallet onto the fork...
    depot.firstBay.show();
    co_await until([first = depot.first] { return !first.shown(); });
    depot.firstBay.hide();
    story->meanwhile(hoist(depot.fork));

    // ...and into the van.
    depot.vanBay.show();
    co_await until([delivered = depot.delivered] { return delivered.shown(); });
    depot.vanBay.hide();
    depot.delivered.place({flat(depot.tray.position()), depot.tray.yaw()});

    // The second pallet goes to the warehouse, where the mission ends the level.
    depot.secondBay.show();
    co_await until([second = depot.second] { return !second.shown(); });
    depot.secondBay.hide();
    depot.store.show();
    story->meanwhile(hoist(depot.fork));
}

/// The lifter and its work, which appear together.
DepotWork addLifter(Stage& stage, const Spot& parked, Object jobs) {
    const Forklift lifter = buildForklift(addHandBackFrame(0), parked);
    stage.seatPlayer(lifter.vehicle.hide(), Forklift::DriverSeat);
    addCheckpointMission(stage, lifter.vehicle).man =
        addPerson(stage.place, inDepot(23, -9, -60), {2, Outfit::Worker}, Stance::Wave).hide();

    const Spot firstStack = inDepot(-20, 14), van = inDepot(19, -12, 180), secondStack = inDepot(-16, -20);
    DepotWork depot{.work = jobs,
                    .lifter = lifter.vehicle,
                    .camera = stage.camera,
                    .fork = lifter.fork,
                    .tray = lifter.tray};
    depot.first = addStandingPallet(stage, firstStack);
    depot.second = addStandingPallet(stage, secondStack);
    depot.delivered = addStandingPallet(stage, van).hide();
    const Object carried = addPallet(lifter.tray).hide();
    auto& cargo = lifter.vehicle.add<load>();
    cargo.loads = {depot.first, carried, depot.delivered, depot.second};
    cargo.up1 = lifter.fork;
    put(stage.place, {vehicleMesh(VehicleKind::Van), Solid::Box}, beside(van, {0, 0, 8}));

    depot.firstBay = addJob(stage, jobs, lifter, {"up", firstStack, "Drive the fork under the pallet", true});
    depot.vanBay = addJob(stage, jobs, lifter, {"down", van, "Carry the pallet to the van", false});
    depot.secondBay =
        addJob(stage, jobs, lifter, {"up1", secondStack, "Back away, and fetch the second pallet", true});
    depot.store =
        addBay(jobs, "31complete", "MissionCollider", inDepot(14.5f, 30), "Take this one to the warehouse");
    return depot;
}

}  // namespace

void buildDepotRun(Stage& stage) {
    addLand(stage);
    stage.brief("Ride through the checkpoints to the depot, then move two pallets with the lifter.");
    stage.dialogs.keys->text = "Keys: arrows or WASD drive, Space works the fork";
    const Object quad = addQuad(stage, {{0, 0, 30}});

    const Spot quadBay = inDepot(0, -24), parked = inDepot(5.5f, -20, -20);
    const Object arrival =
        addBay(stage.root, "3complete", "MissionCollider", quadBay, "Pull up beside the lifter in the depot");
    addCheckpoints(
        stage, stage.root,
        {{{2, 0, 83}, 45}, {{79, 0, 79}, 135}, {{83, 0, 2}, 225}, {{2, 0, -2}, 225}, {{0, 0, -150}, 180}},
        arrival);
    addCoins(stage.root, {20, 0, 85}, {60, 0, 85}, 4);
    addCoins(stage.root, {85, 0, 60}, {85, 0, 20}, 4);
    addCoins(stage.root, {65, 0, 0}, {25, 0, 0}, 4);
    addCoins(stage.root, {0, 0, -30}, {0, 0, -200}, 10);

    const Object waitingLifter = buildForklift(stage.place, parked).vehicle;
    waitingLifter.get<Body>().freeze();
    const Object work = stage.root.addChild("DepotWork").hide();
    buildVehicleModel(VehicleKind::Quad, work).place(quadBay);

    GameWin& ride = addCheckpointMission(stage, quad);
    ride.stops[1] = arrival;
    DepotWork depot = addLifter(stage, parked, work);
    depot.ride = ride;
    depot.hud = stage.hud;
    depot.waitingLifter = waitingLifter;
    ride.chart[GameWin::Lifter] = depot.lifter;
    stage.root.add<Story>([depot](Story* story) { return depotRun(story, depot); });
}

}  // namespace roadshow
