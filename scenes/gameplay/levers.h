// The buttons that work a machine.
#pragma once

#include "scenes/gameplay/hud.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow {

/// A pair of hold buttons that move one part of a machine to and fro.
struct Lever {
    struct Way {
        std::string name;  ///< Of the button.
        ui::Icon icon;
        std::string message;
        std::vector<Key> keys;
    };

    std::string caption;
    Way first, second;    ///< Left and right, or upper and lower.
    std::string release;  ///< Sent when either is let go.
    bool upright = false;
    Color color = ui::Glass;
};

/// The buttons under their caption, centred on a point. The hydraulics are heard while one is held.
Object addLever(Object parent, Vec2 at, Object machine, const Lever& lever);

/// "ForkUp" and "ForkDown" (keys E and Q) above the pedals, for a vehicle with a `liftercontroller`.
Object addForkButtons(const Hud& hud, Object forklift);

}  // namespace roadshow
