// Crowds and lights that draw their colours at random. The renderer must not be `fixed`.
#pragma once

#include "core/state/engine.h"
#include "platform/render/material.h"

namespace roadshow {

/// Gives a slot of the renderer on its object a material drawn from a list.
class RandomMaterial : public Component {
public:
    List<MaterialRef> array;  ///< The materials to draw from.

protected:
    void drawInto(int slot);
};

/// Draws its main material once.
class randomize_color final : public RandomMaterial {
    void onStart() override { drawInto(0); }
};

/// Draws a new material every second.
class FlickeringMaterial : public RandomMaterial {
public:
    void change();

private:
    void onStart() override { change(); }
    virtual int slot() const { return 0; }
};

class randomize_color_everysec final : public FlickeringMaterial {};

class randomize_by_num final : public FlickeringMaterial {
public:
    int no = 0;  ///< The slot that changes.

private:
    int slot() const override { return no; }
};

}  // namespace roadshow
