/*
 * Drives a screen fade, a blinking light, a shadow switch and a scrolling texture. The fade builds
 * up in `alphaFadeValue` from one overlay call to the next, and loads the current scene again once
 * that reaches 1.
 */
#include "scenery/visual_effects.h"

#include "platform/render/light.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"

namespace roadshow {

using platform::Shadows;

void FadeToBlack::onOverlay() {
    if (!fadeToReset) return;
    // A zero time would divide by zero, so it goes to black in one step. With 5 seconds, a frame
    // of 0.02 adds 0.004.
    alphaFadeValue += fadeTime == 0 ? 1 : clamp01(time::frame() / fadeTime);
    const Vec2 size = screen().size();
    overlay::drawTexture({0, 0, size.x, size.y}, blackTexture, colors::Black.withAlpha(alphaFadeValue));
    if (alphaFadeValue >= 1) scene::load(scene::current());
}

Routine lightseffect::blink() {
    while (true) {
        co_await seconds(1);
        Light& light = lig.get<Light>();
        light.setEnabled(!light.enabled());
    }
}

void misc_toogleshadows::Toggle() {
    Light& light = self().get<Light>();
    // Any kind of shadow is switched off, but it comes back as `Soft`.
    light.shadows = light.shadows == Shadows::None ? Shadows::Soft : Shadows::None;
}

const Operations& misc_toogleshadows::operations() const {
    // Static because the caller gets a reference, which has to outlive the call.
    static const Operations table{{"Toggle", &misc_toogleshadows::Toggle}};
    return table;
}

void repeattex::onStart() {
    rend = self().get<MeshRenderer>();
}

void repeattex::onFrame() {
    // Worked out from the clock and not summed up, so a new speed shifts the texture at once: at
    // 100 seconds, going from 0.1 to 0.2 moves the offset from 10 to 20.
    offset = static_cast<float>(time::now() * scrollSpeed);
    if (rend->enabled()) rend->materials[0]->textureOffset = {-offset, 0};
}

}  // namespace roadshow
