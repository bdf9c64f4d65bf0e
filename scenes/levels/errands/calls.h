// The stops at which goods are loaded and unloaded.
#pragma once

#include "core/level/story.h"
#include "scenes/kit/people.h"
#include "scenes/levels/errands/cart.h"

namespace roadshow::errands {

/// A marked bay, hidden until it is shown, that is the goal and a trigger with this name and tag.
Object addBay(Object parent, std::string name, std::string tag, const Spot& spot, std::string hint);

struct Loading {
    Spot bay;       ///< The porters wait on its right.
    Objects goods;  ///< On the vehicle.
    bool unloads = false;
    std::string caption;
    Outfit outfit = Outfit::Casual;
    float bedBehind = CartBehind;  ///< From the bay's middle.
    Vec3 camera{-6, 3.7f, 4.6f};   ///< From the ground under the bed.
    float kerb = 0;                ///< How much higher the porters stand.
};

/// Porters who wait beside a bay, and the hidden cut-scene in which they carry the goods. It lasts just under
/// four seconds, and begins by standing the rig straight in the bay.
Object addLoadingScene(const Stage& stage, const Rig& rig, const Loading& loading);

/// A stop that no mission sees through.
struct Call {
    Hud hud;
    Rig rig;
    Object bay, scene;
    Object next;  ///< Where the player drives on to.
    float delay = 0;
};

/// A routine of the level's story: entering the bay holds the rig and plays the scene after the call's delay;
/// then the player drives on.
Routine callAt(Call call);

}  // namespace roadshow::errands
