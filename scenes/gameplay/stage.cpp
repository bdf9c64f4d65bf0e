/*
 * Sets up what the levels share, then offers the calls with which a level adds its player,
 * opponent, goals and coins. The constructor makes the controller, level roots, cameras, HUD and
 * dialogs, and fills the controller's slots, with hidden spare objects where there is nothing real
 * to put. Level code then replaces some of these: `addOpponent` takes over an enemy slot,
 * `setWeather` the skies and rain. `finish` comes last, because it looks at what the level has
 * built and supplies a closing shot or an opponent if there is none.
 */
#include "scenes/gameplay/stage.h"

#include "core/controls/fuel.h"
#include "core/controls/views.h"
#include "core/hud/display.h"
#include "core/hud/guidance.h"
#include "core/state/save_keys.h"
#include "missions/coins.h"
#include "missions/racing_driver.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/vehicles/bike.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/follow_camera.h"
#include "platform/window/screen.h"
#include "scenes/adverts/adverts.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/gameplay/player_seat.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/loading_overlay.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

using platform::setSky;

namespace {

/// The skies that the level controller chooses from by the level's number.
constexpr Weather Skies[] = {Weather::Rain,   Weather::Clear,      Weather::Morning,
                             Weather::Sunset, Weather::RainyNight, Weather::Night};
constexpr int EnvironmentMaterials = 4;
constexpr int EnvironmentTextures = 10;
constexpr int LevelCameras = 7;

/// Gives the player's own choice of car back when the scene ends.
class CarSlotLoan final : public Component {
public:
    // The exchange stores the old slot and sets the new one in one step, so the loan is in force
    // as soon as the component is added.
    explicit CarSlotLoan(int slot) : chosen_(std::exchange(game().carsno, slot)) {}

private:
    void onDestroy() override { game().carsno = chosen_; }

    int chosen_;
};

/// Once a level is over and the player looks on through the follow camera, its lens turns a little, and on
/// from there each frame, to bring the vehicle out from under the end panel: beside it, or below it.
void turnFromUnderEndPanel(Object lens, const platform::FollowCamera& follow) {
    // `turn` holds pitch and yaw in degrees, added up over the frames, and `settled` the rotation
    // they start from. `follow` is held by reference, so the rig's component must outlive this
    // callback.
    everyFrame(lens, [lens, &follow, turn = Vec2{0}, settled = platform::NoRotation]() mutable {
        const auto& camera = lens.get<Camera>();
        const bool over = game().gamewin || game().gameover;
        if (!over || !follow.target || &Camera::main() != &camera) {
            // After a continue, or when another camera takes over, the lens first goes back to its
            // settled rotation. Only then is that rotation read again, or the turn would become
            // part of it.
            if (turn != Vec2{0}) lens.setLocalRotation(settled);
            turn = Vec2{0};
            settled = lens.localRotation();
            return;
        }
        // The vehicle as the lens sees it, z being the distance ahead. The lens is already turned
        // by `turn`, so the error below is what remains to be corrected.
        const Vec3 seen =
            glm::conjugate(lens.rotation()) * (follow.target.toWorld(AxisY * 0.6f) - lens.position());
        // Behind the lens or nearly at it, the divisions by z would give a wild or mirrored
        // direction, so the turn stays as it is.
        if (seen.z <= 1) return;
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
        const float halfWidth = halfHeight * screen().aspect();
        const Vec2 at{seen.x / seen.z, seen.y / seen.z};
        const BesidePanel place = besideEndPanel();
        // The panel's place is a share of the half screen, scaled here to the same slopes as `at`.
        // Beside the panel the height wanted is the present one, so the pitch error is zero. With
        // a 60 degree field of view at 16:9, half the width is 1.03; for a place at -0.5 and a
        // vehicle dead ahead, the yaw error is about 27 degrees, and the clamp stops the turn at
        // 24.
        const Vec2 wanted{place.at.x * halfWidth, place.below ? place.at.y * halfHeight : at.y};
        // Turning by the lens's own yaw moves what it sees to the left; pitching down moves it up.
        const Vec2 error{glm::degrees(std::atan(wanted.y) - std::atan(at.y)),
                         glm::degrees(std::atan(at.x) - std::atan(wanted.x))};
        // No further than keeps the view on the vehicle's surroundings, whatever the vehicle does.
        turn = glm::clamp(turn + error * platform::smoothing(2.5f, time::frame()), Vec2{-16, 0}, Vec2{0, 24});
        lens.setLocalRotation(settled * platform::fromEuler({turn.x, turn.y, 0}));
    });
}

}  // namespace

// The controller is the scene's first component, so it hides the level roots before anything in them starts.
Stage::Stage(const std::string& title)
    : gamePlay(Object::create("GamePlay")), controller(gamePlay.add<GameController>()) {
    gamePlay.add<Roadbook>();
    place = Object::create("Place");
    offstage_ = Object::create("Offstage").hide();
    // Every level gets a root under its own name, but only the current one is kept in `root`, for
    // the level to build in.
    for (int number = 1; number <= LevelCount; ++number) {
        const Object levelRoot = Object::create(formatted("Level{}", number));
        if (number == level) root = levelRoot;
    }
    for (int number = 1; number <= LevelCameras; ++number) Object::create(formatted("CameraLevel{}", number));

    cameraRig = Object::create("VelkCamera");
    cameraRig.add<platform::FollowCamera>();
    camera = cameraRig.addChild("VelkMainCamera");
    camera.add<Camera>();
    turnFromUnderEndPanel(camera, cameraRig.get<platform::FollowCamera>());
    bonnetCamera_ = Object::create("BonnetCamera").hide();
    auto& bonnet = bonnetCamera_.add<Camera>();
    bonnet.depth = 1;
    bonnet.fieldOfView = 62;

    guide = Object::create("1");
    guide.add<GuideArrow>().model = markers::guideArrow(guide, Vec3{0}, ui::Green).setLocalScale(0.62f);
    // Only a level with an opponent has its sky looked up by number; the others start under a
    // clear one.
    const bool dressed = GameController::opponentOf(level).has_value();
    sun_ = addSun(place, dressed ? Skies[GameController::dressingOf(level).sky] : Weather::Clear);
    rain_ = effects::rain(place).hide();

    overlay = overlay::create("SprivCamera");
    hud = buildHud(overlay, gamePlay);
    guide.get<GuideArrow>().map = hud.map;
    dialogs = buildDialogs(overlay, gamePlay, title);
    addRatePopup(overlay);
    addServices();
    gamePlay.add<LevelHandler>();
    gamePlay.add<CamsHandler>();
    gamePlay.add<CapsuleManController>();
    gamePlay.add<prefs1>();
    // The bonnet camera covers the follow camera, which can stay on for the missions that switch it
    // themselves.
    Objects views(1 + 2 * VehiclesPerFamily, bonnetCamera_);
    // The first view is a spare, so choosing it turns on nothing visible and the follow camera
    // shows through. Every other entry is the same bonnet camera, whichever vehicle slot is in
    // use.
    views.front() = spare();
    hud.tools.add<cameractive>().cam = views;

    controller.controls = drivingControls({spare(), spare(), hud.tools, hud.fuelGauge, hud.map, hud.readouts,
                                           hud.guidance, hud.coins, hud.steeringSwitch, hud.levelButtons});
    // The enemy slots get a spare each, whereas all map icons share a single one, as do the
    // things, because `spare()` runs once for the whole list.
    controller.Enemys = spares(GameController::OpponentCount);
    controller.mapicon = Objects(GameController::MapIconCount, spare());
    controller.things = Objects(GameController::ThingCount, spare());
    // These two replace shared spares, so they must come after the list is filled.
    controller.things[GameController::CarUnlocked] = dialogs.carUnlocked;
    controller.things[GameController::BikeUnlocked] = dialogs.bikeUnlocked;
    controller.cam = cameraRig;
    controller.map = hud.map;
    controller.storybg = dialogs.briefing;
    controller.rain = rain_;
    controller.endingpoint = spare();
    controller.Loading = ui::loadingOverlay(overlay);
    controller.indicate = guide;
    controller.connect = dialogs.noConnection;
    controller.GameOverSFX = gamePlay.add<AudioSource>(sounds::lose());
    controller.GameOverSFX->ignoresListener = true;
    // In the order of `Skies`, so that a sky's number means the same here as for the sun above.
    for (const Weather weather : Skies) controller.skyboxes.push_back(skyOf(weather));
    for (int slot = 0; slot < EnvironmentMaterials; ++slot)
        controller.environmentmaterial.push_back(platform::makeMaterial());
    controller.texture.resize(EnvironmentTextures);
    setSky(skyOf(Weather::Clear));
}

void Stage::brief(const std::string& objective) {
    dialogs.objective->text = dialogs.reminder->text = objective;
}

void Stage::onFailure(const std::string& reason, bool offersContinue) {
    dialogs.failReason->text = reason;
    dialogs.withContinue.setShown(offersContinue);
    dialogs.withoutContinue.setShown(!offersContinue);
}

void Stage::setWeather(Weather weather) {
    sun_.hide().destroy();
    sun_ = addSun(place, weather);
    setSky(skyOf(weather));
    // Whichever sky the controller picks by number, it now gets this one. The spare in its rain
    // slot likewise keeps it from switching the real rain, which is set here for good.
    std::ranges::fill(controller.skyboxes, skyOf(weather));
    rain_.setShown(weather == Weather::Rain || weather == Weather::RainyNight);
    controller.rain = spare();
}

VehicleKind Stage::chosenKind() const {
    return game().PlayerSelect == Bikes ? bikeKind(game().bikeno) : carKind(game().carsno);
}

Object Stage::addPlayer(VehicleKind kind, const Spot& spot, Object parent) {
    return seatPlayer(buildVehicle(kind, parent, spot), Seat::of(kind));
}

Object Stage::seatPlayer(Object vehicle, const Seat& seat) {
    // A vehicle that came with a tag of its own keeps it.
    if (vehicle.tag().empty()) vehicle.setTag("Player");
    if (auto* car = vehicle.tryGet<CarController>()) car->playerDriven = true;
    if (auto* bike = vehicle.tryGet<BikeController>()) bike->playerRidden = true;
    if (seat.collectsCoins) vehicle.add<addpoint>();
    auto& icon = vehicle.add<MapIcon>();
    icon.color = ui::Blue;
    icon.shape = MapIcon::Shape::Arrow;

    auto& seated = vehicle.add<PlayerSeat>();
    // `PlayerSeat::takeSeat` reads all five of these when the vehicle appears, so none may be left
    // out.
    seated.seat = seat;
    seated.hud = hud;
    seated.controller = controller;
    seated.guide = guide;
    seated.bonnetCamera = bonnetCamera_;
    return vehicle;
}

void Stage::lendCarSlot(int slot) {
    gamePlay.add<CarSlotLoan>(slot);
}

void Stage::useFuel(Object vehicle, float seconds) {
    lendCarSlot(3);
    hud.fuelGauge.parent().show();
    auto& tank = vehicle.add<fuel>();
    tank.controls = drivingControls({hud.tools, hud.levelButtons, hud.map, hud.guidance});
    tank.filling = hud.fuelGauge;
    // Turns the seconds into frames, and the speed into a value of which 0.02 a frame adds up to
    // one full tank over them. With `PlaySpeed` at 1 and 60 frames a second, 60 seconds are 3600
    // frames and the speed is 1 / 72. The seconds must be above zero.
    const float frames = seconds / PlaySpeed * static_cast<float>(screen().targetFrameRate);
    tank.speed = 1 / (0.02f * frames);
    // Replaces any failure text set before, so a level with other words must call `onFailure`
    // after this.
    onFailure("You ran out of fuel. Continue with a full tank?", true);
}

void Stage::parkOpponent(const Spot& spot, Object parent) {
    if (GameController::opponentOf(level)) addOpponent(parent, spot);
}

Object Stage::addOpponent(Object parent, const Spot& spot) {
    const Object car = buildVehicle(VehicleKind::Saloon, parent, spot);
    // The car stands frozen, with its engine hidden and its driver switched off, until something
    // sets it going.
    car.get<Body>().freeze();
    auto& controls = car.get<CarController>();
    controls.canControl = false;
    controls.engine.hide();
    car.add<AiCarDriver>().setEnabled(false);
    // Takes the place of the spare in the enemy slot. The level must have an opponent, as the
    // optional is read unchecked; `parkOpponent` and `finish` both test it first.
    return controller.Enemys[*GameController::opponentOf(level)] = car;
}

void Stage::addWays(const std::vector<Minimap::Stroke>& strokes) const {
    std::ranges::copy(strokes, std::back_inserter(minimap().strokes));
    roadbook().addEitherWay(strokes);
}

Objects Stage::drivingControls(std::initializer_list<Object> more) const {
    Objects list{hud.forward, hud.backward, hud.left, hud.right, hud.wheel};
    list.insert(list.end(), more);
    return list;
}

Object Stage::spare() const {
    // Its parent is hidden, so code may show or hide a spare without anything appearing.
    return offstage_.addChild();
}

Objects Stage::spares(int count) const {
    Objects list(count);
    std::ranges::generate(list, [this] { return spare(); });
    return list;
}

void Stage::finish() {
    // The guide's beacon, for goals that have none of their own.
    guide.get<GuideArrow>().beacon = markers::beacon(Object::create("GoalBeacon")).hide();
    // Every level ends on what it was about; the player's own vehicle, where the level framed nothing else.
    const bool framed = std::ranges::any_of(platform::topObjects(), [](Object top) {
        // `ClosingShot` is the name `addClosingShot` gives its stand, so a level that called it
        // gets no second shot.
        return top.findDescendant("ClosingShot") || top.findDescendant("WinnerCamera");
    });
    if (!framed) addSeatClosingShot(*this);
    const auto opponent = GameController::opponentOf(level);
    // A slot that still holds its spare has no `CarController`. It then gets a real car out of
    // sight, while a car already parked is left alone.
    if (opponent && !controller.Enemys[*opponent].has<CarController>()) addOpponent(offstage_, {});
}

Object markGoal(Object object, std::string hint) {
    object.add<Goal>();
    object.add<MapIcon>();
    // An empty hint adds no `Hint` at all. The object itself comes back, so calls can be chained.
    return hint.empty() ? object : addHint(object, std::move(hint));
}

Object addHint(Object object, std::string hint) {
    object.add<Hint>(std::move(hint));
    return object;
}

void addCoins(Object parent, std::span<const Vec3> points) {
    for (const Vec3 point : points) {
        // Points are given at ground level, and each coin floats one unit above its own.
        const Object coin = markers::coin(parent, point + AxisY).setTag("point");
        coin.add<SphereCollider>(1.2f).setTrigger(true);
        coin.add<AudioSource>(sounds::coin());
        coin.add<Coin>();
    }
}

void addCoins(Object parent, Vec3 from, Vec3 to, int count) {
    std::vector<Vec3> points;
    // Both ends get a coin: five from 0 to 20 stand at 0, 5, 10, 15 and 20. A single coin stands
    // at `from`, where the `max` avoids a division by zero, and a count of zero adds none.
    for (int index = 0; index < count; ++index)
        points.push_back(
            glm::mix(from, to, static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1))));
    addCoins(parent, points);
}

}  // namespace roadshow
