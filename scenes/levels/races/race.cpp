#include "missions/race.h"

#include "missions/finish_line.h"
#include "missions/racing_driver.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"
#include "scenery/camera_drifts.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/gameplay/wrong_way.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/races/intro.h"
#include "scenes/levels/races/route.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"
#include "scenes/vehicles/upgrade.h"

namespace roadshow {
namespace {

using namespace highway;
using namespace race;

constexpr float Lane = 3.3f;  // The player starts this far to the right; the rival keeps as far to the left.

struct Rival {
    VehicleKind kind;
    float topSpeed;  ///< In its first race; the level controller raises it for the later ones.
};

/// By `GameController::Opponent`.
constexpr Rival Rivals[] = {
    {VehicleKind::RallyRival, 64}, {VehicleKind::StockRival, 85}, {VehicleKind::PrototypeRival, 72}};
/// Its driver brakes for every touch of the steering, and needs this much to keep near its top speed.
constexpr float RivalAcceleration = 14;

/// How far up the road the rival starts, in metres, by level. Every vehicle the player has earned by then
/// is faster than the rival, so it gets a lead that a driver who keeps to the road catches late in the
/// race: it is ahead, in sight, to be hunted down, and a driver who scrapes the barriers can lose.
constexpr std::array<float, 20> HeadStarts{
    35, 100, 155, 50,  105, 15,  255, 660,  610,  460,   // against bikes
    50, 185, 195, 160, 160, 440, 645, 1100, 1160, 1265,  // against cars
};

float headStartOf(int level) {
    return HeadStarts.at(level - 1);
}

/// The level controller lays the marker on its back at the level's finish. Its trigger is turned to stand
/// across the road from there.
Object addFinishMarker(const Stage& stage, const Road& road, float finish) {
    const Object marker = stage.place.addChild("EndingPoint");
    const Quat markerRotation = platform::fromEuler({-90, 0, GameController::finishOf(stage.level).yaw});
    const Object line = marker.addChild("FinishLine").setTag("Point");
    line.setLocalRotation(glm::inverse(markerRotation) *
                          platform::aboutAxis(AxisY, road.curve().yaw(finish)));
    line.add<BoxCollider>(Vec3{2 * road.halfWidth() + 2, 16, 4}, Vec3{0, 6, 2}).setTrigger(true);
    marker.add<MapIcon>();
    return marker;
}

/// A curtain of light that comes up on the line as the player nears it.
void addFinishEffect(const Stage& stage, const Road& road, float finish, Object player) {
    stage.place.addChild("finish0").place(road.curve().spot(finish));
    MeshBuilder curtain;
    for (int band = 0; band < 8; ++band)
        curtain.color(palette::Yellow.withAlpha(0.5f - 0.06f * band))
            .panel({0, 0.15f + 0.3f * band, 0}, AxisZ, {2 * road.halfWidth(), 0.3f});
    auto& light =
        addPart(stage.place.addChild("FXinish"), "Curtain", curtain.build(), Vec3{0}, materials::halo())
            .get<MeshRenderer>();
    light.castsShadow = false;
    light.setEnabled(false);

    const Object approach = stage.root.addChild("FinishApproach").place(road.curve().spot(finish - 160));
    approach.add<BoxCollider>(Vec3{2 * road.halfWidth() + 2, 20, 6}).setTrigger(true);
    approach.add<collider_to_create_finish_line>();
    // Each rides clear above the vehicle in a body of its own, or the vehicle would touch everything thrice.
    for (const auto& [tag, height] : {std::pair{"collider_bike", 4.0f}, {"myCar", 5.0f}}) {
        const Object sensor = player.addChild("Sensor", AxisY * height).setTag(tag);
        sensor.add<Body>().freeze();
        sensor.add<SphereCollider>(0.2f).setTrigger(true);
    }
}

Object addRival(Stage& stage, const Road& road) {
    const auto slot = *GameController::opponentOf(stage.level);
    const float grid = StartLine - 5 + headStartOf(stage.level);
    const Object car = buildVehicle(Rivals[slot].kind, {}, road.curve().spot(grid, -Lane)).setTag("Enemy");
    car.get<CarController>().topSpeed = Rivals[slot].topSpeed;
    car.get<CarController>().acceleration = RivalAcceleration;
    auto& driver = car.add<AiCarDriver>();
    driver.setEnabled(false);
    driver.waypointsContainer = road.addWaypoints(-Lane, 6);
    driver.currentWaypoint = static_cast<int>((grid + 5) / 6);
    driver.nextWaypointPassRadius = 22;
    driver.obstacleLayers = ~maskOf(Layer::Ground);
    auto& icon = car.add<MapIcon>();
    icon.color = ui::Red;
    icon.shape = MapIcon::Shape::Arrow;

    // It coasts to a halt beyond the finish, rather than turn back for its first waypoint.
    const Object runOut =
        road.object().addChild("RunOut").place(road.curve().spot(road.curve().length() - 130));
    runOut.add<BoxCollider>(Vec3{160, 60, 260}).setTrigger(true);
    runOut.add<platform::BrakeZone>().targetSpeed = 0;

    GameController& controller = stage.controller;
    controller.Enemys[slot] = car;
    const Object pointer = markers::pointer(car, {0, 2, 0}, palette::Red).hide();
    // It grows with the distance, to keep about one size on the screen, so that the rival can be picked out
    // far up the road, over a crest, in rain and at night: the one to hunt down.
    everyFrame(pointer, [pointer] {
        pointer.setLocalScale(std::clamp(pointer.distanceTo(Camera::main().self()) / 30, 0.5f, 14.0f));
    });
    controller.Enemys[GameController::CarLevelExtra] = controller.Enemys[GameController::BikeLevelExtra] =
        pointer;
    return car;
}

/// The player's place and the gap to the rival, in metres along the road, under the bars: the bars say how
/// far each has come from its own start, this says who leads.
void addPlace(Object bars, const Curve& route, Object player, Object rival) {
    const Object place = ui::title(bars, "", {0, -0.95f}, 0.5f).setName("Standing");
    everyFrame(place, [=] {
        const float gap =
            route.nearest(rival.position()).distance - route.nearest(player.position()).distance;
        const int metres = static_cast<int>(std::round(std::abs(gap) / 5)) * 5;
        auto& text = place.get<Text>();
        text.text = gap > 0 ? formatted("2nd  -  {} {} m ahead", rival.name(), metres)
                            : formatted("1st  -  {} m clear", metres);
        text.color = gap > 0 ? ui::Gold : ui::Green;
    });
}

/// The rival's name over it, on the screen, while it is far up the road: the one to catch, wherever it is
/// among the hills and the houses and however dark the night. Nearer, the car and its marker speak for
/// themselves.
void addRivalTag(const Stage& stage, Object rival) {
    constexpr float Far = 220;  // Metres.
    const Object holder = ui::group(stage.hud.readouts, "RivalTag");
    const Object tag = ui::group(holder, "Tag").hide();
    // Over it, pointing down at it, since the player's own vehicle stands in front of the road's far end.
    ui::icon(tag, ui::Icon::Down, {0, 0.35f}, 0.42f, ui::Red);
    ui::title(tag, rival.name(), {0, 0.75f}, 0.34f, ui::White);
    everyFrame(holder, [tag, rival] {
        const Camera& camera = Camera::main();
        const float distance = glm::distance(camera.self().position(), rival.position());
        const std::optional<Vec2> seen =
            distance > Far && game().b_IsTimeEnable ? camera.worldToScreen(rival.position()) : std::nullopt;
        const Vec2 size = screen().size();
        const Vec2 point = seen.value_or(-size);
        const Vec2 share = point / size;
        // Not at the very edges, nor up among the bars at the top.
        tag.setShown(share.x > 0.05f && share.x < 0.95f && share.y > 0.15f && share.y < 0.62f);
        if (!tag.shown()) return;
        const float units = 2 * overlay::HalfHeight / std::max(size.y, 1.0f);
        tag.setLocalPosition(Vec3{(point - size / 2.0f) * units, 0});
    });
}

void addProgressBars(const Stage& stage, const Curve& route, Object player, Object rival) {
    constexpr Vec2 Size{5.9f, 1};
    const Object bars = ui::panel(ui::anchored(stage.hud.readouts, ui::Top), "Progress", {0, -1.72f}, Size,
                                  {.color = ui::Mist.withAlpha(0.7f), .corner = 0.4f, .raised = false});
    // On a narrow screen the minimap and the tools leave less room than that: the bars move over to the
    // left, where there is more of it, and shrink if they must. They are fitted again only when the window's
    // shape changes.
    everyFrame(bars, [bars, Size, fittedTo = 0.0f]() mutable {
        if (std::exchange(fittedTo, screen().aspect()) == fittedTo) return;
        const float halfWidth = overlay::HalfHeight * fittedTo;
        const float left = MinimapReach - halfWidth, right = halfWidth - ToolRowReach;
        const float scale = std::min(1.0f, (right - left) / Size.x);
        const float x = std::clamp(0.0f, left + scale * Size.x / 2, right - scale * Size.x / 2);
        bars.setLocalPosition({x, bars.localPosition().y, 0}).setLocalScale(scale);
    });
    const auto addBar = [&](const char* name, float y, Color color, ui::Icon icon) {
        return ui::slider(bars, name, {-0.35f, y},
                          {.length = 8.6f, .displayOnly = true, .color = color, .icon = icon})
            .setLocalScale(0.52f);
    };
    stage.hud.guidance.advance(-AxisY * 1.1f);  // The bars take the place of the hint line.
    auto& status = stage.gamePlay.add<RaceStatus>();
    status.setEnabled(false);
    status.Player = Objects(2 * VehiclesPerFamily, player);
    status.Enemy = stage.controller.Enemys;
    status.endingpoint = stage.controller.endingpoint;
    status.slider1 =
        addBar("PlayerBar", 0.22f, ui::Blue, isBike(stage.chosenKind()) ? ui::Icon::Bike : ui::Icon::Car);
    status.slider2 = addBar("RivalBar", -0.22f, ui::Red, ui::Icon::Car);
    ui::icon(bars, ui::Icon::Flag, {2.5f, 0}, 0.62f, ui::Ink);
    addPlace(bars, route, player, rival);
}

void addCelebration(const Stage& stage, const Curve& route, float finish, Object player, Object rival) {
    const Object fireworks = stage.place.addChild("Celebration").hide();
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-5.0f, 25.0f, 55.0f})
            effects::fireworks(fireworks, route.point(finish + along, side * 14), 0.9f);
        // Over the line itself, which the winner rides through, and well short of where its camera circles.
        for (const float along : {-10.0f, 4.0f})
            effects::confetti(fireworks, route.point(finish + along, side * 5), 1.1f);
    }
    soundWhenShown(fireworks, sounds::firework());

    // It starts behind the winner on the side of the open road, above the heads of the crowd, and circles
    // slowly forward: the stands and barriers stay on the far side of the winner all the while the dialog
    // is up, and it drifts out no faster than the road is wide. It stands further off from a car than from
    // a bike, so that the car too fits beside the dialog, or under it on a narrow screen.
    const float reach = std::clamp(vehicleInfo(stage.chosenKind()).size.z / 2.6f, 1.0f, 1.5f);
    const Object orbit = player.addChild("WinnerCamera", Vec3{-6.5f, 3.2f, -3.5f} * reach).hide();
    // Tilted up from the winner's wheels to take in the fireworks, and turned to leave the winner low on
    // the left, clear of the dialog that comes up in the middle, on a narrow screen as on a wide one.
    const Object lens = orbit.addChild("Lens");
    auto& camera = lens.add<Camera>();
    camera.depth = 5;
    camera.fieldOfView = 60;
    keepSubjectLeft(lens, -12);
    orbit.add<camermove>().speed = -0.7f;

    const Hud& hud = stage.hud;
    for (const Object racer : {player, rival}) {
        auto& complete = racer.add<RaceComplete>();
        complete.controls =
            stage.drivingControls({hud.tools, hud.fuelGauge, hud.map, hud.readouts, hud.guidance, hud.coins,
                                   hud.steeringSwitch, hud.levelButtons});
        complete.fireworks = fireworks;
        complete.cam = orbit;
    }
}

}  // namespace

void buildRace(Stage& stage) {
    GameController& controller = stage.controller;
    controller.texture = groundTextures();
    const Road road{stage.place, routeOf(stage.level), roadStyle(controller)};
    const Curve& route = road.curve();
    const float finish = finishLine(route, stage.level);
    const Season season = seasonOf(stage.level);
    addSurroundings(road, Roadside{road, landStyle(controller, season, itinerary())}, season, finish,
                    itinerary());
    addLine(road, StartLine, "START", palette::Blue);
    addLine(road, finish, "FINISH", palette::Red);
    road.addNavigationMesh();
    stage.minimap().strokes.push_back(road.mapStroke());
    stage.roadbook().ways.push_back(road.way(Way::OneWay));

    const Object player = stage.addPlayer(stage.chosenKind(), route.spot(StartLine - 12, Lane));
    road.keepBetweenBarriers(player);
    const Object rival = addRival(stage, road);
    controller.endingpoint = addFinishMarker(stage, road, finish);
    addFinishEffect(stage, road, finish, player);
    addCoinRuns(stage.root, route, StartLine + 90, finish - 80, 190, std::array{Lane, 0.0f, Lane + 1, -Lane});
    addProgressBars(stage, route, player, rival);
    addRivalTag(stage, rival);
    addCelebration(stage, route, finish, player, rival);
    warnOfWrongWay(stage, route, player);

    const std::string objective =
        formatted("Beat {} in a {:.1f} km race!", rival.name(), (finish - StartLine) / 1000);
    stage.brief(objective);
    std::string defeat = formatted("{} reached the finish first.", rival.name());
    if (const auto upgrade = waitingUpgrade(familyOf(stage.level)))
        defeat += formatted("\nYour {} is faster: go to the menu\nand choose it in the showroom.", *upgrade);
    stage.onFailure(defeat, false);
    addIntro(stage, route.spot(StartLine), player, rival, objective);
}

}  // namespace roadshow
