// A relay of checkpoints: by quad round the farm, and on by van through the town's traffic.
#include "core/level/outcome_triggers.h"
#include "core/level/story.h"
#include "platform/physics/body.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/calls.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"

namespace roadshow {

using namespace errands;

namespace {

constexpr Vec3 QuadBay{-2, 0, -128}, VanBay{2, 0, -134};

/// Returns the bay in which the quad's leg ends.
Object addFarmLeg(const Stage& stage) {
    const Object bay = addBay(stage.root, "5complete", "MissionCollider", onFarm(QuadBay.x, QuadBay.z, 180),
                              "Pull up behind the van in the lane");
    addCheckpoints(stage, stage.root,
                   {onFarm(2, 2, -45), onFarm(-2, 83, -45), onFarm(-79, 79, -135), onFarm(-85, 0, 180),
                    onFarm(-79, -79, 135), onFarm(-2, -87, 135)},
                   bay);
    for (const Vec2 place :
         {Vec2{-30, 88}, {-55, 78}, {-88, 45}, {-79, 25}, {-87, -30}, {-50, -86}, {-28, -81}})
        put(stage.place, props::hayBale(), onFarm(place.x, place.y, place.x * 9));
    addCoins(stage.root, onFarm(0, 20).position, onFarm(0, 65).position, 5);
    addCoins(stage.root, onFarm(-83, -15).position, onFarm(-82, -60).position, 5);
    return bay;
}

/// What the relay's story works with.
struct Relay {
    Ref<GameWin> ride;
    Hud hud;
    Object townLeg;     ///< Comes out as the checkpoint mission hands over to the van.
    Object waitingVan;  ///< Stands in the lane until then.
    Object finish, confetti;
    platform::Message win;
};

Routine farmToTown(Relay relay) {
    // The quad's leg ends in the bay behind the van, where the mission hands over under a fade.
    co_await until([ride = relay.ride] { return ride->handedOn(); });
    resumeDriving(relay.hud);
    relay.townLeg.show();
    relay.waitingVan.hide();

    // The van's leg goes through the town's checkpoints to the market.
    co_await touched(relay.finish, "Player");
    relay.win.send();
    relay.confetti.show();
}

/// The van's leg, all under `leg`, to the bay at the market.
Relay addTownLeg(const Stage& stage, Object leg, const Town& town, const Spot& market) {
    const Object finish = addBay(leg, "Finish", {}, market, "Finish in the bay at the market");
    const Object confetti = effects::confetti(stage.root, market.position + AxisY * 3.0f, 2).hide();
    const Relay relay{.townLeg = leg, .finish = finish, .confetti = confetti, .win = addWinSwitch(stage)};

    std::vector<Spot> arches;
    for (const auto& [from, to] : {std::pair<Cell, Cell>{{1, 3}, {1, 2}},
                                   {{0, 2}, {0, 1}},
                                   {{1, 1}, {2, 1}},
                                   {{2, 2}, {3, 2}},
                                   {{3, 1}, {3, 0}}}) {
        arches.push_back(beside(town.lane(from, to), AxisX * -Town::LaneOffset));
        addCoins(leg, town.lane(from, to, 0.58f).position, town.lane(from, to, 0.8f).position, 3);
    }
    addCheckpoints(stage, leg, arches, finish);
    return relay;
}

}  // namespace

void buildRelay(Stage& stage) {
    const Countryside land{stage};
    stage.brief("Pass every checkpoint: by quad on the farm, then by van in town.");
    const Object quad = addQuad(stage, onFarm(60, 0, -90));

    const Spot vanBay = onFarm(VanBay.x, VanBay.z, 180), market = land.town.kerbside({2, 0}, {1, 0});
    const GameWin::Pose handOver = GameWin::machinePose(stage.level);
    const Object van =
        buildVehicle(VehicleKind::Van, addFrame(vanBay, handOver.position, handOver.euler), vanBay).hide();
    stage.seatPlayer(van, TruckSeat);
    warnOfTraffic(stage, {van}, van.add<gameoverTrigger>());
    addTraffic(stage.place, land.town, {van}, {.cars = 16, .parked = 10, .keepClear = {market.position}});
    addPerson(stage.place, beside(vanBay, {-2.6f, 0, -2}, 150), {1, Outfit::Worker}, Stance::Wave);

    const Object waitingVan = put(stage.place, {vehicleMesh(VehicleKind::Van), Solid::Box}, vanBay);
    Relay story = addTownLeg(stage, stage.root.addChild("TownLeg").hide(), land.town, market);
    story.waitingVan = waitingVan;

    GameWin& ride = addCheckpointMission(stage, quad);
    ride.stops[1] = addFarmLeg(stage);
    ride.chart[GameWin::Machine] = van;
    story.ride = ride;
    story.hud = stage.hud;
    stage.root.add<Story>([story](Story*) { return farmToTown(story); });
}

}  // namespace roadshow
