// The excavator's level: five marked spots to dig, and a dumper to fill.
#include "core/controls/machines.h"
#include "core/controls/views.h"
#include "missions/digging.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/machines/arm_coach.h"
#include "scenes/levels/machines/site.h"
#include "scenes/vehicles/lorries.h"
#include "scenes/vehicles/plant.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

namespace {

using namespace palette;

/// The bearing and the distance of each dig spot from the excavator.
constexpr std::array<Vec2, 5> DigSpots{{{0, 6.4f}, {-30, 7.2f}, {-56, 5.4f}, {-80, 7.2f}, {-108, 5.6f}}};
// In degrees, like the spots' bearings. The cones and dig spots lie between -135 and 30, so a
// dumper at 62 stands clear of both.
constexpr float DumperBearing = 62;
constexpr float DumperDistance = 6.2f;
constexpr float DiggingHeight = 1.1f;  ///< Of the wrist, with the bucket in the ground.
// Together with DiggingHeight this gives the wrist a working band over a spot: below 0.25 it
// counts as obstructed, and above 1.1 it is too high for the digging task.
constexpr float Bedrock = 0.25f;
// Over the lorry the wrist counts as obstructed below this height. The travel height (3.4) and the
// lowest tipping height (3.5) are derived from it, so they stay above it when it changes.
constexpr float OverDumper = 3.3f;
/// How far from a dig spot's middle, or the bed's, the wrist may stop: the teeth still reach it from there,
/// and the ring drawn round a spot is wider still.
constexpr float BucketSlack = 1.2f;

/// The bucket's lever. The excavator's own controls only move the bucket; this also says what it is doing.
class BucketLever final : public Component {
public:
    explicit BucketLever(const Excavator& excavator) : excavator_(excavator) {}

    void scoop() {
        move().fingersDown();
        signalTool(false, true);
    }
    // The first flag follows the soil, so tipping an empty bucket signals (false, false), the same
    // as letGo().
    void tip() {
        move().fingersUp();
        signalTool(excavator_.soil.shown(), false);
    }
    void letGo() {
        move().pauseFingers();
        signalTool(false, false);
    }

    // The lever built in buildExcavation() names these operations by string, so a name changed
    // here has to be changed there too.
    const Operations& operations() const override {
        static const Operations table{
            {"scoop", &BucketLever::scoop}, {"tip", &BucketLever::tip}, {"letGo", &BucketLever::letGo}};
        return table;
    }

private:
    excavatorMove& move() const { return excavator_.root.get<excavatorMove>(); }

    // A copy of the handles, because the Excavator in buildExcavation() is a local that is gone
    // once the level has been built.
    Excavator excavator_;
};

// The name comes from the mission's table of digs. The ring's 1.6 exceeds BucketSlack, so a wrist
// that stops within the slack is still inside the ring.
Object addDigSpot(Object parent, std::string_view name, Vec3 at) {
    const Object spot = addTrigger(parent, std::string{name}, "Dig", {at}, {1.7f, 0.5f, 1.7f});
    markers::stopZone(spot, Vec3{0}, 1.6f);
    return spot;
}

/// Gives the spot a mound of loose earth, and returns the hole that takes its place.
Object addHole(Object parent, Vec3 at, int seed) {
    const Object mound = addPart(
        parent, "Mound", MeshBuilder().color(Soil).blob(Vec3{0}, {1.4f, 0.6f, 1.4f}, seed).build(), at);
    // The darker, smaller disc lies 0.02 above the larger one, so that the two surfaces do not
    // coincide, and the torus forms the rim round both.
    MeshBuilder mesh;
    mesh.color(Soil.shaded(0.55f))
        .disc(AxisY * 0.05f, AxisY, 1.25f)
        .color(Soil.shaded(0.3f))
        .disc(AxisY * 0.07f, AxisY, 0.85f);
    mesh.color(Soil).torus(Vec3{0}, AxisY, 1.3f, 0.2f, 10, 5);
    const Object hole = soundWhenShown(addPart(parent, "Hole", mesh.build(), at).hide(), sounds::pickup());
    // The mound follows the hole, so whoever shows the hole need not know about the mound, and the
    // two are not left standing together.
    showWhile(parent, mound, [hole] { return !hole.shown(); });
    return hole;
}

// Hangs below the wrist and waits to be started, since playsWhenShown is off. At 70 grains a
// second living 0.65 seconds, about 45 are in the air at once, and each drops roughly 2.1 under
// the acceleration of 10.
Object addFallingSoil(Object wrist) {
    auto& soil = wrist.addChild("FallingSoil", {0, -0.5f, 0}).add<Particles>();
    soil.playsWhenShown = false;
    soil.rate = 70;
    soil.startLifetime = 0.65f;
    soil.startSpeed = 0.5f;
    soil.volume = Vec3{0.8f};
    soil.acceleration = -AxisY * 10.0f;
    soil.startSize = soil.endSize = 0.5f;
    soil.startColor = soil.endColor = Soil;
    return soil.self();
}

void dressSite(Object place) {
    // Twelve cones, from -135 to 30 in steps of 15. At a distance of 10 they stand outside the
    // farthest dig spot, at 7.2, and the roadblocks stand behind them at 11.5.
    for (float bearing = -135; bearing <= 30; bearing += 15)
        put(place, props::cone(), {heading(bearing) * 10.0f});
    for (const float bearing : {-70.0f, -40.0f, -10.0f})
        put(place, props::roadblock(), {heading(bearing) * 11.5f, bearing});
    put(place, props::heap(Soil), {{-15, 0, 12}});
    put(place, props::heap(Sand), {{16, 0, 13}});
    put(place, props::pipes(), {{-15, 0, 0}, 20});
    addPerson(place, {heading(18) * 11.0f, 200}, {2, Outfit::Worker}, Stance::Wave);
    addPerson(place, {heading(-55) * 12.5f, 125}, {5, Outfit::Worker});
    addWalker(place, {{-10, 0, 15}, {10, 0, 15}, {8, 0, 18}, {-9, 0, 18}}, 4);
}

}  // namespace

void buildExcavation(Stage& stage) {
    stage.brief("Dig out the five marked spots and tip each bucketful into the dumper.");
    stage.dialogs.keys->text = "Keys: arrows and W, S move; Q scoops, E tips";
    stage.setWeather(Weather::Morning);
    addRuralSite(stage, {.clear = {30, 24}, .surface = Surface::Dirt, .name = "GROUNDWORKS", .seed = 10});
    dressSite(stage.place);

    const Excavator excavator = buildExcavator(stage.place, {});
    const Object wrist = excavator.wrist, soil = excavator.soil;
    excavator.root.add<Body>().freeze();
    addElectrics(excavator.root, {3, 3, 4}, sounds::Engine::Diesel, sounds::Horn::Truck);
    stage.seatPlayer(excavator.root, {.collectsCoins = false});
    // The arm is worked from the lever panel and the arm controls added below, so the usual
    // driving and tool buttons make way for them.
    stage.hud.driving.hide();
    stage.hud.tools.hide();
    auto& move = excavator.root.get<excavatorMove>();
    move.map = stage.hud.map;
    // The same limit serves as the digging task's upper height, so the dust also shows the player
    // that the bucket is low enough.
    showWhile(stage.root, effects::dust(wrist, Vec3{0}, 1.6f),
              [wrist] { return wrist.position().y < DiggingHeight; });

    auto& orbit = addShot(stage.place, Vec3{0}, AxisZ).add<MouseOrbit>();
    orbit.target = stage.place.addChild("Focus", {0.3f, 0.5f, 0.5f});
    orbit.distance = 22.5f;
    orbit.x = -26;
    orbit.y = 40;
    orbit.yMinLimit = 22;
    // The site's last shot takes in the whole machine, its arm and the dumper it filled.
    addClosingShot(stage, excavator.root, {-11, 9, -14});

    const Vec3 bed = heading(DumperBearing) * DumperDistance;
    // Shifting by the bed's middle puts the bed, rather than the lorry's origin, at the point
    // where the arm task sends the wrist.
    const Dumper dumper =
        parkDumper(stage.place, beside({bed, DumperBearing + 90}, -flat(Dumper::BedMiddle)));
    addTrigger(dumper.vehicle, "DumpPlace", "Enter", {Dumper::BedMiddle}, {1.2f, 8, 2.4f});
    // The mission's heights for the pile are tiny, so the load is scaled up within it.
    const Object pile = dumper.load.parent().addChild("Pile", dumper.load.localPosition()).hide();
    // The two scales multiply: the pile starts at FullPile / 2 and the load within it at 1 /
    // FullPile, which shows half the load's height. At FullPile the product is 1, the full load.
    // The pile was created at the load's old position, so the load itself moves to zero.
    dumper.load.setParent(pile).setLocalPosition(Vec3{0}).setLocalScale({1, 1 / digobj::FullPile, 1});
    pile.setLocalScale({1, digobj::FullPile / 2, 1});
    showWhile(stage.root,
              markers::bay(stage.root, {bed + AxisY * Dumper::Size.y, DumperBearing}, {4, 2.5f}, Green),
              [soil] { return soil.shown(); });

    const Object panel = ui::group(stage.hud.levelButtons, "ExcavatorLevers");
    excavator.bucket.add<Body>().freeze();
    auto& mission = excavator.bucket.add<digobj>();
    // Fills each slot with a spare first, so this has to come before the assignments below, which
    // replace the ones that this level uses.
    mission.obje = stage.spares(digobj::ThingCount);
    mission.obje[digobj::Soil] = soil;
    mission.obje[digobj::Pile] = pile;
    mission.stops.set(digobj::DumpMarker, markers::beacon(stage.root, bed, Green).hide());
    mission.part = addFallingSoil(wrist);
    Objects spots;
    for (const digobj::Dig& dig : digobj::Digs) {
        // The number of spots made so far is the index of this one, so the list must grow only at
        // the end of the loop. For the third dig it is 2, which gives bearing -56 and distance
        // 5.4. A sixth dig would make at() throw.
        const Vec2 polar = DigSpots.at(spots.size());
        const Vec3 at = heading(polar.x) * polar.y;
        mission.obje[dig.hole] = addHole(stage.place, at, dig.hole);
        // Just the first spot starts out shown. It gets no sound, since it is there from the
        // beginning; the later ones ring when they appear.
        const Object spot = addDigSpot(stage.root, dig.trigger, at).setShown(spots.empty());
        if (!spots.empty()) soundWhenShown(spot, sounds::ring());
        mission.stops.set(dig.marker, spots.emplace_back(spot));
    }
    addTally(stage, "Loads", std::ssize(spots), [digging = Ref{mission}] {
        return digging->tipped();
    }).advance(TallyWithoutMap);

    // Must sit on the bucket, because that is the object to which the lever below sends its
    // operations.
    excavator.bucket.add<BucketLever>(excavator);
    const Object lever = addLever(ui::anchored(panel, ui::BottomRight), {-1.95f, 3.3f}, excavator.bucket,
                                  {.caption = "SCOOP       TIP   ",
                                   .first = {"Scoop", ui::Icon::Hook, "scoop", {Key::Space, Key::Q}},
                                   .second = {"Tip", ui::Icon::Replay, "tip", {Key::E}},
                                   .release = "letGo",
                                   .color = ui::Orange});
    // Decides anew at each call what the arm should do next. Soil in the bucket comes first, then
    // the first spot that is shown, and with neither there is no task. It captures copies, so it
    // has to be created after the spots and the lever.
    const auto task = [=]() -> std::optional<ArmTask> {
        if (soil.shown())
            return ArmTask{.at = bed,
                           .low = OverDumper + 0.2f,
                           .hint = "Hold TIP to empty the bucket",
                           .button = lever.findChild("Tip"),
                           .within = BucketSlack};
        for (const Object spot : spots)
            if (spot.shown())
                return ArmTask{.at = spot.position(),
                               .high = DiggingHeight,
                               .hint = "Hold SCOOP to fill the bucket",
                               .button = lever.findChild("Scoop"),
                               .within = BucketSlack};
        return std::nullopt;
    };
    // Tells whether the wrist is in the ground or in the lorry. Taking absolute values in the
    // lorry's own frame lets one comparison cover both sides and both ends, with a margin of 0.6
    // round the body.
    const auto obstructed = [wrist, lorry = dumper.vehicle] {
        if (wrist.position().y < Bedrock) return true;
        const Vec3 at = glm::abs(lorry.toLocal(wrist.position()));
        return at.x < Dumper::Size.x / 2 + 0.6f && at.z < Dumper::Size.z / 2 + 0.6f && at.y < OverDumper;
    };
    const Object work = stage.root.addChild("Work");
    addArmControls(work, panel,
                   {.base = excavator.root,
                    .tool = wrist,
                    .messages = {{"leftTurn", "rightTurn", "pauseTurn"},
                                 {"handDown", "handUp", "pauseHand"},
                                 {"armDown", "armUp", "pauseArm"}},
                    .travelHeight = OverDumper + 0.1f,
                    .task = task,
                    .obstructed = obstructed,
                    .joints = {move.turn, move.arm, move.hand}});
    // Both halves are handed over, the panel on screen and the object that works the arm, so that
    // the mission can treat them as one set.
    mission.controls = {panel, work};
}

}  // namespace roadshow
