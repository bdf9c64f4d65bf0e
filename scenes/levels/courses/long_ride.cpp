/*
 * Builds a lap race round a closed country circuit and keeps track of its progress. The list of
 * corners becomes an evenly spaced curve, along which the road, scenery, coins and starting places
 * are laid out, while the riders get waypoints worked out from the same corners. During the race
 * the Odometer is the one source of progress: its reading sets the lap count, the distance left,
 * when the finish appears and when the later coins do.
 */
#include "scenes/levels/courses/long_ride.h"

#include "core/hud/guidance.h"
#include "missions/riders.h"
#include "scenery/weather.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/gameplay/wrong_way.h"
#include "scenes/kit/funfair.h"
#include "scenes/kit/surfaces.h"
#include "scenes/levels/courses/spectacle.h"
#include "scenes/levels/levels.h"
#include "scenes/places/highway.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {
namespace {

using namespace ride;
using highway::RoadWidth;
using highway::StartLine;

/// The club's riders can only go straight on and turn, so the road is straights between these corners.
constexpr Vec3 Corners[] = {
    {0, 8, 0},      {0, 8, 340},    {55, 11, 480}, {70, 14, 630},  {145, 13, 760}, {280, 9, 835},
    {410, 8, 925},  {565, 8, 945},  {715, 8, 890}, {820, 10, 775}, {865, 14, 625}, {935, 18, 490},
    {940, 19, 335}, {875, 16, 195}, {760, 12, 90}, {675, 9, -40},  {545, 8, -125}, {390, 8, -150},
    {240, 8, -180}, {120, 8, -160}, {35, 8, -90},
};
constexpr int CornerCount = std::size(Corners);
constexpr float CornerReach = 24;

using enum highway::District;
constexpr highway::Stretch Country[] = {{Paddock, 0, 330},      {Farmland, 330, 720},    {Forest, 720, 1010},
                                        {Lakeside, 1010, 1480}, {Mountains, 1480, 1950}, {Desert, 1950, 2480},
                                        {City, 2480, 2900},     {Village, 2900, 3300}};

// Pairs start three corners apart, so seven pairs go exactly once round the 21 corners; an eighth
// would land on the first pair's straight.
constexpr int Riders = 14;

Vec3 cornerAt(int number) {
    return Corners[(number + CornerCount) % CornerCount];
}

/// The way from a corner to the next.
float yawAfter(int corner) {
    return yawOf(cornerAt(corner + 1) - cornerAt(corner));
}

/// A waypoint for each corner, from the second round to the first, and the one more that `bikeAIv2` needs.
void addRidersLoop(Object parent) {
    // A rider begins to turn well before a waypoint, on a radius of its own: each is moved on by as much as
    // brings the rider out in the lane that it went in by.
    constexpr float Notice = 12, Reaction = 1.5f, TurningRadius = 15;
    auto& loop = parent.addChild("RidersLoop").add<AIpts>();
    loop.distanceFindFromPoint = Notice;
    loop.turnPoints_offset = 3;
    loop.time_to_recover_MIN = 8;
    loop.time_to_recover_MAX = 14;
    const auto add = [&](Vec3 at, float yaw, const char* tag) {
        loop.AI_points_give.push_back(loop.self().addChild("Waypoint").place({at, yaw}).setTag(tag));
    };
    for (int corner = 1; corner <= CornerCount; ++corner) {
        const float turn = signedAngle(yawAfter(corner) - yawAfter(corner - 1));
        // A rider starts to turn Notice before the waypoint, less the Reaction distance, and needs
        // radius times tan(turn / 2) of road before the corner. For 30 degrees that is 4.02, so
        // the waypoint goes 12 - 1.5 - 4.02 = 6.48 beyond the corner. Past about 70 degrees the
        // lead turns negative and the waypoint lies before the corner.
        const float lead = Notice - Reaction - TurningRadius * std::tan(glm::radians(std::abs(turn)) / 2);
        add(cornerAt(corner) + heading(yawAfter(corner - 1)) * lead, yawAfter(corner),
            turn > 0 ? "turn_right" : "turn_left");
    }
    add(cornerAt(1) - heading(yawAfter(0)) * 25.0f, yawAfter(0), "turn_straight");
}

/// In pairs all round the circuit, one of each kind. The first pair waits some way past the start line, where
/// it is seen up the road rather than beside the player, under the steering buttons.
void addRiders(Object parent, const Curve& line) {
    for (int number = 0; number < Riders; ++number) {
        const int corner = number / 2 * 3;
        const bool second = number % 2 != 0;
        const Vec3 middle = glm::mix(cornerAt(corner), cornerAt(corner + 1), corner == 0 ? 0.7f : 0.3f);
        const Spot spot = line.spot(line.nearest(middle).distance + (second ? 14 : 0), second ? 2.5f : -2.5f);
        const Object bike =
            buildVehicle(bikeKind(number % BikeCount), parent, {spot.position, yawAfter(corner)},
                         palette::Paints[number % palette::Paints.size()]);
        Rider& rider = second ? static_cast<Rider&>(bike.add<bikeAIv2>()) : bike.add<bikeAI1>();
        // The loop's list starts with corner 1, so its entry number `corner` belongs to the corner
        // after that, the next one ahead of a rider on this straight.
        rider.index = corner;
        auto& icon = bike.add<MapIcon>();
        icon.color = ui::Red;
        icon.staysOnRim = false;
    }
}

/// Keeps count of the way that the player has come, says how far is left, and opens the finish.
class Odometer final : public Component {
public:
    Odometer(Curve line, Object player, Object finish)
        : line_(std::move(line)),
          player_(player),
          finish_(finish),
          reading_(line_.nearest(player.position()).distance) {}

    int lap() const {
        // The player starts just behind the line, where the quotient is slightly negative and the
        // cast cuts it to 0. The upper bound holds the count at Laps once the last lap is done.
        return std::clamp(1 + static_cast<int>((reading_ - StartLine) / line_.length()), 1, Laps);
    }

private:
    static constexpr float FinishInSight = 300;

    void onFrame() override {
        // The difference is folded to at most half a circuit either way, so passing the curve's
        // joint counts as a small step: on a circuit of 3000, going from 2990 to 10 adds 20 and
        // gives 3010. Riding backwards subtracts. A jump of more than half a circuit within one
        // frame would count in the wrong direction.
        reading_ += std::remainder(line_.nearest(player_.position()).distance - reading_, line_.length());
        const float left = StartLine + Laps * line_.length() - reading_;
        // The finish stands on the start line, so it has to stay hidden while earlier laps cross
        // it. It hides again if the player turns back beyond this distance.
        finish_.setShown(left < FinishInSight);
        self().get<Hint>().text = formatted("{:.1f} km to go", left / 1000);
    }

    // Has to be declared before reading_, whose initialiser measures along it, since members are
    // initialised in the order of declaration.
    Curve line_;
    Object player_;
    Object finish_;
    float reading_;  ///< Along the circuit, earlier laps included.
};

void addChangingWeather(Stage& stage, Weather atFirst) {
    const Object rain = stage.controller.rain;
    stage.setWeather(atFirst);
    auto& weather = stage.place.addChild("Weather").add<daynightrain>();
    weather.skyboxes = {skyOf(Weather::Clear), skyOf(Weather::Rain), skyOf(Weather::Night),
                        skyOf(Weather::RainyNight)};
    weather.rain = rain;
    weather.cam = stage.cameraRig;
}

void addCountry(Stage& stage, const Road& road, int raceAlike) {
    const List<TextureRef> textures = highway::groundTextures();
    const auto& chosen = GameController::dressingOf(raceAlike).textures;
    for (std::size_t slot = 0; slot < chosen.size(); ++slot)
        stage.controller.environmentmaterial[slot]->texture = textures[chosen.at(slot)];
    const highway::Season season = highway::seasonOf(raceAlike);
    highway::addSurroundings(road, Roadside{road, highway::landStyle(stage.controller, season, Country)},
                             season, StartLine, Country);
    for (std::size_t balloon = 0; balloon < 7; ++balloon)
        addBalloon(stage.place,
                   road.curve().point(380.0f + 310 * balloon, balloon % 2 ? 28 : -28) + AxisY * 30.0f,
                   palette::Paints.at(balloon), palette::Cream);
}

// The second lap's coins start 75 further on than the first lap's, half of the 150 passed on here.
void addLapOfCoins(Object parent, const Curve& line, float firstAfter) {
    addCoinRuns(parent, line, StartLine + firstAfter, line.length(), 150, std::array{4.6f, 0.0f, -4.6f});
}

}  // namespace

Curve ride::circuit() {
    std::vector<Vec3> outline(std::begin(Corners), std::end(Corners)), points;
    outline.push_back(outline.front());
    // Evenly spaced points keep the straights straight.
    constexpr float Spacing = 12;
    const std::vector<Vec3> rounded = roundCorners(outline, CornerReach, 8);
    points.push_back(rounded.front());
    // Walks towards each rounded point in steps of 12 and passes over those that are nearer, so
    // what is left of one stretch carries over into the next.
    for (const Vec3 next : rounded)
        while (glm::distance(points.back(), next) > Spacing)
            points.push_back(platform::approach(points.back(), next, Spacing));
    // Closing the curve joins the last point to the first. Dropping a last point nearer than 6
    // keeps that gap between 6 and 18, where a tiny one could remain.
    if (glm::distance(points.back(), points.front()) < Spacing / 2) points.pop_back();
    return Curve{points, Curve::Ends::Closed};
}

void buildLongRide(Stage& stage) {
    constexpr int SummerRace = 1, AutumnRace = 3;
    const bool summer = stage.level == 27;
    addChangingWeather(stage, summer ? Weather::Morning : Weather::Sunset);
    const Road road{stage.place, circuit(), highway::roadStyle(stage.controller)};
    // For use within this function only; the Odometer lives on through the level and so keeps a
    // curve of its own.
    const Curve& line = road.curve();
    addCountry(stage, road, summer ? SummerRace : AutumnRace);
    addLine(road, StartLine, "LONG RIDE", palette::Purple);
    stage.minimap().strokes.push_back(road.mapStroke());
    stage.roadbook().ways.push_back(road.way(Way::OneWay));

    const Object player = stage.addPlayer(stage.chosenKind(), line.spot(StartLine - 9));
    road.keepBetweenBarriers(player);
    addRidersLoop(stage.place);
    addRiders(stage.root, line);
    warnOfWrongWay(stage, line, player);

    const Object finish = addFinish(stage, line.spot(StartLine), {RoadWidth + 4, 12, 3}).hide();
    courses::addCelebration(finish, player, line.spot(StartLine), road.halfWidth());
    const Object progress = addHint(stage.root.addChild("Odometer"), "");
    const Ref<Odometer> odometer = progress.add<Odometer>(line, player, finish);
    addTally(stage, "Lap", Laps, [odometer] { return odometer->lap(); });
    addLapOfCoins(stage.root, line, 70);
    const Object laterCoins = stage.root.addChild("Coins").hide();
    addLapOfCoins(laterCoins, line, 145);
    // The lap falls back to 1 if the player rides back over the line, and these coins then hide
    // again.
    showWhile(stage.root, laterCoins, [odometer] { return odometer->lap() > 1; });
    stage.brief(
        formatted("Tour the country with the riders' club: two laps, {:.1f} km, whatever the weather.",
                  Laps * line.length() / 1000));
}

}  // namespace roadshow
