// The cars of a fight, and what every fight on land shares.
#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/kit/palette.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::fights {

/// An enemy's car.
struct Raider {
    VehicleKind kind{};
    Color paint;
    float topSpeed{};  ///< km/h.
};

/// Seconds between the first charges of one enemy and the next.
inline constexpr float Stagger = 5;

/// The tuk-tuk up to level 10, and the player's own car after it.
VehicleKind fighterKind(const Stage& stage);

/// How the camera follows a fighter.
enum class Lookout {
    Behind,    ///< From further back and higher up than usual, to see who is coming.
    Overhead,  ///< From high above, for a ring where rivals come at the sides and tail.
};

/// The player's vehicle, whose knocks are seen and heard. Pausing stops game time, and the enemies with it.
Object addFighter(Stage& stage, const Spot& spot, Lookout lookout = Lookout::Behind);
/// Fits a plough and the weight to use it, and gears the vehicle down for a small ring.
void armour(Object fighter, VehicleKind kind);

/// The player's health, under the minimap. Its fill is named "PlayerFilling", and can always be found.
ui::Bar addHealthBar(Stage& stage);
/// Beneath it, how many of so many enemies are beaten.
Object addScore(Stage& stage, int target);

/// A car that hunts `quarry`, and shows on the minimap.
Object buildHunter(const Raider& raider, Object parent, const Spot& spot, Object quarry);
/// The same with spikes and a health bar, for the guide arrow to point at. It smokes once it is badly hurt.
Object buildRaider(const Raider& raider, Object parent, const Spot& spot, Object quarry);

/// A trigger over a car's nose that is live while `armed` holds. When it has struck something whose tag
/// begins with `prey` it rests, so that one scrape is one blow.
Object addSting(Object car, VehicleKind kind, std::string prey, float rest, std::function<bool()> armed);

/// A burnt-out car that blows up as it appears, and can be shoved aside.
Template wreckOf(VehicleKind kind);
/// A shower of sparks with a sound. It removes itself.
Template impact(SoundRef sound, float size = 1);

/// Stands a beacon on a trigger, and ends the level with a win when the fighter drives into it.
void winAt(Stage& stage, Object finish, Object fighter, Color color = palette::Yellow);

}  // namespace roadshow::fights
