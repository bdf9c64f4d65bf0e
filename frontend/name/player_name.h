#pragma once

#include "core/state/engine.h"
#include "platform/ui/canvas.h"

namespace roadshow {

/// Asks for the player's name, and goes on to the modes once there is one.
class textfield final : public Component {
public:
    Ref<platform::InputField> name;
    Object okbutton;
    Object text1;  ///< The hint, which turns red for a while if the name is empty.

    void Play();
    void menu();

    const Operations& operations() const override;

private:
    void wait();
};

}  // namespace roadshow
