// The errands with the cart in tow, between the farm and the town.
#include "core/level/outcome_triggers.h"
#include "missions/fruit_round.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/levels/errands/calls.h"
#include "scenes/levels/errands/countryside.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/levels/levels.h"
#include "scenes/places/traffic.h"

namespace roadshow {

using namespace errands;

namespace {

/// A point of the round: the way there, and what happens on arrival.
struct Point {
    // `addRound` wires the bays of the later points but not the first one's, so whoever builds
    // that point must bring its bay out.
    Object bay;
    Loading loading;
};

/// Wires the level's points, in order. Each but the first opens when the one before is done.
void addRound(const Stage& stage, const Rig& rig, const std::vector<Point>& points) {
    auto& mission = rig.vehicle.add<collectfruits>();
    mission.controls = stage.drivingControls({stage.hud.tools, stage.hud.map});
    mission.cart = rig.cart;
    mission.points = stage.spares(collectfruits::PointCount);
    // The level's steps name the mission slots that they use; the other slots keep their spares.
    // There must be a point for each step, since `at` throws on a list that is too short.
    const auto round = collectfruits::roundOf(stage.level);
    for (std::size_t index = 0; index < round.size(); ++index) {
        mission.points[round[index].scene] = addLoadingScene(stage, rig, points.at(index).loading);
        // `shown` names the slot of the bay that this step opens, and the next point's bay goes
        // there. The last step opens nothing, which also keeps `index + 1` inside the list.
        if (!round[index].last()) mission.points[round[index].shown.front()] = points.at(index + 1).bay;
    }
}

void addStreetCoins(const Stage& stage, const Town& town,
                    std::initializer_list<std::pair<Cell, Cell>> streets) {
    // From 0.3 to 0.7 of the way, so the junctions at both ends stay free.
    for (const auto& [from, to] : streets)
        addCoins(stage.root, town.lane(from, to, 0.3f).position, town.lane(from, to, 0.7f).position, 4);
}

}  // namespace

void buildAppleRun(Stage& stage) {
    const Countryside land{stage};
    addFirstLevelArrows(stage, "Collider2", onFarm(81, 3, 235), "arrow2", 99);
    const Spot orchard = onFarm(50, 1, -90), market = land.town.kerbside({2, 1}, {2, 0});
    const Rig rig = addQuadAndCart(stage, onFarm(85, 58, 180));
    // The same crates serve both stops: they go on in the orchard's scene and come off in the
    // market's.
    const Objects apples = addCargo(rig.cart, CartBed, appleCrate());
    addTraffic(stage.place, land.town, {rig.vehicle, rig.cart},
               {.cars = 9, .parked = 9, .keepClear = {market.position}});
    typeBriefing(stage, "Load the apples at the orchard and deliver them to the market in town.");

    // The two bays share the name of the guide arrow's target, after the pilot that leads to them.
    const Object pickUp =
        addBay(stage.root, "Collider2", {}, orchard, "Pull into the bay at the orchard to load").show();
    const Object dropOff = addBay(stage.root, "Collider2", "Point", market, "Take the apples to the market");
    const Loading picking{orchard, apples, false, "In go the apples!", Outfit::Farmer};
    const Call orchardCall{.hud = stage.hud,
                           .rig = rig,
                           .bay = pickUp,
                           .scene = addLoadingScene(stage, rig, picking),
                           .next = dropOff};
    // The round's mission sees the market through.
    stage.root.add<Story>([orchardCall](Story*) { return callAt(orchardCall); });
    // The one point here is the first, so its scene is wired but not its bay; `dropOff` is opened
    // by the orchard's call.
    addRound(stage, rig,
             {{dropOff,
               {.bay = market,
                .goods = apples,
                .unloads = true,
                .caption = "Fresh from the farm!",
                .kerb = Town::KerbHeight}}});
    put(stage.place, props::billboard("FRUIT MARKET", palette::Red, {4.6f, 1.3f}),
        beside(market, {7.5f, 0, -0.6f}, -75));

    addSignpost(stage.place, onFarm(84, -6).position, stage.place.addChild("Orchard").place(orchard));
    addCoins(stage.root, onFarm(85, 42).position, onFarm(85, 16).position, 4);
    addCoins(stage.root, onFarm(0, -20).position, onFarm(0, -150).position, 10);
    // These follow the way in from the lane by (1,3), (1,2), (2,2) and (2,1); the market is on the
    // next street, toward (2,0).
    addStreetCoins(stage, land.town, {{{1, 3}, {1, 2}}, {{1, 2}, {2, 2}}, {{2, 2}, {2, 1}}});
}

void buildBucketRound(Stage& stage) {
    const Countryside land{stage};
    const Town& town = land.town;
    const Rig rig = addQuadAndCart(stage, town.kerbside({0, 0}, {1, 0}));
    const Objects buckets = addCargo(rig.cart, CartBed, emptyBuckets());
    stage.setWeather(Weather::Clear);
    typeBriefing(stage, "Collect the empty buckets from three points in town and take them to the farm.");

    std::vector<Point> points;
    TrafficPlan traffic{.cars = 14, .speed = 28, .parked = 10};
    for (const Spot& kerb :
         {town.kerbside({2, 0}, {2, 1}), town.kerbside({3, 2}, {2, 2}), town.kerbside({1, 1}, {0, 1})}) {
        // Two buckets per stop: with 0, 1 and 2 points made so far, the pairs start at 0, 2 and 4.
        // The cargo must hold at least six.
        const auto first = buckets.begin() + 2 * std::ssize(points);
        const std::string hint = formatted("Pull into the bay for the buckets: {} of 3", points.size() + 1);
        // The list is still empty while the first bay is being made, so just that one starts out
        // shown.
        points.push_back({addBay(stage.root, "Buckets", "Point", kerb, hint).setShown(points.empty()),
                          {.bay = kerb,
                           .goods = Objects(first, first + 2),
                           .caption = "Empties for the farm!",
                           .kerb = Town::KerbHeight}});
        traffic.keepClear.push_back(kerb.position);
    }
    const Spot yard = onFarm(0, 0, -45);
    // Pushed last, so that the third kerb opens it. All the buckets come off here.
    points.push_back({addBay(stage.root, "Farmyard", "Point", yard, "Take the buckets to the farm"),
                      {yard, buckets, true, "Just in time for the harvest!", Outfit::Farmer}});
    // Nearer than the yard from anywhere in town, this draws the guide arrow to the lane first.
    const Object laneMouth = markGoal(addTrigger(points.back().bay, "Lane", {}, {}, {40, 4, 4})
                                          .place({Countryside::LaneEnd + AxisZ * 14.0f}));
    whenTouched(laneMouth, "Player", [=] { laneMouth.hide(); });
    addRound(stage, rig, points);
    // Waits until here because the loop above adds the kerbs to `keepClear`.
    addTraffic(stage.place, town, {rig.vehicle, rig.cart}, traffic);

    auto& crashes = rig.vehicle.add<gameover>();
    const Hud& hud = stage.hud;
    // `warnOfTraffic` gets this same component as its rule, so that it can be switched off during
    // the grace, and the sign that comes back becomes the last of these controls.
    crashes.controls = stage.drivingControls({hud.tools, hud.map, hud.coins, hud.guidance, stage.spare(),
                                              stage.spare(), warnOfTraffic(stage, rig, crashes)});

    addSignpost(stage.place, Countryside::LaneEnd + Vec3{-6, 0, 13},
                stage.place.addChild("Yard").place(yard));
    addStreetCoins(stage, town,
                   {{{1, 0}, {2, 0}},
                    {{2, 1}, {3, 1}},
                    {{3, 1}, {3, 2}},
                    {{2, 2}, {1, 2}},
                    {{0, 1}, {0, 2}},
                    {{1, 2}, {1, 3}}});
    addCoins(stage.root, onFarm(0, -150).position, onFarm(0, -30).position, 8);
}

}  // namespace roadshow
