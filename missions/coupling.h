#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On a lorry's coupling: meeting a trigger tagged "joint" holds the lorry for a moment and couples the
/// trailer.
class jointed final : public Component {
public:
    Object player;
    Object plane;        ///< The loose trailer...
    Object plan1;        ///< ...and the towed one that takes its place.
    Object coll;         ///< Holds the trigger.
    Object cam1;         ///< The view for backing up.
    Object indicate;     ///< What guides the player in.
    Object map, mapioc;  ///< Shown when the lorry is let go.
    Object brake;        ///< A button that goes...
    Object brake1;       ///< ...and one that comes.

    void wait();

private:
    void onTriggerStay(const Contact& contact) override;
};

}  // namespace roadshow
