#pragma once

#include <array>

#include "core/state/engine.h"

namespace roadshow {

struct Environment {
    const char* button{};  ///< The name of its object.
    int level{};           ///< The course that the Bike mode rides there.
    int price = 0;
    const char* key = nullptr;  ///< Not 0 once it is bought.

    bool open() const;
};

/// Environment 1 comes first.
inline constexpr std::array<Environment, 3> Environments{{
    {"Environment1", 25},
    {"Environment2", 26, 1000, "environment1"},
    {"Environment3", 27, 3000, "environment2"},
}};

/// The names of the mode buttons' objects, from mode 1 on.
inline constexpr std::array ModeButtons{"BikeMode", "CycleMode", "CarMode", "TukTukMode"};

/// Leads from the choice of mode, through the choice or purchase of an environment, to the level panel or, in
/// the Bike mode, straight to a course. The chosen button is the enlarged one.
class modeselection final : public Component {
public:
    enum Panel { ModePanel, EnvironmentPanel, LevelPanel };

    Objects mode;               ///< The panels. `LevelPanel` carries the `levelselection`.
    Objects loc;                ///< Three padlocks: the first two are those of environments 2 and 3.
    Objects environmentlevels;  ///< What goes with the environments in each mode.
    Objects modelevel;          ///< The three mode buttons that a stored key can enable.
    Object msele;               ///< Confirms the mode.
    Object msele1;              ///< Confirms the environment.
    Object unlock;              ///< Buys it.
    Object notenough;
    Object loadig;
    Object filling;     ///< The loading bar's sprite...
    bool isok = false;  ///< ...and whether it runs.

    void modes(int number);
    void sele1();  ///< The mode is confirmed.
    void environmentselection(int number);
    void unloc();    ///< Buys the environment on offer.
    void sele2();    ///< The environment is confirmed.
    void bacms();    ///< Back to the modes.
    void baccars();  ///< Back to the main menu.
    void NextSence();
    void wait();  ///< Hides `notenough`.

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;

    int i = 0;  ///< The environment on offer.
};

}  // namespace roadshow
