#pragma once

#include <array>

#include "core/state/engine.h"
#include "platform/render/material.h"

namespace roadshow {

inline constexpr int LevelCount = 30;
inline constexpr int VehiclesPerFamily = 5;  ///< That can be driven.
inline constexpr float PlaySpeed = 1.3f;     ///< The time scale in play.

/// Values of `GameManager::PlayerSelect`.
enum Family { NoFamily, Bikes, Cars };

/// The family that a level is played with, or none where the player may choose.
constexpr Family familyOf(int level) {
    return level <= 10 ? Bikes : level <= 24 ? Cars : NoFamily;
}

/// Values of `GameManager::i`. The cannon and the shop's cart count as the wheel, a ship as the buttons.
enum ControlSet { ButtonControls = 1, WheelControls, MachineControls };

/// Values of `GameManager::mode`.
enum Mode { BikeMode = 1, CycleMode, CarMode, TukTukMode };

/// The build indices of the scenes that the game moves between.
enum SceneIndex { MainMenuScene, VehicleScene, ModeScene, GameplayScene };

/// The one record of the player's choices and of the level in play. It outlives every scene and is never
/// saved.
struct GameManager {
    static GameManager& Instance() { return service<GameManager>(); }

    // The player's choices.
    int PlayerSelect = NoFamily;
    int carsno = 0;  ///< The chosen car.
    int bikeno = 0;  ///< The chosen bike.
    int mode = BikeMode;
    int environment = 1;
    int i_CurrentLevel = 1;
    int i_GameMode = 1;      ///< 1 in normal play; 2 after the free-level step.
    int bus_Number = 0;      ///< Picked with the main menu's vehicle buttons.
    bool nextlevel = false;  ///< The mode screen is to open on its level panel.
    bool backlevel = false;  ///< The mode screen is to open on its mode panel.

    // How the level stands.
    bool gamewin = false;
    bool gameover = false;
    bool time = false;  ///< It ran out of time.
    bool pause = false;
    int check1 = 0;             ///< 1 asks an end step for the time-over dialog; 2 marks one that came late.
    int popcheck = 0;           ///< 1 once a fail dialog has been asked for.
    bool FadeProcess = false;   ///< The step after a mission's first fade has run.
    bool timeover = false;      ///< Holds back the missions' fades.
    bool check = false;         ///< Lets the dialog timer end levels 9 and 10.
    bool b_IsGameOver = false;  ///< The clock ran out.
    bool fuelend = false;       ///< The empty tank has been dealt with.

    // The clock.
    float timer = 30;
    float f_Munites = 0;
    float f_Seconds = 0;
    bool b_IsTimeEnable = false;  ///< It runs.
    bool blink = false;           ///< It warns.

    // Controls and vehicle.
    int i = ButtonControls;  ///< The live control set.
    int cars = 0;            ///< 1 once a ship level has handed over to the boat.
    int Gera = 0;            ///< The gear lever: 0 neutral, 1 and 2 its ends.
    float fuelamount = 1;
    bool water = false;     ///< The amphibious car is afloat...
    bool forwrad = false;   ///< ...and was last driven forward,
    bool backward = false;  ///< or backward.
    bool falling = false;   ///< The rider is thrown off.
    bool up = false;        ///< The machine's tool is being raised.
    bool down = false;      ///< The machine's tool has been lowered.

    // Missions.
    int count = 0;           ///< The stage or stop, from 1.
    int point = 0;           ///< The shop's stop, from 0; elsewhere 1 on a mission spot and 2 at the hitch.
    bool pointstop = false;  ///< The vehicle stands in a bay.
    int arrowcount = 0;      ///< Steps done of the shop and fruit tasks.
    int rings_collected = 0;
    float parkingbar = 0;      ///< Progress of the wait at a passenger stop.
    float fueling = 0;         ///< Progress of the wait at the pump.
    int dig = 0;               ///< The dig spot last reached.
    bool firsttimetag = true;  ///< The first level's hint has yet to be shown...
    bool showtag = true;       ///< ...and may be.
    int indicate = 1;          ///< Which of two variants the ring guide and the fire use.
    int a = 1;                 ///< Stage of the dialog timer in level 8.

    // The cash machine and the counter.
    bool atmcardenter = false;
    int pincode = 0;  ///< Digits typed.
    bool pincodeaccept = false;
    int amountcount = 0;         ///< Digits typed.
    bool amountcompare = false;  ///< The amount was right.
    bool checkcount = false;     ///< The note in hand has been counted.
    int cashcount = 0;           ///< Notes paid.

    // Combat.
    int totalenemy = 4;  ///< Enemy cars alive or on their way.
    int enemy = 0;       ///< Kills.
    bool enemy1 = false, enemy2 = false, enemy3 = false,
         enemy4 = false;         ///< One of this kind was just wrecked.
    bool playermissile = false;  ///< The player's missile has a lock.
    bool enemymissile = false;   ///< An enemy has launched.
    int shoot = 0;               ///< Shots left.
    int missile = 0;             ///< Missiles left.
    bool shootcheck = false;     ///< Asks for a camera shake.
    float barfilling = 1;        ///< The player's health in a chase.

    // The weather last drawn: night or day, and rain or not for each. -1 before the first.
    int tim = -1;
    int daysky = -1;
    int nightsky = -1;

    // Objects of the gameplay scene, looked up as it starts. The arrays count from level 1.
    std::array<Object, LevelCount> go_Level;
    std::array<Object, 10> go_LevelCamera;
    Object go_MainCamera;   ///< The follow camera.
    Object go_SprivCamera;  ///< The HUD's camera.
    Object go_Timer;        ///< The clock's background.

    Object levelRoot(int level) const { return go_Level.at(level - 1); }
    Object levelCamera(int level) const { return go_LevelCamera.at(level - 1); }

    // Part of the record, but nothing acts on them.
    Object go_SpeedText, go_Mission, go_MissionImage, charCamera;
    MaterialRef mainmaterial;
    int totaloppents = 0, totalcash = 0, cashamount = 0, i_AcceleratorValue = 0, lives = 3;
    int e = 1, c = 1, d = 1, current_Color = 1;
    float playerhealth = 1, f_Miliseconds = 0, f_Timer = 0;
    bool missempty = false, fireempty = false, firsttimead = false, playername = false, colorcheck = false;
    bool startinggame = false, distance = false, forwad = false, selection = false, gamemanger = false;
    bool ARROW = false, level1 = false, level2 = false;
    bool b_IsFirstTime = false, b_HeadLightStatus = false, b_GearBoxFlag1 = false, b_GearBoxFlag2 = false;
    bool b_IsDialogOpened = false, b_IsMenuDialogOpened = false, b_IsDialogEnabled = false;
    bool b_ExitDialogEnable = false;
};

inline GameManager& game() {
    return GameManager::Instance();
}

// The level-scoped state has its home here: what a level starts with, what a continue clears, and what
// leaving takes away.

/// Sets what a level starts with. The outcome flags are not here: whatever leaves a level clears them.
void resetLevelState();
/// Clears what a failure left, for the player to go on after a continue.
void clearFailure();
/// Clears what must not follow the player out of a level, and restores sound and speed.
void leaveLevel();

}  // namespace roadshow
