// Sink the smuggler with a handful of shells, then race the launch to the harbour.
#include "combat/ship_battle.h"
#include "core/hud/texts.h"
#include "core/level/outcome.h"
#include "core/level/outcome_triggers.h"
#include "core/level/story.h"
#include "platform/tween/tween.h"
#include "platform/vehicles/follow_camera.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/props.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/ships/bridge.h"
#include "scenes/levels/ships/gunboat.h"
#include "scenes/levels/ships/gunnery.h"
#include "scenes/levels/ships/shipping.h"
#include "scenes/places/sea.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

namespace {

using namespace palette;

constexpr int Shells = 6;
constexpr Vec3 Hideout{-40, 0, -660};
constexpr Spot LaunchStart{{10, 0, -620}, 20};
constexpr Seat LaunchSeat{
    .cameraDistance = 11, .cameraHeight = 4.6f, .bonnetCamera = {0, 2.2f, 1.2f}, .arrowHeight = 5.4f};

constexpr Vec3 RunHome[] = {LaunchStart.position, {45, 0, -540},  {110, 0, -470}, {105, 0, -390},
                            {20, 0, -340},        {-65, 0, -290}, {-70, 0, -215}, {-10, 0, -160},
                            {0, 0, -110},         Harbour::Mouth};

constexpr Island Islands[] = {{-150, -880, 48, 17},
                              {95, -850, 34, 11},
                              {130, -700, 16, 20, Island::Crag},
                              {-205, -660, 52, 24},
                              {20, -440, 48, 18},
                              {185, -430, 42, 15},
                              {105, -545, 11, 13, Island::Crag},
                              {-90, -500, 18, 22, Island::Crag},
                              {15, -250, 42, 13},
                              {-150, -270, 46, 21, Island::Wooded},
                              {-45, -370, 12, 12, Island::Crag}};

/// Deals out the shells, and keeps the counter on its object from ending the level while the last one may
/// still hit.
class ShellRation final : public Component {
public:
    explicit ShellRation(DeckGun& gun) : gun_(gun) {}

private:
    void onStart() override { game().shoot = Shells; }

    void onFrame() override {
        if (game().shoot > 0) return;
        auto& counter = self().get<remainshoot>();
        counter.shoot->text = "00";
        counter.setEnabled(!gun_->shellInFlight() && canFail());
        game().gameover |= counter.enabled();
    }

    Ref<DeckGun> gun_;
};

Object addShellCounter(Stage& stage, DeckGun& gun) {
    gun.rationed = true;
    const Object row = addStatusRow(stage.hud.readouts, 1, "SHELLS");
    const Object count = ui::label(row, "", {0.68f, 0}, {.size = 0.48f});
    count.add<ShellRation>(gun);
    count.add<remainshoot>().shoot = count.get<Text>();
    return row;
}

/// The gunboat hove to by the burning wreck, hidden. It stays for the rest of the level.
Object addAftermath(Object parent) {
    const Object scene = parent.addChild("Aftermath").place(LaunchStart).hide();
    addScenery(scene, ships::gunboat(), {{-5.4f, 0, -4}}, {.solid = Solid::Box});
    ships::addCannon(scene, ships::GunboatMounting + Vec3{-5.4f, 0, -4}, Blue);
    MeshBuilder davits;
    for (const float z : {-2.4f, 2.0f})
        davits.color(White)
            .beam({-2.7f, 2.2f, z}, {-2.4f, 6, z}, {0.25f, 0.25f})
            .beam({-2.5f, 5.9f, z}, {0, 6.4f, z}, {0.25f, 0.25f});
    addScenery(scene, davits.build());

    const Object wreck =
        addPart(scene, "Wreck", ships::freighter(Charcoal), {-2, -0.5f, -46}).setLocalEuler({-20, -70, 16});
    ships::addBlaze(scene, {-7, 6, -44});
    tween::move(wreck, {.y = -5, .time = 20, .local = true});
    return scene;
}

constexpr float Lowering = 2.4f;  ///< The launch, from the davits to the water.
constexpr float Splashing = 1.2f;

/// The launch on the davits, seen from the gunboat's deck.
struct Launching {
    Object cutIn;  ///< Shown by the mission for the length of the cut-in.
    Object boat, splash;
};

Launching addLaunching(Stage& stage, Object shot) {
    addShot(shot, {10, 6.5f, 13}, {-1, 2.5f, -4}, 60);
    const Object boat = addPart(shot, "Launch", ships::launch(), AxisY * 3.2f);
    addSeatedDriver(boat, {0, 1.3f, -0.85f});
    const Object splash = effects::splash(shot, Vec3{0}, 2).hide();
    splash.get<Particles>().volume = {3.4f, 0, 7};
    soundWhenShown(splash, sounds::splash());

    const Object cutIn = ui::group(ui::anchored(stage.overlay, ui::Bottom), "CutIn", {0, 1.2f}).hide();
    ui::title(cutIn, "Direct hit! Now take the news to port", Vec2{0}, 0.65f);
    return {cutIn, boat, splash};
}

/// What the hunt's ending works with.
struct Ending {
    Object ship;       ///< The player's gunboat, which the mission hides under its fade.
    Object aftermath;  ///< The gunboat hove to by the wreck, which takes its place.
    Object shot;       ///< The launching, under the aftermath.
    Launching launching;
    Object launch;  ///< The one that the player takes home.
    Objects past;   ///< What the hunt leaves behind.
};

Routine endHunt(Ending ending) {
    // Under the fade, the gunboat is hove to by the burning wreck, and the hunt's parts are done with.
    co_await until([ship = ending.ship] { return !ship.shown(); });
    ending.aftermath.show();
    for (const Object past : ending.past) past.hide();

    // The cut-in: the launch is lowered from the davits and splashes down. The mission silences the game, and
    // the story lets it be heard again.
    co_await until([cutIn = ending.launching.cutIn] { return cutIn.shown(); });
    listener().paused = game().pause;
    tween::move(ending.launching.boat, {.y = 0, .time = Lowering, .ease = Ease::InCubic, .local = true});
    co_await seconds(Lowering);
    ending.launching.splash.show();
    co_await seconds(Splashing);
    ending.launching.splash.hide();

    // The player takes the launch home.
    co_await until([launch = ending.launch] { return launch.shown(); });
    listener().paused = game().pause;
    ending.shot.hide();
}

Object addHarbourFinish(Stage& stage, const Objects& controls) {
    auto& win = stage.gamePlay.add<controloff>();
    win.controls = controls;
    win.controls.insert(win.controls.end(), {stage.hud.tools, stage.spare(), stage.hud.map});
    win.controls[controloff::CameraRig].add<platform::FollowCamera>();

    const Object finish = addTrigger(stage.root, "Finish", "", {Harbour::Mouth}, {Harbour::MouthWidth, 6, 4});
    put(finish, ghost(props::gantry("FINISH", Harbour::MouthWidth / 2 + 1)), {AxisY * -0.5f}, 2);
    whenTouched(finish, "Player", {stage.gamePlay, "off"});
    return markGoal(finish, "Throttle up, and race the launch between the buoys to the harbour");
}

}  // namespace

void buildSmugglerHunt(Stage& stage) {
    stage.brief(
        "Sink the smuggler's freighter with one of your six shells, then race the launch to the harbour.");
    stage.onFailure("The smuggler got away. Stop out of reach of her gun, and fire when the ring is green.",
                    false);
    stage.setWeather(Weather::Clear);

    addSea(stage.place, 1060, Islands, stage.minimap());
    addYacht(stage.place, {60, 0, -915}, 20, Red);
    addYacht(stage.place, {110, 0, -180}, 28, Purple);
    addSeaCoins(stage.root, {{-20, 0, -960}, {-30, 0, -720}}, 2.6f);
    const Gunboat player =
        addGunboat(stage, {{-20, 0, -960}},
                   "Lay the ring inside the white circle ahead of her, and fire when it is green");
    const Object counter = addShellCounter(stage, player.gun);

    const Object smuggler =
        addSteamer(stage.place, "Smuggler", ships::freighter(Charcoal), ships::Freighter, Hideout, {70, 45});
    addGunCrew(smuggler.setTag(EnemyShipTags[FirstShip]), player.ship);
    addLeadMark(player.lineOfFire, smuggler);
    const Object hunt = addHint(stage.root.addChild("Hunt"),
                                "Push the throttle up, close in on the freighter, then take the CANNON");

    controlshide& story = player.ending;
    story.cam2 = hunt;
    story.ships = {markTarget(smuggler, Red)};
    story.fies = {stage.spare(), ships::addBlaze(smuggler.findChild("Model"), {0, 5.5f, 3}).hide()};
    story.boatship =
        ships::addCraft(stage.place, "Launch", ships::launch(), ships::Launch, LaunchStart).hide();
    addSeatedDriver(story.boatship.findChild("Model"), {0, 1.3f, -0.85f});
    takeHelm(stage, story.boatship, story.controls, LaunchSeat);

    const Object aftermath = addAftermath(stage.root), shot = aftermath.addChild("Launching");
    const Launching launching = addLaunching(stage, shot);
    story.ani = launching.cutIn;
    showWhile(stage.root, stage.hud.hornButton, [shot] { return !shot.active(); });
    const Ending ending{player.ship, aftermath,      shot,
                        launching,   story.boatship, {smuggler, counter, story.playerbar}};
    stage.root.add<Story>([ending](Story*) { return endHunt(ending); });

    const std::vector<Vec3> course(std::begin(RunHome), std::end(RunHome));
    const Object run = stage.root.addChild("RunHome").hide();
    addFairway(run, {course.begin() + 1, course.end() - 1}, 34, 36);
    addChartedCourse(run, course, stage.minimap());
    addSeaCoins(run, course, 1.5f);
    story.arr.insert(story.arr.end(), {run, addHarbourFinish(stage, story.controls).hide()});
}

}  // namespace roadshow
