// Fades, lights and moving textures.
#pragma once

#include "core/state/engine.h"
#include "platform/render/renderer.h"

namespace roadshow {

/// Fades the screen to black and then starts the scene afresh.
class FadeToBlack final : public Component {
public:
    bool fadeToReset = false;  ///< The fade runs while this is set.
    float fadeTime = 5;
    TextureRef blackTexture;
    float alphaFadeValue = 0;

private:
    void onOverlay() override;
};

/// Switches a light on and off every second.
class lightseffect final : public Component {
public:
    Object lig;  ///< Carries the `Light`.

private:
    void onStart() override { runRoutine(blink()); }
    Routine blink();
};

/// A switch for the shadows of the light on its object.
class misc_toogleshadows final : public Component {
public:
    void Toggle();

    const Operations& operations() const override;
};

/// Scrolls the texture of its object's main material, and so of whatever shares that material.
class repeattex final : public Component {
public:
    float scrollSpeed = 0;  ///< Widths of the texture a second.
    float offset = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<MeshRenderer> rend;
};

}  // namespace roadshow
