#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "platform/runtime/component.h"

namespace platform {

/// A GLSL ES 3.00 fragment shader over the whole screen. It declares `in vec2 uv`, `uniform sampler2D
/// _MainTex` (the camera's picture), its own float and texture uniforms, and one `out vec4`.
struct Shader {
    std::string source;
};

using ShaderRef = std::shared_ptr<const Shader>;

/// A shader and the values of its uniforms.
struct EffectMaterial {
    ShaderRef shader;
    std::map<std::string, float> numbers;
    std::map<std::string, TextureRef> textures;
};

/// Base of a component that reworks the picture of the camera on its object.
class ImageEffect : public Component {
public:
    /// Called once for each picture drawn. Null passes the picture through unchanged.
    virtual const EffectMaterial* onImage() = 0;
};

/// The game's built-in shaders and textures, by name. An unknown name gives null.
namespace resources {
void addShader(std::string name, ShaderRef shader);
void addTexture(std::string name, TextureRef texture);
ShaderRef shader(std::string_view name);
TextureRef texture(std::string_view name);
bool imageEffectsSupported();
}  // namespace resources

}  // namespace platform
