#pragma once

#include <optional>

#include "core/state/engine.h"
#include "platform/render/image_effect.h"

namespace roadshow {

/// Makes the picture of the camera on its object look modelled in clay.
class Clay_Shader final : public platform::ImageEffect {
public:
    static constexpr const char* ShaderName = "ClayShader/Clay";
    static constexpr const char* TextureName = "ClayShader";

    /// What all clay effects follow; the last to start sets it.
    struct Shared {
        float ChangeThreshold = 0;
        float ChangeDotSize = 1;
    };

    float Background = 0;  ///< Which of the nine surfaces the clay has, 0 to 8.
    float DotSize = 1;     ///< The size of the surface's marks.
    float Inverse = 0;     ///< 1 for the negative.
    float Threshold = 0;   ///< How far the clay is pushed out of shape.
    float TimeX = 1;       ///< The effect's clock.

    /// The corner of a surface's cell in the texture, which is four cells across.
    static Vec2 cellOf(float surface);

    const platform::EffectMaterial* onImage() override;

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    platform::ShaderRef SCShader;
    TextureRef Texture2;
    std::optional<platform::EffectMaterial> SCMaterial;
};

}  // namespace roadshow
