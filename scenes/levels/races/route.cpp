/*
 * Joins a fixed table of bends and the ten finishes from GameController into one road. routeOf
 * cuts that road at the distance finishLine measures, plus a run-out. The itinerary comes from a
 * separate table of districts.
 */
#include "scenes/levels/races/route.h"

#include "core/level/game_controller.h"

namespace roadshow::race {
namespace {

constexpr int Finishes = 10;
constexpr float RunOut = 360;

/// What the route passes through besides the finishes. It never turns back, so z gives the order.
constexpr Vec3 Bends[] = {
    {-30, 9, -200},     {-4, 8, -90},     {0, 8, 0},        {0, 8, 90},       {22, 11, 210},
    {75, 16, 330},      {72, 17, 460},    {25, 12, 590},    {35, 8.5f, 730},  {185, 12, 935},
    {320, 18, 1025},    {405, 13, 1160},  {552, 9, 1570},   {548, 11, 1695},  {655, 10, 1915},
    {785, 8.5f, 1978},  {935, 8, 2175},   {945, 12, 2435},  {850, 14, 2580},  {890, 12, 2890},
    {1050, 21, 2985},   {1230, 27, 3040}, {1370, 21, 3180}, {1440, 13, 3360}, {1580, 8.5f, 3490},
    {1890, 10, 3710},   {1950, 19, 3900}, {1910, 29, 4100}, {1960, 24, 4290}, {2060, 13, 4470},
    {1970, 8.5f, 4840}, {1790, 13, 4950}, {1580, 22, 4980}, {1380, 25, 5060}, {1240, 16, 5220},
    {1060, 9, 5330},    {850, 8, 5340},   {630, 8, 5390},   {250, 8, 5640},   {130, 8, 5830},
};

using enum highway::District;
// Each stretch starts where the one before it ends, as Village does at 830, so a moved boundary
// has to be changed in two rows.
constexpr highway::Stretch Stretches[] = {
    {Paddock, 0, 330},      {Farmland, 330, 830},   {Village, 830, 1160},    {Forest, 1160, 1560},
    {Lakeside, 1560, 2020}, {Farmland, 2020, 2400}, {Town, 2400, 3000},      {Forest, 3000, 3700},
    {Desert, 3700, 4420},   {Lakeside, 4420, 4860}, {Mountains, 4860, 5640}, {Village, 5640, 6080},
    {Farmland, 6080, 6500}, {Forest, 6500, 6850},   {Lakeside, 6850, 7280},  {City, 7280, 8400},
};

}  // namespace

Curve routeOf(int level) {
    // The whole road does not depend on the level, which is why it can be built once and kept; the
    // cut for a level must stay outside.
    const auto whole = cached([] {
        std::vector<Vec3> points(std::begin(Bends), std::end(Bends));
        for (int finish = 1; finish <= Finishes; ++finish)
            points.push_back(GameController::finishOf(finish).position);
        // The finishes were appended after the bends. One at z 1000 belongs between the bends at
        // 935 and 1025; unsorted, the road would double back to it.
        std::ranges::sort(points, {}, [](Vec3 point) { return point.z; });
        return std::make_shared<const Curve>(points);
    });
    return whole->upTo(finishLine(*whole, level) + RunOut);
}

float finishLine(const Curve& route, int level) {
    return route.nearest(GameController::finishOf(level).position).distance;
}

highway::Itinerary itinerary() {
    return Stretches;
}

}  // namespace roadshow::race
