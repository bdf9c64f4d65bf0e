#pragma once

#include <memory>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/texture.h"

namespace platform {

enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks: its colour times its vertices' times its texture's. Changes show wherever it is used.
struct Material {
    Color color;
    TextureRef texture;
    Vec2 textureOffset{0};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool twoSided = false;
    float shine = 0;  ///< 0 matt to 1 glossy.
    float waves = 0;  ///< Height in metres of the swell that moves the vertices, for water.
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace platform
