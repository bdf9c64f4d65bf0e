// The amphibious car's run round a lagoon, over its islands and the water between them.
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/places/sea.h"
#include "scenes/sounds/sounds.h"
#include "scenes/vehicles/amphibian.h"

namespace roadshow {

namespace {

using namespace palette;

// Builds a level in which a car drives and floats round four islands, taking 18 coins in a set
// order before the finish appears. buildCoinRun makes the terrain and the tour curve first,
// because the helpers place houses, tracks, trees and coins by distance along that curve and read
// heights back from that terrain. Invisible boxes carry the car over the water and tell water from
// land. The coins share one counter, which arms the next coin, feeds the tally and reveals the
// finish.
constexpr Vec2 Lagoon{400, 400};
constexpr float Seabed = -3, Plateau = 2.2f;
constexpr int CoinCount = 18;

struct Isle {
    Vec3 centre;
    float radius;  ///< Of its shore, roughly.
};
// The names index Isles, so both lists must keep the same order.
enum IsleName { Village, Grove, Light, Sandbank };
constexpr Isle Isles[] = {{{-75, 0, -110}, 66}, {{-105, 0, 85}, 50}, {{75, 0, 110}, 52}, {{115, 0, -60}, 36}};

// Both ends lie on the first isle, about 33 apart. The points have no height of their own; users
// look it up in the terrain or add it.
Curve tourOfTheLagoon() {
    return Curve{{{-80, 0, -130},
                  {-84, 0, -85},
                  {-105, 0, -30},
                  {-92, 0, 20},
                  {-112, 0, 70},
                  {-80, 0, 112},
                  {-25, 0, 100},
                  {20, 0, 122},
                  {70, 0, 108},
                  {98, 0, 60},
                  {92, 0, 5},
                  {118, 0, -50},
                  {92, 0, -100},
                  {40, 0, -104},
                  {-5, 0, -128},
                  {-48, 0, -122}}};
}

float heightOfLagoon(Vec2 point) {
    // How far inland the point is: positive on an isle, 0 at its rough shore, negative at sea. The
    // start value is low enough for an isle to replace it.
    float inland = -1000;
    for (const Isle& isle : Isles)
        inland = std::max(inland, isle.radius - glm::distance(point, Vec2{isle.centre.x, isle.centre.z}));
    inland += 10 * noise(point / 35.0f) - 5;
    // Leaving the noise aside, 10 inland gives 1.2, the Plateau is reached about 18 inland and the
    // Seabed 25 out from the shore. Height 0 is the water level passed to addTerrain.
    return std::clamp(inland * 0.12f, Seabed, Plateau);
}

/// The car's hull touches the first trigger while it is afloat, and the second once it has climbed out.
void addWaterline(Object place) {
    const auto layer = [&](const char* name, float bottom, float top) -> BoxCollider& {
        return place.addChild(name).add<BoxCollider>(Vec3{Lagoon.x + 20, top - bottom, Lagoon.y + 20},
                                                     AxisY * (top + bottom) / 2.0f);
    };
    // The solid floor ends one draught below the water level, so a car resting on it sits as deep
    // as if it floated. Where the ground rises higher, the terrain carries the car instead.
    layer("Floor", Seabed, -AmphibianDraught).self().setLayer(Layer::Ground);
    auto& water = layer("Water", Seabed, -0.05f);
    water.setTrigger(true);
    water.self().setTag("water");
    // With the hull's base at height h and its roof at h + AmphibianSize.y, this box is reached
    // once h passes 0.05, and the water box while h is below -0.05. In between neither is touched,
    // so the two never hold at once.
    layer("Land", AmphibianSize.y + 0.05f, 40).setTrigger(true);
}

void addVillage(const Terrain& land, const Curve& tour) {
    // Keeps the yaw but reads the height afresh, which is needed after a sideways shift because
    // the isles slope.
    const auto onGround = [&](Spot spot) {
        return Spot{land.at(spot.position.x, spot.position.z), spot.yaw};
    };
    for (int plot = 0; plot < 4; ++plot) {
        const float along = 14.0f * plot;
        put(land.root, buildings::house(plot), onGround(beside(tour.spot(along, -15), {}, 90)));
        if (plot > 1)
            put(land.root, props::marketStall(plot), onGround(beside(tour.spot(along, 10), {}, -90)));
        addPerson(land.root, onGround(beside(tour.spot(along + 9, plot % 2 ? 6 : -6), {}, 180)), {plot},
                  Stance::Wave);
    }
    for (const Isle& isle : Isles)
        for (int place = 0; place < 12; ++place) {
            const Spot beach =
                onGround({isle.centre + heading(30.0f * place) * (isle.radius - 9), 30.0f * place});
            // Nearer than 8 a parasol would crowd the driving line, so an isle may get fewer than
            // its twelve.
            if (const float gap = tour.nearest(beach.position).gap; gap < 8 || gap > 30) continue;
            put(land.root, props::parasol(Paints[place % Paints.size()]), beach);
            put(land.root, bystander({place}, Stance::Cheer), onGround(beside(beach, {2, 0, 1})));
        }
    put(land.root, buildings::lighthouse(), onGround({Isles[Light].centre + Vec3{8, 0, 16}, 200}));
    buildings::addWindmill(land.root, onGround({Isles[Grove].centre + Vec3{-20, 0, 14}, 150}));
}

/// A sandy track over each island. Both its edges are laid on the ground, which slopes.
void addTracks(const Terrain& land, const Curve& tour) {
    const auto edge = [&](float along, float offset) {
        const Vec3 point = tour.point(along, offset);
        return land.at(point.x, point.z) + AxisY * 0.08f;
    };
    MeshBuilder track = surfaceBuilder(Surface::Sand);
    // Two strips, each 4 wide, meet on the tour, so the track can bend across a slope. Ground
    // below 0.72 at the tour itself gets no sand.
    for (float along = 0; along < tour.length(); along += 2)
        for (const float left : {-4.0f, 0.0f})
            if (edge(along, 0).y > 0.8f)
                track.quad(edge(along, left), edge(along + 2, left), edge(along + 2, left + 4),
                           edge(along, left + 4));
    addSurface(land.root, Surface::Sand, track.build());
}

void addShoresAndSea(Stage& stage, const Terrain& land, const Curve& tour) {
    // The first 50 of the tour is cleared to 23 rather than 9, because the houses stand 15 to its
    // side.
    const std::vector<Clearing> clear{{tour.points(5), 9}, {tour.upTo(50).points(5), 23}};
    scatter(land, {.models = nature::tropics(),
                   .count = 260,
                   .size = Lagoon,
                   .keepClear = clear,
                   .allowed = [](Vec3 point) { return point.y > 0.9f; }});

    for (const auto& crossing :
         stretchesOf(tour.points(4), [&](Vec3 at) { return land.at(at.x, at.z).y < -1; }))
        addFairway(stage.place, crossing, 20, 22);
    addTracks(land, tour);
    addYacht(stage.place, {0, 0, 10}, 45, Red);
    addYacht(stage.place, {-160, 0, -10}, 22, Purple);
    addYacht(stage.place, {160, 0, 25}, 24, Orange);

    Minimap& map = stage.minimap();
    map.ground = Water;
    for (const Isle& isle : Isles) {
        std::vector<Vec3> round;
        // A circle at half the radius, stroked as wide as the radius, fills the isle: for 66 it
        // runs at 33 and covers 0 to 66. Including 360 closes it.
        for (float angle = 0; angle <= 360; angle += 20)
            round.push_back(isle.centre + heading(angle) * isle.radius / 2.0f);
        map.strokes.push_back({round, isle.radius, Sand});
    }
}

/// Only the next coin can be taken. They lie far enough apart for the car, which takes one a second at most.
void addCoinTrail(Stage& stage, const Terrain& land, const Curve& tour, Object finish) {
    const auto taken = std::make_shared<int>(0);
    for (int number = 0; number < CoinCount; ++number) {
        // Leaves a margin at both ends: the first coin lies at 0.9/18.8, about 5% of the tour, and
        // the last at 17.9/18.8, about 95%.
        Vec3 at = tour.point(tour.length() * (number + 0.9f) / (CoinCount + 0.8f), number % 2 ? 2.5f : -2.5f);
        at.y = std::max(land.at(at.x, at.z).y, 0.0f);
        const Object coin = stage.root.addChild("Treasure", at).setTag("point");
        coin.add<AudioSource>(sounds::coin());
        auto& reach = coin.add<SphereCollider>(2.6f, AxisY);
        reach.setTrigger(true);
        const Object looks = markers::coin(coin, AxisY * 1.6f).setLocalScale(2);
        const Object beacon = markGoal(markers::beacon(coin), "Collect the marked coin");

        whenTouched(coin, "Player", [=] { *taken = number + 1; });
        // Later coins stay in view but unarmed, and taken ones vanish. The capture wraps reach in
        // a Ref, since capturing it plainly would copy the collider itself.
        everyFrame(coin, [=, reach = Ref{reach}] {
            reach->setEnabled(*taken == number);
            beacon.setShown(*taken == number);
            looks.setShown(*taken <= number);
        });
    }
    addTally(stage, "Coins", CoinCount, [taken] { return *taken; });
    showWhile(stage.root, finish.hide(), [taken] { return *taken == CoinCount; });
}

}  // namespace

void buildCoinRun(Stage& stage) {
    stage.setWeather(Weather::Clear);
    stage.brief(
        "This car floats! Collect every coin on the islands and on the water, then return to the village.");

    const Terrain land = addTerrain(
        stage.place, {.size = Lagoon, .height = heightOfLagoon, .cell = 8, .hills = 30, .waterLevel = 0});
    const Curve tour = tourOfTheLagoon();
    addWaterline(stage.place);
    addVillage(land, tour);
    addShoresAndSea(stage, land, tour);

    // The tour starts far enough inland for the ground to be clamped at Plateau, so adding that
    // height sets the car on it.
    const Object car = buildAmphibian(stage.place, beside(tour.spot(8), AxisY * Plateau));
    stage.seatPlayer(car, {.cameraDistance = 7.2f,
                           .cameraHeight = 3.2f,
                           .bonnetCamera = {0, 1.8f, 0.8f},
                           .arrowHeight = 3.5f,
                           .collectsCoins = false});
    stage.hud.forward.get<Button>().pressed = {car, "forwaddown"};
    stage.hud.forward.get<Button>().released = {car, "forwadup"};
    stage.hud.backward.get<Button>().pressed = {car, "backdown"};

    const Spot end = beside(tour.spot(tour.length()), AxisY * Plateau);
    put(stage.place, props::gantry("FINISH", 12, Teal), end);
    addCoinTrail(stage, land, tour, addFinish(stage, end));
}

}  // namespace roadshow
