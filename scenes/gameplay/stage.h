#pragma once

#include <span>

#include "core/level/game_controller.h"
#include "core/level/roadbook.h"
#include "platform/ui/minimap.h"
#include "scenes/gameplay/dialogs.h"
#include "scenes/gameplay/hud.h"
#include "scenes/kit/weather.h"
#include "scenes/kit/wiring.h"
#include "scenes/vehicles/vehicles.h"

namespace roadshow {

/// The gameplay scene's common base, which a level's builder fills in. It lives only while the scene is
/// built: capture its objects in callbacks, never the stage.
class Stage {
public:
    explicit Stage(const std::string& title);

    const int level = game().i_CurrentLevel;
    Object gamePlay;
    GameController& controller;
    Object place;  ///< For all that is seen behind the briefing already.
    Object root;   ///< The level's root, which appears when play starts: for the mission.
    Object overlay;
    Object cameraRig;  ///< Carries the `FollowCamera`...
    Object camera;     ///< ...and this child of it the `Camera`.
    Object guide;      ///< The arrow over the vehicle, named "1".
    Hud hud;
    Dialogs dialogs;

    /// The objective in a sentence, for the briefing and the pause dialog.
    void brief(const std::string& objective);
    /// What the game-over panel says, and whether it offers to continue.
    void onFailure(const std::string& reason, bool offersContinue);
    /// In place of the sky and the rain that go with the level's number.
    void setWeather(Weather weather);

    /// The bike or car that the player chose.
    VehicleKind chosenKind() const;
    /// Builds a vehicle for the player, tagged "Player", at a spot in the space of `parent` (or of the
    /// world).
    Object addPlayer(VehicleKind kind, const Spot& spot, Object parent = {});
    /// Makes a vehicle the player's, tagged "Player" unless it has a tag. Whenever it becomes active, or is
    /// sent "takeSeat", the controls, the cameras, the map, pausing and the reset button turn to it. The
    /// level controller shows the one that was seated last and is not hidden.
    Object seatPlayer(Object vehicle, const Seat& seat);
    /// Fuel use and prices go by the car's slot. This lends the player one for as long as the scene lasts.
    void lendCarSlot(int slot);
    /// Shows the gauge, and makes a car burn a full tank in so many seconds of driving. It lends slot 3.
    void useFuel(Object vehicle, float seconds);
    /// Outside races the level's opponent is an ordinary car; this parks it in sight.
    void parkOpponent(const Spot& spot, Object parent = {});

    Minimap& minimap() const { return hud.map.get<Minimap>(); }
    /// The level's ways, which the reset button puts the vehicle back on.
    Roadbook& roadbook() const { return gamePlay.get<Roadbook>(); }
    /// Streets and tracks that are driven either way: drawn on the map, and what the reset button puts the
    /// vehicle back on.
    void addWays(const std::vector<Minimap::Stroke>& strokes) const;
    /// The four driving buttons and the wheel, with which most lists of controls begin, and then `more`.
    Objects drivingControls(std::initializer_list<Object> more = {}) const;
    /// An empty object, for a wired slot that has nothing to show in this level.
    Object spare() const;
    Objects spares(int count) const;

    /// Fills in what the level left open.
    void finish();

private:
    Object addOpponent(Object parent, const Spot& spot);

    Object offstage_;
    Object sun_;
    Object rain_;
    Object bonnetCamera_;
};

/// While the object is active the guide arrow and the minimap point to it, and the hint line says `hint`.
Object markGoal(Object object, std::string hint = {});
/// While the object is active the hint line says this.
Object addHint(Object object, std::string hint);
/// Coins worth ten each, hovering over these points of the parent's space.
void addCoins(Object parent, std::span<const Vec3> points);
/// So many coins in a line.
void addCoins(Object parent, Vec3 from, Vec3 to, int count);

}  // namespace roadshow
