/*
 * Feeds the clay shader its numbers and textures. Starting publishes this effect's threshold and
 * dot size in Shared, and each frame reads them back, so a change to Shared reaches the running
 * effects. onImage makes the material when there is none and refills it on each call.
 */
#include "scenery/clay_effect.h"

namespace roadshow {

namespace resources = platform::resources;

namespace {

constexpr Vec2 SurfaceCells[]{{0.75f, 0.5f}, {0, 0.25f}, {0.25f, 0.25f}, {0.5f, 0.25f}, {0.75f, 0.25f},
                              {0, 0},        {0.25f, 0}, {0.5f, 0},      {0.75f, 0}};

}  // namespace

// Only whole numbers from 0 to 8 are listed. Others, such as 2.5, 9 or NaN, get the corner {0, 0},
// which is also the cell of surface 5.
Vec2 Clay_Shader::cellOf(float surface) {
    const bool listed = surface >= 0 && surface < std::size(SurfaceCells) && surface == std::floor(surface);
    return listed ? SurfaceCells[static_cast<int>(surface)] : Vec2{0};
}

void Clay_Shader::onStart() {
    service<Shared>() = {.ChangeThreshold = Threshold, .ChangeDotSize = DotSize};
    Texture2 = resources::texture(TextureName);
    SCShader = resources::shader(ShaderName);
    if (!resources::imageEffectsSupported()) setEnabled(false);
}

void Clay_Shader::onFrame() {
    Threshold = service<Shared>().ChangeThreshold;
    DotSize = service<Shared>().ChangeDotSize;
    // cellOf accepts whole numbers only, so a Background of 3.2 is drawn as 3.
    Background = std::nearbyint(Background);
    Inverse = std::nearbyint(Inverse);
}

void Clay_Shader::onDisable() {
    // The next onImage builds the material again.
    SCMaterial.reset();
}

const platform::EffectMaterial* Clay_Shader::onImage() {
    if (!SCShader) return nullptr;
    TimeX += time::frame();
    if (TimeX > 100) TimeX = 0;

    if (!SCMaterial) SCMaterial = {.shader = SCShader};
    const Vec2 cell = cellOf(Background);
    SCMaterial->numbers = {{"_TimeX", TimeX},        {"_Distortion", Threshold}, {"_DotSize", DotSize},
                           {"_BackGroundX", cell.x}, {"_BackGroundY", cell.y},   {"_Inverse", Inverse}};
    SCMaterial->textures["_MainTex2"] = Texture2;
    return &*SCMaterial;
}

}  // namespace roadshow
