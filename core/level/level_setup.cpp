// The level controller as the scene begins.
#include "core/level/game_controller.h"
#include "platform/vehicles/car.h"
#include "platform/vehicles/follow_camera.h"

namespace roadshow {

namespace {

// Bounds the race tables: code that looks up a speed or a finish must keep to levels 1 to 20.
constexpr int RaceLevels = 20;
constexpr int LevelCameras = 7;

/// The opponent's top speed in km/h from level 1 on; 0 leaves it as the scene has it.
constexpr std::array<float, RaceLevels> OpponentSpeeds{
    0, 83, 100, 110, 130, 140, 140, 150, 160, 170,  // against bikes
    0, 70, 80,  85,  95,  0,   87,  90,  95,  100,  // against cars
};

constexpr float FinishHeight = 7.95f;

/// Levels n and n + 10 share a row.
constexpr std::array<GameController::Dressing, 10> Dressings{{
    {{3, 4, 5, 6}, 1, false, 88.6f, 836.5f, -37},
    {{0, 1, 1, 2}, 2, false, 445, 1313.75f, -49.5f},
    {{3, 7, 8, 9}, 2, false, 494.7f, 1443.6f, -43.5f},
    {{0, 1, 1, 2}, 0, true, 570.92f, 1813.1f, -37.5f},
    {{3, 4, 5, 6}, 3, false, 868.5f, 2066.5f, -22.15f},
    {{3, 7, 8, 9}, 1, false, 968.35f, 2296.67f, -79.5f},
    {{0, 1, 1, 2}, 0, true, 820.3f, 2735.3f, -30.9f},
    {{3, 4, 5, 6}, 0, true, 1737.5f, 3575.5f, -30.9f},
    {{3, 7, 8, 9}, 5, false, 2065.1f, 4662.45f, 30.3f},
    {{3, 4, 5, 6}, 5, true, 407.6f, 5511, 20},
}};

}  // namespace

void requestAdvert(adLocation moment) {
    if (const auto manager = AdsManager::instance()) manager->showAd(moment);
}

// Doubles as the test for a race level. Levels 1 to 10 meet the bike, 11 to 15 the early car and
// 16 to 20 the late one; for any other level the result is empty and must not be dereferenced.
std::optional<GameController::Opponent> GameController::opponentOf(int level) {
    if (level < 1 || level > RaceLevels) return std::nullopt;
    return level <= 10 ? BikeRival : level <= 15 ? EarlyCarRival : LateCarRival;
}

const GameController::Dressing& GameController::dressingOf(int level) {
    // Level 13 gives 12 % 10 = 2, the third row, the same as level 3. The level must be at least
    // 1, since the subtraction would otherwise wrap to an unrelated row.
    return Dressings.at((level - 1) % Dressings.size());
}

Spot GameController::finishOf(int level) {
    const Dressing& dressing = dressingOf(level);
    return {{dressing.x, FinishHeight, dressing.z}, dressing.yaw};
}

std::optional<int> GameController::chosenSlot() {
    const bool bike = game().PlayerSelect == Bikes;
    const int number = bike ? game().bikeno : game().carsno;
    // `Family::Cars` needs its qualifier because plain `Cars` would name this class's method. The
    // number is checked against one family's size, so a bad choice cannot reach into the other
    // family's slots.
    if ((!bike && game().PlayerSelect != Family::Cars) || number < 0 || number >= VehiclesPerFamily)
        return std::nullopt;
    // The bikes follow all the cars, so bike 0 sits at slot `VehiclesPerFamily`.
    return bike ? VehiclesPerFamily + number : number;
}

Object GameController::chosenVehicle() const {
    return chosenSlot() ? cars[*chosenSlot()] : Object{};
}

void GameController::onStart() {
    requestAdvert(adLocation::GamePlay);
    // The level-complete dialog turns this volume to 0 and `EnableTimeScale` pauses the sound, so
    // both are set afresh for the new level.
    listener() = {.paused = false, .volume = 1};
    resetLevelState();
    controls[Wheel].setLocalScale(0);
    time::setScale(PlaySpeed);

    const int level = game().i_CurrentLevel;
    // In levels 11 to 20 the four driving buttons stay as they are and lose just this component.
    if (level > 10 && level <= RaceLevels) {
        for (const int slot : {hud::Forward, hud::Backward, hud::SteerLeft, hud::SteerRight})
            controls[slot].component("Controller_bike_Qarv").setEnabled(false);
    }
    // Both calls index tables by level, and `tuneOpponent` dereferences the opponent's slot, so
    // they depend on this check.
    if (opponentOf(level)) {
        tuneOpponent();
        dressEnvironment();
    }
    // `show` hands back the vehicle, which becomes the camera's target in the same step. Without a
    // valid choice no vehicle is shown and the camera keeps the target it has.
    if (chosenSlot()) cam.get<platform::FollowCamera>().target = chosenVehicle().show();
    // Has to come before `SetLevels`, which hides the roots and cameras that are stored here.
    GetLevels();
    SetLevels();
}

void GameController::tuneOpponent() {
    const int level = game().i_CurrentLevel;
    const Object opponent = Enemys[*opponentOf(level)];
    // Level 12 reads entry 11 and sets 70. Level 16 reads a 0, so its opponent keeps the speed it
    // has in the scene.
    if (const float speed = OpponentSpeeds.at(level - 1); speed > 0)
        opponent.get<CarController>().topSpeed = speed;
    opponent.show();
}

void GameController::dressEnvironment() {
    const Dressing& dressing = dressingOf(game().i_CurrentLevel);
    // The row holds indices into `texture`, one for each material. Two materials may share a
    // texture, as in level 2 with 0, 1, 1, 2.
    for (std::size_t slot = 0; slot < dressing.textures.size(); ++slot)
        environmentmaterial[slot]->texture = texture[dressing.textures.at(slot)];
    platform::setSky(skyboxes[dressing.sky]);
    // Dry levels leave the object alone, so they rely on it being hidden in the scene.
    if (dressing.rain) rain.show();
    const Spot finish = finishOf(game().i_CurrentLevel);
    // The -90 about x tips the object's own z axis upright, which is why the heading goes into the
    // z angle.
    endingpoint.setLocalPosition(finish.position).setLocalEuler({-90, 0, finish.yaw});
}

// Looks the scene's objects up by name once and keeps them in the shared state, where other steps
// such as `runDialogTimer` find them. Numbers in the names start at 1 and the arrays at 0:
// "Level1" goes to entry 0. Renaming an object in the scene means changing its string here.
void GameController::GetLevels() {
    GameManager& state = game();
    state.charCamera = find("M_Camera");
    for (int level = 1; level <= LevelCount; ++level)
        state.go_Level.at(level - 1) = find(formatted("Level{}", level));
    state.go_SpeedText = find("BusSpeed");
    state.go_Mission = find("CurrentMission");
    state.go_MissionImage = find("BgMission");
    state.go_MainCamera = find("VelkMainCamera");
    for (int level = 1; level <= LevelCameras; ++level)
        state.go_LevelCamera.at(level - 1) = find(formatted("CameraLevel{}", level));
    state.go_SprivCamera = find("SprivCamera");
    state.go_Timer = find("TimerBg");
}

// Leaves all level roots and the seven level cameras hidden, so whatever starts a level has to
// show its own.
void GameController::SetLevels() {
    for (const Object root : game().go_Level) root.hide();
    for (int level = 1; level <= LevelCameras; ++level) game().levelCamera(level).hide();
}

const Operations& GameController::operations() const {
    // Tweens name their next step by these strings, as `unlock1` does with "afterover" and
    // "aftertime", so a renamed method must keep its string or have every user changed. Two
    // entries are second names: "camer11" runs `camer`, and "times11" runs `DisableTimeScale`, not
    // `times1`.
    static const Operations table{
        {"OnStartLevel", &GameController::OnStartLevel},
        {"okbtn", &GameController::okbtn},
        {"checking", &GameController::checking},
        {"conoff", &GameController::conoff},
        {"fuelstop", &GameController::fuelstop},
        {"indicat", &GameController::indicat},
        {"camer", &GameController::camer},
        {"camer11", &GameController::camer},
        {"camercc", &GameController::camercc},
        {"camact", &GameController::camact},
        {"ShowNewLevelInstructions", &GameController::ShowNewLevelInstructions},
        {"Cars", &GameController::Cars},
        {"resetcar", &GameController::resetcar},
        {"waitg", &GameController::waitg},
        {"FreeLevelUp", &GameController::FreeLevelUp},
        {"DialogTimer", &GameController::DialogTimer},
        {"unlock1", &GameController::unlock1},
        {"afterover", &GameController::afterover},
        {"aftertime", &GameController::aftertime},
        {"timeing", &GameController::timeing},
        {"videoad", &GameController::videoad},
        {"connection", &GameController::connection},
        {"PauseBtnUp", &GameController::PauseBtnUp},
        {"ResumeBtnUp", &GameController::ResumeBtnUp},
        {"EnableTimeScale", &GameController::EnableTimeScale},
        {"DisableTimeScale", &GameController::DisableTimeScale},
        {"times1", &GameController::times1},
        {"times11", &GameController::DisableTimeScale},
        {"NextLevelBtnUp", &GameController::NextLevelBtnUp},
        {"NextBtnActive", &GameController::NextBtnActive},
        {"ReplayBtnUp", &GameController::ReplayBtnUp},
        {"MenuBtnUp", &GameController::MenuBtnUp},
    };
    return table;
}

}  // namespace roadshow
