// What the errands have in common: checkpoints, signs, rules, and the wiring of their missions.
#pragma once

#include "missions/checkpoints.h"
#include "scenes/levels/errands/cart.h"

namespace roadshow::errands {

/// Brings out, or puts away, all that the player drives with, and runs or stops the clock.
void giveControls(const Hud& hud, bool given);

/// A parent in whose space a mission's fixed pose comes to lie on a spot of the world.
Object addFrame(const Spot& spot, Vec3 localPosition, Vec3 localEuler);
/// A parent for a vehicle that `GameWin` hands back on ground of this height.
Object addHandBackFrame(float ground);

/// Arches that light up one after the other, under `parent`; the last one shows `next`.
void addCheckpoints(const Stage& stage, Object parent, const std::vector<Spot>& spots, Object next);

/// The checkpoint mission with the HUD wired, and nothing in the slots that differ from level to level.
GameWin& addCheckpointMission(const Stage& stage, Object vehicle);
/// After that mission has handed the player on: the ordinary driving controls again, the wheel or the buttons
/// as they chose.
void resumeDriving(const Hud& hud);

/// The briefing types itself out; the pause dialog has `reminder`.
void typeBriefing(Stage& stage, const std::string& reminder);
/// Leaves the guide arrow to the level's `ArrowHandler`, and slides a named arrow on the ground at a spot,
/// toward the local z at which `move` turns it back. The handler faces the oldest active object named
/// `target`: this makes it, as a pilot that the guide keeps a little way along the streets to the nearest
/// goal, so it comes before the level's other objects of that name.
void addFirstLevelArrows(const Stage& stage, const char* target, const Spot& spot, const char* name,
                         float turnsAt);
/// A flat arrow, 1.6 m long, that stands on edge and points along x.
MeshRef signArrow();
/// A post whose arrow points at a place.
void addSignpost(Object parent, Vec3 foot, Object place);

/// For a level in which `rule` fails the player for hitting traffic: warns of it, stops the rig at a crash,
/// and leaves time to pull clear after a continue. Returns the warning sign.
Object warnOfTraffic(Stage& stage, const Rig& rig, Component& rule);

}  // namespace roadshow::errands
