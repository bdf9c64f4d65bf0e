// What a level asks of the player: gates, rings, coins and a finish, with a way back after a fall.
#pragma once

#include "scenes/gameplay/stage.h"
#include "scenes/kit/curve.h"

namespace roadshow {

/// Puts `controloff` on "GamePlay", and returns the message that wins the level through it.
platform::Message addWinSwitch(const Stage& stage);

/// A trigger on a spot of the world that wins the level. It is the goal whenever it is shown, so hide it
/// until the course's task is done.
Object addFinish(Stage& stage, const Spot& spot, Vec3 size = {14, 8, 2},
                 std::string hint = "Cross the finish line");

/// Hides `next` until something with the tag passes the gate, which then rings the `AudioSource` on `chime`
/// and disappears.
void leadOn(Object gate, const char* tag, Object next, Object chime);

/// Runs of five coins every so many metres of a road, between two distances, at each offset in turn.
void addCoinRuns(Object parent, const Curve& road, float from, float to, float every,
                 std::span<const float> offsets);

/// A line on a plate under the minimap. Returns the object with its `Text`.
Object addReadout(Stage& stage, std::string name);
/// A readout of "`label` 3 / 12".
Object addTally(Stage& stage, std::string label, int total, std::function<int()> count);

struct RingCourse {
    std::vector<Spot> rings;  ///< Their centres in the world, in order: 25 at most.
    float radius = 3;
    std::string label = "Rings";
    std::string hint = "Go through the orange ring";
};

/// Rings that come alive one at a time, the later ones pale, with their tally. `then` appears after the last.
/// Whatever moves through the live ring takes it, so keep traffic clear. Returns the rings and then `then`.
Objects addRings(Stage& stage, const RingCourse& course, Object then);

/// From the moment the level is won, a camera that stands at `eye` from the subject, in the subject's frame
/// as it is then, and keeps it beside the dialog, going along as it rolls on. It comes in closer where a wall
/// would stand in front, and stands further off on a narrow screen, where the subject goes under the dialog.
void addClosingShot(const Stage& stage, Object subject, Vec3 eye);
/// A closing shot of whatever vehicle or machine the player sits in when the level is won, for a level that
/// frames its end no other way.
void addSeatClosingShot(const Stage& stage);

/// Stands a vehicle, at rest, on a spot of the world.
void putBack(Object vehicle, const Spot& spot);

}  // namespace roadshow
