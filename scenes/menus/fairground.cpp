/*
 * Builds the moving scene behind the menus. The road comes first, because its closed curve then
 * guides the parade, places the crowd and keeps the woods off the track. What moves is driven by
 * callbacks set up here: vehicles go round a curve, the stunt bike takes its height from a
 * formula, and the camera sways about a fixed point. Positions are world units laid out by hand,
 * so moving one thing can call for a change in the clearings as well.
 */
#include "scenes/menus/fairground.h"

#include "scenes/kit/buildings.h"
#include "scenes/kit/funfair.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/road.h"
#include "scenes/kit/wiring.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow::menus {
namespace {

using namespace palette;

constexpr Vec3 Eye{0, 3.9f, -31};
constexpr float RoadHeight = 0.08f;
// Points as x and z, joined in this order and closed from the last to the first.
constexpr Vec2 Circuit[] = {{-34, 26}, {-25, 2}, {-12, -11}, {3, -14.5f}, {18, -9},  {31, 6},
                            {42, 32},  {46, 62}, {30, 86},   {0, 92},     {-28, 82}, {-39, 54}};

void addParade(Object fair, const Curve& circuit) {
    using enum VehicleKind;
    constexpr VehicleKind Entrants[] = {TukTuk,  Hatchback, Cruiser,   SportsCar,
                                        Scooter, Jeep,      Superbike, HotRod};
    constexpr int Count = 24;
    for (int place = 0; place < Count; ++place) {
        const bool outside = place % 2 == 0;
        // Adding `place / 8` shifts the line-up by one after every eight places, so a kind changes
        // lanes. The TukTuk comes at places 0, 15 and 22: outside, inside, outside. The outside
        // lane is faster, so the even spacing holds only at the start.
        sendRound(buildVehicleProp(Entrants[(place + place / 8) % std::size(Entrants)], fair), circuit,
                  circuit.length() * place / Count, outside ? 2.1f : -2.1f, outside ? 6.5f : 5);
    }
}

/// A rider who runs up, leaps through a hoop, and rides round behind the crowd to do it again.
void addStuntShow(Object fair, Vec3 centre) {
    constexpr Vec3 Ramp{3, 1.5f, 5};
    constexpr float Gap = 4, Rise = 1.5f;
    // Each ramp is 5 long and centred 6.5 from the middle, so it covers 4 to 9 and its high end
    // stands at the edge of the gap. heightAt relies on the same numbers.
    put(fair, ghost(props::ramp(Ramp)), {centre - AxisX * (Gap + Ramp.z / 2), 90});
    put(fair, ghost(props::ramp(Ramp)), {centre + AxisX * (Gap + Ramp.z / 2), -90});
    markers::ring(fair, {centre + AxisY * (Ramp.y + Rise + 0.8f), 65}, 1.7f);

    std::vector<Vec3> line;
    for (const Vec2 point :
         {Vec2{-10, 0}, {0, 0}, {10, 0}, {17, 1}, {19, 6}, {13, 10}, {0, 10}, {-13, 10}, {-19, 6}, {-17, 1}})
        line.push_back(centre + Vec3{point.x, 0, point.y});
    const Curve loop{line, Curve::Ends::Closed};
    // The points of a closed curve don't repeat the first one, so it is added again to close the
    // trail.
    std::vector<Vec3> trail = loop.points(2.5f);
    trail.push_back(trail.front());
    addTrail(fair, Surface::Dirt, trail, 3.4f);

    const auto heightAt = [=](Vec3 point) {
        // Height depends on the distance from the middle: 0 at 9, 0.75 halfway up the ramp at 6.5,
        // 1.5 at its lip, and 3 at the top of the leap. Ramp and leap both give 1.5 at the lip, so
        // the bike doesn't jump there. The way back passes the same x, and the test on z keeps it
        // on the ground.
        const float across = std::abs(point.x - centre.x);
        if (point.z > centre.z + 2) return 0.0f;
        return across < Gap ? Ramp.y + Rise * (1 - across * across / (Gap * Gap))
                            : Ramp.y * clamp01(1 - (across - Gap) / Ramp.z);
    };
    const Object carrier = sendRound(fair.addChild("Stunt rider"), loop, 0, 0.01f, 10);
    const Object bike = buildVehicleProp(VehicleKind::DirtBike, carrier);
    // The carrier stays on the flat loop and only the bike is raised, so the two movements don't
    // overwrite each other. Heights 0.8 ahead and behind give the pitch: halfway up the ramp they
    // differ by 0.48 over 1.6, about 17 degrees.
    everyFrame(carrier, [=] {
        const float front = heightAt(carrier.toWorld(AxisZ * 0.8f)),
                    rear = heightAt(carrier.toWorld(AxisZ * -0.8f));
        bike.setLocalPosition(AxisY * ((front + rear) / 2))
            .setLocalRotation(platform::facing({0, front - rear, 1.6f}));
    });
}

void addTrackside(Object fair, const Curve& circuit) {
    int look = 0;
    for (float distance = 30; distance < 92; distance += 4.4f, ++look) {
        // Two ranks, 7.2 and 8.2 from the middle of the road, whose half width is 4.25. Every
        // fourth place holds tyres; people within 4 of x 0 are left out, which opens a gap in
        // front of the camera.
        const Spot spot = beside(circuit.spot(distance, -7.2f - look % 2), {}, 90);
        if (look % 4 == 3) {
            put(fair, ghost(props::tyreStack(Paints[look % Paints.size()])), spot);
        } else if (std::abs(spot.position.x) > 4) {
            addPerson(fair, spot, {look}, look % 2 ? Stance::Wave : Stance::Cheer);
        }
    }
    for (const float distance : {36.0f, 84.0f})
        put(fair, ghost(props::lamp()), beside(circuit.spot(distance, -6), {}, 90));
    scatter(fair, {{nature::flowers(0), nature::flowers(2), nature::flowers(3), nature::tuft()},
                   40,
                   {0, -19},
                   {44, 12},
                   {{circuit.points(2), 7}}});
}

void addFair(Object fair) {
    addBigWheel(fair, {{27, 0, 58}, 12});
    addTent(fair, {-20, 0, 46}, 1.15f, Red);
    addTent(fair, {24, 0, 27}, 0.5f, Blue);
    put(fair, ghost(buildings::grandstand(1)), {{3, 0, 36}, 180});
    for (int stall = 0; stall < 3; ++stall)
        put(fair, ghost(props::marketStall(stall)), {{-22.0f + 4.6f * stall, 0, 23.0f + stall}, 170});
    addStuntShow(fair, {1, 0, 6});
    addBalloon(fair, {-62, 25, 95}, Orange, Yellow);
    addBalloon(fair, {-105, 48, 150}, Teal, White);
    addBalloon(fair, {82, 36, 110}, Purple, Pink);
    buildings::addWindmill(fair, {{-54, 0, 66}, 150});
    for (int house = 0; house < 3; ++house)
        put(fair, ghost(buildings::house(house + 1)), {{52.0f + 9 * house, 0, 24.0f + 16 * house}, 240});
}

void addCamera(Object fair) {
    const Object camera = addShot(fair, Eye, Vec3{0}, 42);
    // Worked out afresh from Eye each frame, so no error builds up. It has to face the fair again
    // after each move.
    everyFrame(camera, [=] {
        const float phase = static_cast<float>(time::now()) * 0.12f;
        camera.setPosition(Eye + Vec3{3 * std::sin(phase), 0.3f * std::sin(1.7f * phase), 0})
            .face({0, 5.2f, 30});
    });
}

}  // namespace

void addFairground(Weather weather) {
    const Object fair = Object::create("Fairground");
    addWeather(fair, weather);
    addTerrain(fair, {.size = {190, 170}, .origin = {0, 0, 30}, .cell = 24, .hills = 46});

    const Road road{
        fair, Curve{atHeight(Circuit, RoadHeight), Curve::Ends::Closed}, {.width = 8.5f, .barriers = false}};
    addParade(fair, road.curve());
    addTrackside(fair, road.curve());
    addFair(fair);
    scatter(fair, {nature::woodland(),
                   40,
                   {0, 55},
                   {180, 110},
                   {{road.curve().points(8), 12},
                    {{{0, 0, 40}, {0, 0, 15}, {58, 0, 38}, {-62, 0, 45}}, 26},
                    {{{27, 0, 52}}, 16}}});
    addCamera(fair);
}

}  // namespace roadshow::menus
