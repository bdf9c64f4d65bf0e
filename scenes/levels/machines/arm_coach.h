// Working a jointed arm: its buttons and camera, and a coach that says which button to hold next.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "scenes/gameplay/levers.h"
#include "scenes/gameplay/stage.h"

namespace roadshow {

/// Moves a tally up into the corner, clear of the view pad, in a level that hides the minimap.
inline constexpr Vec3 TallyWithoutMap{0, 2.5f, 0};

/// Where the tool should go next, and what to do there.
struct ArmTask {
    static constexpr float AnyHeight = 100;

    Vec3 at{0};
    float low = 0;           ///< The tool is to be at least so high there...
    float high = AnyHeight;  ///< ...and at most so high.
    std::string hint;
    Object button;         ///< To hold once it is there, if any.
    float within = 0.75f;  ///< How far across or along the reach the tool may stop from the goal.
};

/// The operations of an arm's controller that its three levers send.
struct ArmMessages {
    struct Pair {
        std::string less, more, release;
    };

    Pair swing;  ///< Left and right.
    Pair reach;
    Pair boom;  ///< Down and up.
};

struct ArmRig {
    Object base;  ///< Stands under the axis of the swing, and carries the controller.
    Object tool;
    ArmMessages messages;
    float travelHeight = 3;  ///< At which the tool clears everything.
    /// Nothing while there is nothing to do but wait.
    std::function<std::optional<ArmTask>()> task;
    /// The arm stops rather than take a pose for which this holds.
    std::function<bool()> obstructed;
    Objects joints;
};

/// Puts the levers in `panel`, leaving room above the right-hand one. While `owner` is active, the hint line
/// and a ring named "NextMove" round a button say what to hold, and a plumb line shows what the tool is over.
void addArmControls(Object owner, Object panel, const ArmRig& rig);

}  // namespace roadshow
