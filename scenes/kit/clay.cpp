/*
 * Supplies a clay look for a rendered picture: a fragment shader, and an atlas of bump slopes that
 * it samples to displace and shade each pixel. The atlas is computed on the CPU, dent by dent, and
 * holds slopes from -1 to 1 as colours from 0 to 1, which the shader turns back. Both sides rely
 * on the same layout of cells, so a change to one needs the other.
 */
#include "scenes/kit/clay.h"

#include "scenery/clay_effect.h"

namespace roadshow {

namespace resources = platform::resources;
using platform::Shader;

namespace {

constexpr const char* ClaySource = R"(#version 300 es
precision highp float;

in vec2 uv;
out vec4 colour;

uniform sampler2D _MainTex;
uniform sampler2D _MainTex2;
uniform float _TimeX, _Distortion, _DotSize, _BackGroundX, _BackGroundY, _Inverse;

vec3 pictureAt(vec2 point) {
    return textureLod(_MainTex, clamp(point, 0.002, 0.998), 0.0).rgb;
}

// The slope of the chosen surface. It shifts a few times a second, as clay does in stop-motion film.
vec2 slopeAt(vec2 point) {
    vec2 shift = fract(floor(_TimeX * 4.0) * vec2(0.618, 0.755)) * 0.02;
    vec2 inCell = fract(point * 2.5 / max(_DotSize, 0.05) + shift);
    vec2 texel = vec2(_BackGroundX, _BackGroundY) + mix(vec2(0.001), vec2(0.249), inCell);
    return textureLod(_MainTex2, texel, 0.0).rg * 2.0 - 1.0;
}

void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 square = vec2(size.y / size.x, 1.0);
    vec2 slope = slopeAt(uv / square);
    vec2 point = uv + slope * square * (0.004 + 0.02 * _Distortion);

    // Two samples across the light soften the picture, and their difference rounds its edges off.
    vec2 across = vec2(-0.002, 0.003) * square;
    vec3 lit = pictureAt(point + across), shaded = pictureAt(point - across);
    vec3 clay = (lit + shaded) * 0.5;
    float rim = dot(lit - shaded, vec3(-0.3, -0.6, -0.1));

    clay = mix(clay, floor(clay * 7.0 + 0.5) / 7.0, 0.35);
    clay = mix(clay, vec3(0.85, 0.72, 0.6), 0.1);
    clay *= 1.0 + 0.5 * rim + dot(slope, vec2(0.2, -0.28));
    colour = vec4(mix(clay, 1.0 - clay, clamp(_Inverse, 0.0, 1.0)), 1.0);
}
)";

constexpr int CellsAcross = 4;
constexpr int CellSide = 128;

/// Clay that has been pressed with a thumb or a tool. Sizes are shares of the cell.
struct Surface {
    int dents;
    float radius;
    float ridges;   ///< Rings within a dent, as in a fingerprint.
    float stretch;  ///< How many times longer than wide a dent is.
};

constexpr Surface Surfaces[]{{14, 0.2f, 5, 1.3f}, {22, 0.14f, 3, 1.2f}, {45, 0.11f, 0, 1},
                             {60, 0.07f, 0, 1},   {30, 0.08f, 0, 4},    {8, 0.32f, 8, 1.4f},
                             {18, 0.12f, 2, 3},   {90, 0.04f, 0, 2},    {26, 0.17f, 0, 1.6f}};

/// Adds one dent to the slopes of a cell, wrapping around its edges so that the cell tiles.
void press(std::vector<Vec2>& slopes, const Surface& surface, Dice& dice) {
    const Vec2 centre{dice.real(), dice.real()};
    const float angle = dice.real(0, Pi);
    const Vec2 along{std::cos(angle), std::sin(angle)};
    for (int index = 0; index < CellSide * CellSide; ++index) {
        Vec2 offset = Vec2{index % CellSide, index / CellSide} / float{CellSide} - centre;
        // Takes the shorter way round the cell: 0.9 becomes -0.1, so a dent at one edge carries on
        // at the opposite one.
        offset -= glm::round(offset);
        // Shortens the lengthwise part only. With a stretch of 4, a texel 0.32 away along the dent
        // counts as 0.08.
        offset -= along * glm::dot(offset, along) * (1 - 1 / surface.stretch);
        const float out = glm::length(offset) / surface.radius;
        // The centre itself has no direction, and normalizing a zero offset would give NaN.
        if (out <= 0 || out >= 1) continue;
        // The first sine fades the slope out at centre and rim, so that no crease shows. The
        // ripple factor stays between 0.08 and 0.52 and so never reverses the slope.
        const float steepness = std::sin(Pi * out) * (0.3f + 0.22f * std::sin(2 * Pi * surface.ridges * out));
        slopes[index] += glm::normalize(offset) * steepness;
    }
}

/// Each surface in its cell, with the slope across in red and the slope upwards in green.
TextureRef claySurfaces() {
    // Cells that get no surface keep this colour, which the shader reads as a slope of zero.
    auto atlas =
        std::make_shared<Texture>(CellsAcross * CellSide, CellsAcross * CellSide, Color{0.5f, 0.5f, 1});
    Dice dice;
    for (int number = 0; number < std::ssize(Surfaces); ++number) {
        const Surface& surface = Surfaces[number];
        const glm::ivec2 corner = Clay_Shader::cellOf(number) * static_cast<float>(atlas->width);
        std::vector<Vec2> slopes(CellSide * CellSide, Vec2{0});
        for (int dent = 0; dent < surface.dents; ++dent) press(slopes, surface, dice);
        for (int index = 0; index < CellSide * CellSide; ++index) {
            const Vec2 stored = 0.5f + slopes[index] / 2.0f;
            atlas->at(corner.x + index % CellSide, corner.y + index / CellSide) =
                Color{stored.x, stored.y, 1};
        }
    }
    return atlas;
}

}  // namespace

void addClayResources() {
    // The shader's presence stands for the texture too, as both are added together. A repeated
    // call thus skips pressing 313 dents into 16,384 texels each.
    if (resources::shader(Clay_Shader::ShaderName)) return;
    resources::addShader(Clay_Shader::ShaderName, std::make_shared<Shader>(Shader{ClaySource}));
    resources::addTexture(Clay_Shader::TextureName, claySurfaces());
}

}  // namespace roadshow
