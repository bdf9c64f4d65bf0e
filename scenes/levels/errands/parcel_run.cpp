// A pickup on a hill road: two collections, a delivery to the fete, and a dash for the finish line.
#include "core/hud/arrows.h"
#include "core/level/story.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/props.h"
#include "scenes/kit/roadside.h"
#include "scenes/kit/surfaces.h"
#include "scenes/levels/errands/calls.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/levels/errands/parcel_road.h"
#include "scenes/levels/levels.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

using namespace errands;

// Points are x, height, z. The level stretches are runs of equal height: 10 about the hamlet at
// 310, 12 about 700, 7 about 1060 and 8 at the finish. Everything along the road is placed by its
// distance from the start, so moving a point shifts what comes after it against `Hamlets`,
// `Finish` and `Roadworks`, which then have to be checked again.
Curve errands::parcelRoad() {
    return Curve{{{0, 4, -60},    {0, 4, 20},     {25, 8, 100},   {85, 10, 150},  {110, 10, 220},
                  {95, 10, 290},  {35, 15, 335},  {-40, 19, 350}, {-95, 15, 405}, {-95, 12, 480},
                  {-55, 12, 545}, {5, 12, 590},   {80, 8, 610},   {140, 5, 660},  {150, 7, 735},
                  {115, 7, 805},  {60, 7, 860},   {0, 11, 910},   {-15, 15, 985}, {25, 13, 1050},
                  {90, 9, 1095},  {125, 8, 1165}, {130, 8, 1245}, {130, 8, 1325}}};
}

namespace {

constexpr float Start = 40, Finish = 1680;
constexpr std::array Hamlets{310.0f, 700.0f, 1060.0f};
enum Hamlet { ToyShop, Bakery, Fete };  ///< Slots of `Hamlets`.
/// This level's slots of the mission's `stops`.
enum Stop { FinishShow = 0, FeteScene = 8, LastLeg = 19 };
constexpr Vec3 PickupBed{0, 1.04f, -1.45f};
constexpr float AtBlack = 0.15f;  ///< From the start of the mission's fade.
constexpr std::array Sides{-1.0f, 1.0f};

/// How near a distance along the road is to anywhere that is built on.
float gapToHouses(float distance) {
    // At 400, for example, the nearest is the hamlet at 310, so the gap is 90.
    float gap = std::min(std::abs(distance - Start), std::abs(distance - Finish));
    for (const float hamlet : Hamlets) gap = std::min(gap, std::abs(distance - hamlet));
    return gap;
}

float levelledForHouses(const GroundPoint& point) {
    // 0 is level ground just under the road, 1 the natural hills. The larger of the two ramps
    // wins, so ground is levelled just where it is near houses along the road and near the road as
    // well. A gap of 70 along it gives 0.5, halfway between the two heights, for a point within 35
    // of the road.
    const float wild = std::max(glm::smoothstep(50.0f, 90.0f, gapToHouses(point.distance)),
                                glm::smoothstep(35.0f, 70.0f, point.gap));
    return std::lerp(point.roadHeight - Road::Embankment, point.position.y, wild);
}

void addHamlet(Object parent, const Roadside& land, float distance, const std::string& shop, Dice& dice) {
    put(parent, buildings::shop(dice.below(99), shop), land.beside(distance, 19));
    // x runs along the road and the sign of y picks the side. With the offsets below, trees stand
    // at most 39 along and 27.3 aside, within the ground that `levelledForHouses` levels fully.
    for (const Vec2 plot : {Vec2{-22, 20}, {22, 21}, {-28, -20}, {-4, -21}, {22, -20}}) {
        put(parent, buildings::house(dice.below(99)), land.beside(distance + plot.x, plot.y));
        put(parent, nature::flowers(dice.below(9)), land.beside(distance + plot.x + 3, plot.y * 0.7f));
        put(parent, nature::autumnTree(dice.below(9)), land.beside(distance + plot.x - 11, plot.y * 1.3f));
    }
}

void addCrowd(Object parent, const Roadside& land, float distance, Dice& dice) {
    for (const float along : {-36.0f, -18.0f, 0.0f}) {
        const Vec3 left = land.beside(distance + along, -12).position,
                   right = land.beside(distance + along, 12).position;
        for (const Vec3 foot : {left, right}) props::addFlag(parent, foot, dice.pick(palette::Paints));
        props::addBunting(parent, left + AxisY * 6.6f, right + AxisY * 6.6f);
        for (const float side : Sides)
            for (const float apart : {3.0f, 5.5f})
                addPerson(parent, land.beside(distance + along + apart, side * 12.5f), {dice.below(16)},
                          Stance::Cheer);
    }
}

void addCountry(Object parent, const Road& road, const Roadside& land, Dice& dice) {
    const auto woods = nature::woodland(), meadow = nature::meadow();
    for (float distance = 0; distance < road.curve().length(); distance += 1.6f) {
        // The noise changes slowly with distance, so woods and open meadow follow each other in
        // long stretches.
        const bool tree = dice.chance(0.25f + 0.6f * noise({distance / 110, 0}));
        const Vec3 foot = land.beside(distance, dice.pick(Sides) * dice.real(13, tree ? 55 : 24)).position;
        // The road winds, so a spot up to 55 aside of one stretch may lie on another; hence the
        // second test.
        if (gapToHouses(distance) > 45 && land.clearOfRoad(foot, 2))
            put(parent, dice.pick(tree ? woods : meadow), {foot - AxisY * 0.15f, dice.real(0, 360)},
                dice.real(1, 1.5f));
    }
    // All three are more than 90 from the nearest houses, where the ground has its natural height.
    for (const float distance : {215.0f, 590.0f, 1400.0f})
        buildings::addWindmill(parent, beside(land.beside(distance, -30), AxisY * -0.8f, 50));
}

void addRoadworks(const Stage& stage, const Curve& route) {
    float side = 1;
    // The side flips with each entry, so putting one in or taking one out of `Roadworks` also
    // moves all later ones to the other lane.
    for (const float distance : Roadworks) {
        for (const float offset : {2.0f, 5.0f})
            put(stage.place, props::roadblock(), route.spot(distance, side * offset));
        // The cones lead inward to the barrier: the farthest, 15 m before it, is 5.5 aside, and
        // the nearest, 3 m before it, is 1.
        for (const float cone : {0.0f, 1.0f, 2.0f, 3.0f})
            put(stage.place, props::cone(), route.spot(distance - 3 - 4 * cone, side * (1 + 1.5f * cone)),
                1.3f);
        put(stage.place, bystander({static_cast<int>(distance), Outfit::Worker}, Stance::Wave),
            beside(route.spot(distance + 2, side * 4), {}, 180));
        addCoins(stage.root, route.point(distance - 6, -side * ParcelLane),
                 route.point(distance + 6, -side * ParcelLane), 3);
        side = -side;
    }
}

/// The show beyond the line, seen by a camera that keeps to the truck.
Object addCelebration(const Stage& stage, const Curve& route, Object truck) {
    // Starts hidden with sound, camera, fireworks and confetti all below it, so showing this one
    // object brings on the whole show.
    const Object show = stage.root.addChild("Celebration").hide();
    addHint(show, "Every prize delivered!").add<AudioSource>(sounds::firework());
    // The camera stays 31 beyond the line and turns to a point 3 above the truck, which moves with
    // the truck as its child.
    addShot(show, route.point(Finish + 31, 5.5f) + AxisY * 2.4f, route.point(Finish), 46)
        .add<ArrowLookAt>()
        .point = truck.addChild("Focus", AxisY * 3.0f);
    effects::fireworks(show, route.point(Finish - 35));
    for (const float along : {10.0f, 25.0f})
        effects::confetti(show, route.point(Finish + along) + AxisY * 4.0f, 3);
    return show;
}

Spot bayAt(const Curve& route, Hamlet hamlet) {
    // The bay, its scene and the place where the truck is set at the fete all come from here, so
    // they agree.
    return route.spot(Hamlets.at(hamlet), 1.4f);
}

Object addPrizeScene(const Stage& stage, const Curve& route, Hamlet hamlet, Object truck, Objects prizes,
                     const char* caption) {
    // The fete is the one stop where the goods come off; at the others they go on.
    return addLoadingScene(stage, {truck},
                           {.bay = bayAt(route, hamlet),
                            .goods = std::move(prizes),
                            .unloads = hamlet == Fete,
                            .caption = caption,
                            .bedBehind = -PickupBed.z,
                            .camera = {-2.8f, 4.2f, -7.2f}});
}

/// What the run's story works with: the three checkpoints, the stand-in that is unloaded at the fete, and
/// the mission that hands the truck back after it.
struct Calls {
    Call toyShop, bakery;
    Object fete;
    Spot feteBay;
    Object truck;
    Objects prizes;
    Object unloading;  ///< The fete's scene, for which the mission takes the truck out of sight.
    Ref<GameWin> run;
    Hud hud;
};

Calls addCalls(const Stage& stage, const Curve& route, Object truck) {
    const auto checkpoint = [&](Hamlet hamlet, const char* name, const char* hint) {
        return addBay(stage.root, name, "MissionCollider", bayAt(route, hamlet), hint);
    };
    const Object toyShop = checkpoint(ToyShop, "Collider1", "Pull into the bay at the toy shop").show();
    const Object bakery = checkpoint(Bakery, "Collider8", "Pull into the bay at the bakery");
    const Object fete = checkpoint(Fete, "8complete", "Take the prizes to the fete");

    const Objects prizes = addCargo(truck, PickupBed, parcel());
    // The first four parcels are the toys and the rest the cakes, so the cargo must hold at least
    // four.
    const Objects toys(prizes.begin(), prizes.begin() + 4), cakes(prizes.begin() + 4, prizes.end());
    const Call toyCall{.hud = stage.hud,
                       .rig = {truck},
                       .bay = toyShop,
                       .scene = addPrizeScene(stage, route, ToyShop, truck, toys, "Toys for the raffle!"),
                       .next = bakery,
                       .delay = AtBlack};
    const Call bakeryCall{
        .hud = stage.hud,
        .rig = {truck},
        .bay = bakery,
        .scene = addPrizeScene(stage, route, Bakery, truck, cakes, "Careful with the cakes!"),
        .next = fete,
        .delay = AtBlack};

    const Object standIn = buildVehicleProp(VehicleKind::Pickup, stage.root);
    // The double has a load of its own, as the player's parcels are hidden by the time it is
    // unloaded.
    const Object unloading = addPrizeScene(stage, route, Fete, standIn,
                                           addCargo(standIn, PickupBed, parcel()), "Let the fete begin!");
    standIn.setParent(unloading);
    return {toyCall, bakeryCall, fete, bayAt(route, Fete), truck, prizes, unloading};
}

// `calls` is taken by value, so the coroutine holds its own copy across the waits.
Routine parcelRun(Calls calls) {
    co_await callAt(calls.toyShop);
    co_await callAt(calls.bakery);

    // At the fete the mission fades out, and by black the truck stands in the bay, empty, while a double of
    // it is unloaded. The mission then hands the truck back for the last leg, and sees it through.
    co_await touched(calls.fete, "Player");
    calls.fete.hide();
    // Without this wait the player would see the parcels vanish and the truck jump into the bay.
    co_await seconds(AtBlack);
    for (const Object prize : calls.prizes) prize.hide();
    calls.truck.place(calls.feteBay).send("animation");
    // Giving the controls back has to wait for this, or they would come out over the fete's scene.
    co_await until([run = calls.run] { return run->handedOn(); });
    resumeDriving(calls.hud);
}

}  // namespace

void buildParcelRun(Stage& stage) {
    const Road road{stage.place, parcelRoad(), {.barriers = false}};
    const Roadside land{road, {.hills = 26, .roam = 40, .reshape = levelledForHouses}};
    const Curve& route = road.curve();
    // One set of dice goes through all the scenery, so the order of these calls and the rolls
    // inside them decide how the later ones look; one more roll in `addCountry` could change the
    // hamlets.
    Dice dice(8);
    addCountry(stage.place, road, land, dice);
    addRoadworks(stage, route);
    addHamlet(stage.place, land, Start, "GARAGE", dice);
    addHamlet(stage.place, land, Hamlets[ToyShop], "TOYS", dice);
    addHamlet(stage.place, land, Hamlets[Bakery], "BAKERY", dice);
    addHamlet(stage.place, land, Hamlets[Fete], "VILLAGE FETE", dice);
    for (const float distance : {Hamlets[Fete] + 22, Finish - 4}) addCrowd(stage.place, land, distance, dice);
    put(stage.place, props::gantry("FINISH", 15), route.spot(Finish));
    addCoins(stage.root, route.point(Finish - 70), route.point(Finish - 15), 8);
    stage.addWays({road.mapStroke()});
    road.leadAlong();
    stage.setWeather(Weather::Clear);
    stage.brief(
        "Collect the prizes at two checkpoints, drop them at the fete, and dash for the finish line.");

    const Object frame = addHandBackFrame(bayAt(route, Fete).position.y);
    const Object truck = buildVehicle(VehicleKind::Pickup, frame, route.spot(Start, ParcelLane));
    stage.seatPlayer(truck.setName("Model_Truck"), TruckSeat);
    const Object line =
        addTrigger(stage.root, "Finish Line", "MissionCollider", route.spot(Finish), {22, 6, 2});

    // Comes before the stops are set below, since it fills the whole list with spares.
    GameWin& run = addCheckpointMission(stage, truck);
    Calls calls = addCalls(stage, route, truck);
    calls.run = run;
    calls.hud = stage.hud;
    run.stops[FeteScene] = calls.unloading;
    run.stops[LastLeg] = markGoal(line.hide(), "Now dash for the finish line!");
    run.stops[FinishShow] = addCelebration(stage, route, truck);
    // The closure copies `calls`, which is why `run` and `hud` are filled in first.
    stage.root.add<Story>([calls](Story*) { return parcelRun(calls); });
}

}  // namespace roadshow
