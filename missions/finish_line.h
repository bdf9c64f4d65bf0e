#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A trigger on the approach to the finish: a bike that passes it puts the effect "FXinish" on the finish
/// line, and the first car that passes it lights the effect.
class collider_to_create_finish_line final : public Component {
public:
    void fx1();

private:
    void onTrigger(const Contact& contact) override;

    bool second = true;  ///< The effect has yet to be lit.
};

}  // namespace roadshow
