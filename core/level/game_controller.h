#pragma once

#include <optional>

#include "ads/ads_manager.h"
#include "core/hud/level_hud.h"
#include "platform/audio/audio.h"
#include "platform/render/sky.h"

namespace roadshow {

enum class FailDialog { GameOver, LevelOver, TimeOver };

/// The level controller on "GamePlay": it sets a level up, starts, pauses and ends it, and leaves the scene.
class GameController final : public Component {
public:
    /// Slots of `controls`, after the four of `hud::DrivingSlot`.
    enum Control {
        Wheel = 4,
        Tools = 7,  ///< Horn, camera and reset.
        FuelGauge,
        Map,
        Readouts,
        Guidance,
        Coins,
        SteeringSwitch,
        LevelButtons,  ///< Whatever else the level puts under a thumb.
        ControlCount
    };
    /// Slots of `Enemys`.
    enum Opponent { EarlyCarRival, LateCarRival, BikeRival, CarLevelExtra, BikeLevelExtra, OpponentCount };
    /// Slots of `things`. The later ones are the props and the cargo of single levels.
    enum Thing { CarUnlocked, BikeUnlocked, ThingCount = 27 };

    /// How a race looks, and where it ends.
    struct Dressing {
        std::array<int, 4> textures;  ///< For each of `environmentmaterial`.
        int sky;
        bool rain;
        float x, z, yaw;  ///< Of the finish.
    };

    static constexpr int MapIconCount = 16;
    static constexpr float ParkedY = 15;  ///< How far off the screen the pause and fail dialogs wait.

    /// The slot of `Enemys` that races in a level; none above level 20.
    static std::optional<Opponent> opponentOf(int level);
    static const Dressing& dressingOf(int level);
    /// Where the finish of a level from 1 to 20 is put, in the space of `endingpoint`'s parent.
    static Spot finishOf(int level);
    /// The chosen vehicle's slot in `cars`: the cars, then the bikes. None if nothing valid is chosen.
    static std::optional<int> chosenSlot();

    Objects controls;
    Objects cars;     ///< The player's vehicles.
    Objects Enemys;   ///< The opponents and their extras.
    Objects mapicon;  ///< One for each level, shown when its briefing is confirmed.
    Objects things;
    Object cam;       ///< Carries the follow camera.
    Object map;       ///< The minimap.
    Object position;  ///< The body that a start without a briefing releases.
    Object storybg;   ///< The briefing.
    Object rain;
    Object endingpoint;  ///< The finish of a race.
    Object Loading;
    Object indicate;  ///< A pointer that `indicat` hides.
    Object connect;   ///< The no-connection notice.
    Ref<AudioSource> GameOverSFX;
    List<platform::SkyRef> skyboxes;
    List<MaterialRef> environmentmaterial;  ///< Four materials that take their textures from `texture`.
    List<TextureRef> texture;

    // Starting.
    void OnStartLevel();
    void okbtn();     ///< The briefing's button.
    void checking();  ///< Starts without a briefing.

    // In play.
    void conoff();  ///< Hands control back after a cut-in.
    void fuelstop();
    void indicat();
    void camer();  ///< Completes the level a moment later.
    void camercc();
    void camact();
    void ShowNewLevelInstructions();  ///< Moves on to the next level root within this scene.
    void Cars();
    void resetcar();  ///< Puts the vehicle on the nearest way of the level (`Roadbook`), facing along it.
    static Routine tweenDelay() { co_await seconds(3); }

    // Ending. Missions come here through the steps in outcome.h.
    void ShowLevelCompleteDialog();
    void ShowGameOverDialog() { showFailDialog(FailDialog::GameOver); }
    void ShowLevelOverDialog() { showFailDialog(FailDialog::LevelOver); }
    void ShowTimeOver() { showFailDialog(FailDialog::TimeOver); }
    void showFailDialog(FailDialog dialog);
    void AdsLevelComplete() { requestEndAdvert(adLocation::LevelComplete); }
    void AdsGameOver() { requestEndAdvert(adLocation::LevelFail); }
    void waitg() { ShowLevelCompleteDialog(); }
    void FreeLevelUp();
    void DialogTimer();  ///< Ends the level, or its stage, after a wait that depends on the level.

    /// A fail dialog is up, or the level is lost and one is on its way.
    bool standsFailed() const;
    void winOnContinue() { winWaits_ = true; }
    void failOnResume(FailDialog dialog) { waitingFail_ = dialog; }

    // Continuing after a fail.
    void unlock1();  ///< The continue button.
    void afterover();
    void aftertime();
    void timeing();  ///< Ten more seconds.
    void videoad();  ///< A full tank.
    void connection();

    // Pausing.
    void PauseBtnUp();
    void ResumeBtnUp();
    void EnableTimeScale();   ///< Pauses the sound, and only that.
    void DisableTimeScale();  ///< Sound and game time run.
    void times1();            ///< Sound and game time stand still.

    // Leaving.
    void NextLevelBtnUp();
    void NextBtnActive();
    void ReplayBtnUp();
    void MenuBtnUp();

    const Operations& operations() const override;

private:
    void onStart() override;

    void tuneOpponent();
    void dressEnvironment();
    void GetLevels();
    void SetLevels();
    void wakeOpponent();
    Object chosenVehicle() const;

    void hideControlsForDialog(bool withWheel = true);
    void grantVehicleReward();
    void requestEndAdvert(adLocation moment);
    Routine runDialogTimer();
    void resumeAfterFail();
    void setPlayControlsShown(bool shown);

    bool beginLeaving(SceneIndex destination);
    Routine waitForAds(SceneIndex destination);

    bool start = false;     ///< The level has started.
    bool win = false;       ///< The level-complete dialog has been opened or refused.
    bool adscheck = false;  ///< This end of the level has had its advert.

    bool failDialogUp_ = false;
    bool winWaits_ = false;
    std::optional<FailDialog> waitingFail_;
    bool nextAccepted_ = false;
    bool leaving_ = false;
};

/// Asks for the adverts of a moment, if there is an advert manager.
void requestAdvert(adLocation moment);

}  // namespace roadshow
