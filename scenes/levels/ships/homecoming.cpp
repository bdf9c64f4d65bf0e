// A passage home at sunset, through a strait full of rocks, mines and shipping.
#include "core/level/story.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/ships/gunboat.h"
#include "scenes/levels/ships/shipping.h"
#include "scenes/places/sea.h"

namespace roadshow {

namespace {

using namespace palette;

// The start, the map line, the buoys, the mines and the coins are all laid from these points.
// Mines and coins go by distance along the curve, so moving one point also shifts those beyond it.
constexpr Vec3 Course[] = {{-70, 0, -960}, {-70, 0, -870}, {-20, 0, -770}, {70, 0, -680},
                           {85, 0, -570},  {10, 0, -470},  {-60, 0, -380}, {-55, 0, -270},
                           {-5, 0, -180},  {0, 0, -100},   {0, 0, 10}};

constexpr Island Islands[] = {{-165, -850, 50, 20},
                              {30, -880, 38, 12},
                              {-75, -735, 17, 21, Island::Crag},
                              {-30, -630, 58, 24},
                              {175, -640, 52, 26, Island::Wooded},
                              {75, -765, 12, 14, Island::Crag},
                              {95, -470, 20, 25, Island::Crag},
                              {-160, -400, 60, 30, Island::Wooded},
                              {30, -350, 44, 14},
                              {-105, -290, 11, 13, Island::Crag},
                              {-200, -600, 30, 9},
                              {190, -330, 34, 12}};

/// How far along the course a mine lies, and how far to starboard of its middle.
constexpr Vec2 Mines[] = {{135, 11}, {225, -7},  {240, 19},  {335, 6},  {350, -20}, {445, -9}, {460, 16},
                          {560, 4},  {575, -19}, {660, -10}, {675, 17}, {770, 8},   {785, -18}};

// Builds a spiked ball with a trigger round it and a lamp on top. MineBomb works the light, and
// the bulb's mesh is made to follow the light.
void addMine(Object parent, Vec3 at) {
    constexpr float Radius = 1.5f;
    const auto casing = cached([] {
        MeshBuilder mesh;
        mesh.color(Black).sphere(AxisY * 0.4f, Radius);
        for (float yaw = 0; yaw < 360; yaw += 60)
            mesh.color(Red).cone(AxisY * 0.4f, AxisY * 0.4f + (heading(yaw) + AxisY * 0.6f) * 2.1f, 0.55f,
                                 0.08f, 5);
        return mesh.color(Red).disc(AxisY * 0.22f, AxisY, 3.1f, 14, 2.6f).build();
    });
    const Object mine = addPart(parent, "Mine", casing, at);
    // The trigger's radius is 2 against the ball's 1.5, so a hull meets it before the ball.
    mine.add<SphereCollider>(Radius + 0.5f).setTrigger(true);
    mine.add<SeaMine>().blast = effects::explosion(3.5f);
    auto& icon = mine.add<MapIcon>();
    icon.color = Red;
    icon.staysOnRim = false;

    const auto bulb = cached([] { return MeshBuilder().color(rgb(0xff5040)).sphere({}, 0.5f, 6).build(); });
    const Object lamp = addPart(mine, "Lamp", bulb, AxisY * 2.2f, materials::unlit());
    auto& warning = mine.add<MineBomb>();
    warning._light = lamp.add<Light>();
    warning._light->color = Red;
    warning._light->range = 7;
    // MineBomb is given only the light, so the bulb has to be shown and hidden to match. The watch
    // sits on the mine because the lamp is the part that gets hidden.
    showWhile(mine, lamp, [light = warning._light] { return light->enabled(); });
    whenShown(mine, [mine] { mine.get<MineBomb>().startBlinking(); });
}

/// What the fade opens on: the town out to greet the ship. Hidden.
Object addWelcome(Stage& stage) {
    const Object welcome = stage.root.addChild("Welcome", Harbour::QuayEdge).hide();
    addShot(welcome, {19, 6, -31}, {0, 5, 0});
    effects::fireworks(welcome, {-6, 2, 10}, 1.2f);
    for (int look = 0; look < 8; ++look)
        addPerson(welcome, {{10.0f + 1.3f * look, 0, 2.0f + look % 2}, 200}, {look},
                  look % 3 ? Stance::Cheer : Stance::Wave);
    return welcome;
}

/// The arrival's fade hides the berth's ring, and opens on the ship alongside, greeted without the HUD.
Routine welcomeHome(Object berth, Object welcome, Object ship, Hud hud) {
    // The berth being hidden is the only sign of arrival here, so it must be shown when the story
    // starts, or the welcome would begin at once.
    co_await until([berth] { return !berth.shown(); });
    welcome.show();
    ship.place(Harbour::Berth).get<AudioSource>().play();
    // Scaled to nothing instead of hidden, so the HUD's objects still count as shown.
    hud.root.setLocalScale(0);
}

}  // namespace

void buildHomecoming(Stage& stage) {
    stage.brief("Bring your ship home to Port Merry. Follow the buoys, and keep clear of the mines.");
    stage.onFailure("The mines sank your ship. Slow down, and steer round the red lights.", false);
    stage.setWeather(Weather::Sunset);

    const std::vector<Vec3> course(std::begin(Course), std::end(Course));
    const Curve line{course};
    addSea(stage.place, 1060, Islands, stage.minimap());
    // The last point, at z 10, belongs to the berth, so the fairway ends at z -100.
    addFairway(stage.place, {course.begin(), course.end() - 1}, 58, 55);
    addChartedCourse(stage.root, course, stage.minimap());
    addSteamer(stage.place, "Ferry", ships::freighter(Teal), ships::Freighter, {150, 0, -190}, {85, 45});
    addYacht(stage.place, {-110, 0, -160}, 26, Pink);
    addYacht(stage.place, {130, 0, -850}, 24, Yellow);
    // After the first, the mines come in pairs, 15 apart along the course and 23 to 27 across it,
    // with a way between: offsets -7 and 19 leave 26.
    for (const Vec2 mine : Mines) addMine(stage.root, line.point(mine.x, mine.y));
    addSeaCoins(stage.root, course, 2.6f);

    const Gunboat player = addGunboat(stage, line.spot(0), "A shell will clear a mine. SAIL to go on");
    addHint(stage.root, "Push the throttle up and follow the buoys to the harbour. Mind the mines!");

    // The ship has arrived as it enters the ring.
    const Vec3 ring{0, 0.2f, 12};
    const Object berth = markGoal(markers::stopZone(stage.root, ring, 14));
    markers::beacon(berth, Vec3{0});
    // Arrival is judged by distance from this object, so it lies beyond the ring. If the distance
    // were 50, it would stand at z 52, and a ship coming straight up the axis would arrive at z 2,
    // 10 short of the ring's centre. The level must have a distance, since the result is
    // dereferenced.
    const Vec3 landfall = ring + AxisZ * (*echeckingdistanc::arrivalDistance(stage.level) - 10);
    auto& arrival = stage.root.addChild("Landfall", landfall).add<echeckingdistanc>();
    arrival.player = player.ship;
    arrival.ship = {player.ship};
    arrival.fadeImg = stage.hud.fade;

    // This ties the ending to the story: it puts the berth in the ending's hands, and welcomeHome
    // waits for the berth to be hidden.
    player.ending.cam2 = berth;
    // addWelcome runs now, while the level is built, and not when the story starts, so the crowd
    // is ready and hidden long before it is needed.
    stage.root.add<Story>([berth, welcome = addWelcome(stage), ship = player.ship, hud = stage.hud](Story*) {
        return welcomeHome(berth, welcome, ship, hud);
    });
}

}  // namespace roadshow
