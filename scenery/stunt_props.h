// Things that react to being hit or passed through.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A body that is set spinning when it lands on a ramp tagged "jump".
class newhadel final : public Component {
    void onCollision(const Contact& contact) override;
};

/// A gate that snaps between shut and a quarter turn while something tagged "move" or "win" pushes it.
class collisionmove final : public Component {
    void onCollisionStay(const Contact& contact) override;
};

/// A trigger that slows the game down while the jet ski flies through it.
class slow_motion final : public Component {
public:
    void RESUME_TIME();

private:
    void onTrigger(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
};

}  // namespace roadshow
