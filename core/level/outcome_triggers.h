// Small components that end a level from outside its mission.
#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On "GamePlay": wins the level when it is told to.
class controloff final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Tools = 4, CameraRig, Map };

    Objects controls;

    void off();
    void wait();

    const Operations& operations() const override;
};

/// On the player's vehicle: driving into a fire sets it alight and fails the level.
class fires final : public Component {
public:
    Objects fir;       ///< The flames, one for each value of `indicate`.
    Objects controls;  ///< The four driving buttons.
    Object timer;      ///< The clock's text, with its tick.

    void wait();

private:
    void onFrame() override;
    void onTrigger(const Contact& contact) override;

    bool check = false;   ///< Burning with the first flames.
    bool check1 = false;  ///< Burning with the second.
};

/// On the player's vehicle: hitting traffic fails the level.
class gameover final : public Component {
public:
    /// Slots of `controls`, after the four driving buttons.
    enum Control { Wheel = 4, FirstHudPart, LastHudPart = 10, CrashSign };
    static constexpr int CrashFrame = 8;

    Objects controls;

    void offcontrols();
    void wait();
    void fire();  ///< Opens the game-over dialog at once.

    const Operations& operations() const override;

private:
    void onCollision(const Contact& contact) override;
};

/// On the player's vehicle: hitting traffic opens the game-over dialog at once.
class gameoverTrigger final : public Component {
    void onCollision(const Contact& contact) override;
};

/// Marks ground; it has no behaviour.
class terrainGameOver final : public Component {};

}  // namespace roadshow
