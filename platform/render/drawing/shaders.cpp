/*
 * Builds the shader programs by joining pieces of source text. For surfaces and quads, #define
 * lines go in front, so that one text yields a variant for each kind without the work that kind
 * has no need of. Surfaces arrive as positions that the model matrix makes relative to the eye,
 * while quads arrive already in clip space. The sky and the image effects cover the screen with a
 * single triangle, whose corners are worked out from the vertex number.
 */
#include "platform/render/drawing/shaders.h"

namespace platform::shaders {
namespace {

// The order of the members fixes their places in the std140 buffer, so whatever fills it must
// change along with them. skyColor gives the pure zenith for a sine of 2/3 and above, and the pure
// horizon at 0 and below. At 0.2, `low` is 0.7, so the horizon's share is 0.343.
constexpr const char* Common = R"(
layout(std140) uniform View {
    mat4 toClip, fromClip, toShadowMap;
    vec4 eye, towardsSun, sunlight, ambient, zenith, horizon, fog, inStillMap;
    vec4 inNearMap;
};

float share(float value) { return clamp(value, 0.0, 1.0); }

vec3 skyColor(float sineOfElevation) {
    float low = 1.0 - share(sineOfElevation * 1.5);
    return mix(zenith.rgb, horizon.rgb, low * low * low);
}
)";

// Whatever changes evenly across a triangle is worked out at its corners. Colours are multiplied by their
// alpha. Each of these costs a software driver work for every triangle, so the fog is folded into the colours
// where it can be. A picture's colours are not the fog's, and the ripples of water light up the sky's colour,
// so those two keep the fog apart, in `haze`.
constexpr const char* SurfaceVaryings = R"(
VARYING vec4 shade;
#if HAZE
VARYING vec4 haze;  // a: its share.
#endif
#if TEXTURED
VARYING vec2 uv;
#endif
#if SHADOWED
VARYING vec3 sunShade;
VARYING vec3 inShadowMap;
#endif
#if LAMPS
uniform mat4 toLamps[LAMPS];
uniform vec4 lampColors[LAMPS];
VARYING vec3 paint;
VARYING vec4 rays[LAMPS];  // From the lamp, in its own space. w: how far that goes along the normal.
#endif
#if WATER
VARYING vec4 phase;
VARYING float choppiness;
#endif
)";

// `material` is packed by MeshPainter::apply, and the two must change together. The small floors
// under the normal's and the distance's length keep a zero from being divided by. `opaque` lifts
// alpha to 1 whatever the vertex and tint say. `covering` is 0 for additive surfaces, which makes
// their alpha 0 and keeps the fog from adding its colour to them; they only fade. The last part of
// a ray is negative where the surface faces the lamp. Dividing by the length of the matrix's first
// column takes out the scale that the matrix gave the normal.
constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 coordinates;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 material[3];
#define tint material[0]
#define textureOffset material[1].xy
#define shine material[1].z
#define waves material[1].w
#define lit material[2].x
#define twoSided material[2].y
#define opaque material[2].z
#define covering material[2].w  // 0 for light that is added to what lies behind.

void main() {
    vec3 fromEye = (model * vec4(position, 1.0)).xyz;
    vec3 normal = normalMatrix * normalAndGlow.xyz;
    normal *= inversesqrt(max(dot(normal, normal), 1e-30));
#if WATER
    vec2 place = fromEye.xz + eye.xz;
    vec2 swell = vec2(dot(place, vec2(0.21, 0.09)), dot(place, vec2(-0.11, 0.27))) + eye.w * vec2(1.1, 1.5);
    fromEye.y += waves * dot(sin(swell), vec2(0.55, 0.45));
    phase = place.x * vec4(0.083, -0.19, 0.53, -0.21) + place.y * vec4(0.13, 0.11, -0.41, 0.87) +
            eye.w * vec4(0.17, 0.23, 0.31, -0.27);
    choppiness = 1.1 - length(fromEye) * 0.006;
#endif
    gl_Position = toClip * vec4(fromEye, 1.0);

    float distance = max(length(fromEye), 1e-6);
    vec3 toEye = fromEye / -distance;
    float frontal = dot(normal, toEye);
    if (twoSided * frontal < 0.0) normal = -normal;
    vec4 albedo = color * tint;
    albedo.a = max(albedo.a, opaque);
    float glow = normalAndGlow.w * ambient.w;
    float sunward = dot(normal, towardsSun.xyz);

    // The sky lights from above and a little from the sun's side, so that shapes can be read in the shade.
    vec3 skylight = ambient.rgb * (0.9 + 0.1 * normal.y + 0.08 * sunward + 0.04 * normal.x);
    vec3 base = albedo.rgb * mix(vec3(1.0), mix(skylight, vec3(1.15), glow), lit);
    float grazing = 1.0 - abs(frontal);
    base = mix(base, horizon.rgb, shine * lit * (0.03 + 0.3 * grazing * grazing * grazing));
    float glint = share(dot(normal, normalize(toEye + towardsSun.xyz)));
    glint = glint / (40.0 - 39.0 * glint);
    vec3 sun = sunlight.rgb * (albedo.rgb + shine * glint) * (share(sunward * 1.15) * lit * (1.0 - glow));

    // The fog has the colour of the sky behind it, so that far things melt away instead of standing out pale.
    float fogShare = share(distance * fog.x + fog.y);
    vec3 fogColor = skyColor(-toEye.y) * (covering * albedo.a);
    float clear = (1.0 - fogShare) * albedo.a;  // What the fog leaves of the surface's own light.
#if SHADOWED
    shade = vec4(base * clear, covering * albedo.a);
    sunShade = sun * clear;
    // Looking a little off the surface keeps it from shading itself.
    inShadowMap = (toShadowMap * vec4(fromEye + normal * towardsSun.w * 1.2, 1.0)).xyz * 0.5 + 0.5;
#else
    shade = vec4((base + sun) * clear, covering * albedo.a);
#endif
#if HAZE
    haze = vec4(fogColor, fogShare);
#else
    shade.rgb += fogColor * fogShare;
#endif
#if TEXTURED
    uv = coordinates + textureOffset;
#endif
#if LAMPS
    paint = albedo.rgb * ((1.0 - glow) * clear);
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec3 ray = (toLamps[lamp] * vec4(fromEye, 1.0)).xyz;
        rays[lamp] = vec4(ray, dot(ray, mat3(toLamps[lamp]) * normal) / length(toLamps[lamp][0].xyz));
    }
#endif
}
)";

// A lamp's own space is scaled so that its light ends at a length of 1, where the falloff reaches
// 0. A cone factor of 0 in lampColors.w gives light in all directions. Seen head on, incidence is
// 0.55 + 0.8, held to 1; at a grazing angle it is 0.55. Shadows fade out towards the rim of the
// map: `beyond` is 0 up to 0.4375 from the centre and 1 at 0.5, past which the map has nothing to
// say. Haze is added after the texture, or the picture would tint the fog.
constexpr const char* SurfaceFragment = R"(
uniform highp sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform highp sampler2DShadow nearShadowMap;
out vec4 result;

#if LAMPS
vec3 lamplight() {
    vec3 sum = vec3(0.0);
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        vec4 ray = rays[lamp];
        float squared = dot(ray.xyz, ray.xyz) + 1e-7;
        float nearness = inversesqrt(squared);
        float falloff = max(1.0 - squared, 0.0);
        float cone = share((ray.z * nearness - 1.0) * lampColors[lamp].w + 1.67);
        // Generous at a grazing angle, or headlights would hardly show on the road.
        float incidence = share(0.55 - ray.w * nearness * 0.8);
        sum += lampColors[lamp].rgb * (falloff * falloff * cone * incidence);
    }
    return min(sum, vec3(1.6));
}
#endif

#if WATER
// Like a sine with a period of 1, and much cheaper.
vec4 ripple(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

vec3 rippled(vec3 color) {
    vec4 height = ripple(phase + 0.2 * ripple(phase.yzwx * 0.37));
    float swell = dot(height, vec4(0.3, 0.26, 0.22, 0.22)) * share(choppiness);
    return color * (1.0 + 0.1 * swell) + haze.rgb * ((1.0 - haze.a) * 0.22 * share((swell - 0.6) * 9.0));
}
#endif

#if SHADOWED
// How much of the sun reaches this pixel, in one filtered look: a soft map blends the four texels around it,
// which smooths a shadow's edge over a texel. Around what the camera watches, a finer map has it, whose texels
// are no wider than a few pixels there; beyond, the main one, whose texels span a pixel or less but for the
// near ground at its sides. More looks would smooth the edge further, at a cost that a software driver feels
// in every lit pixel.
float sunlitShare() {
    // Both maps look along the sun's rays, so a place in one is a place in the other, scaled and moved.
    vec3 inNear = vec3(inShadowMap.xy * inNearMap.x + inNearMap.yz, inShadowMap.z + inNearMap.w);
    vec2 offNearCentre = abs(inNear.xy - 0.5);
    if (max(offNearCentre.x, offNearCentre.y) < 0.495) return texture(nearShadowMap, inNear);
    // The frame's map may lie within a larger one.
    return texture(shadowMap, vec3(inShadowMap.xy * inStillMap.xy + inStillMap.zw, inShadowMap.z));
}
#endif

void main() {
    vec3 color = shade.rgb;
#if SHADOWED
    vec2 offCentre = abs(inShadowMap.xy - 0.5);
    float beyond = share(max(offCentre.x, offCentre.y) * 16.0 - 7.0);
    color += sunShade * max(sunlitShare(), beyond);
#endif
#if LAMPS
    color += paint * lamplight();
#endif
#if WATER
    color = rippled(color);
#endif
    float coverage = 1.0;
#if TEXTURED
    vec4 texel = texture(picture, uv, -0.75);
    color *= texel.rgb;
    coverage = texel.a;
#endif
#if HAZE
    color += haze.rgb * (haze.a * coverage);
#endif
    result = vec4(color, shade.a * coverage);
}
)";

// There is no separate matrix for the light, so `model` must already lead from the mesh to the
// shadow map's clip space.
constexpr const char* CasterVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 model;
void main() { gl_Position = model * vec4(position, 1.0); }
)";

// Positions come in clip space from QuadPainter, with w kept, so that textures on slanted quads
// are still drawn in perspective.
constexpr const char* QuadVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 coordinatesAndEdge;
out vec4 tint;
out vec3 lookUp;
void main() {
    gl_Position = position;
    tint = color;
    lookUp = coordinatesAndEdge;
}
)";

// With neither PICTURE nor GLYPH the tint stands alone. For a glyph, the alpha is a field that
// crosses the edge value at the outline, and dividing by its change per pixel makes the rim about
// a pixel wide at whatever size. With an edge of 0.5 and a change of 0.04, a field of 0.5 gives
// half cover and 0.52 gives full. The floor of 0.002 avoids dividing by zero where the field is
// flat.
constexpr const char* QuadFragment = R"(
uniform highp sampler2D picture;
in vec4 tint;
in vec3 lookUp;
out vec4 result;
void main() {
    result = tint;
#if PICTURE
    result *= texture(picture, lookUp.xy, -0.5);
#elif GLYPH
    float field = texture(picture, lookUp.xy, -1.0).a;
    float perPixel = length(vec2(dFdx(field), dFdy(field)));
    result *= clamp((field - lookUp.z) / max(perPixel, 0.002) + 0.5, 0.0, 1.0);
#endif
}
)";

// Vertices 0, 1 and 2 fall on (-1, -1), (3, -1) and (-1, 3). The long side passes through (1, 1),
// so the triangle just covers the screen. It needs a draw of three vertices and no attributes.
constexpr const char* ScreenCorner = R"(
vec2 screenCorner() { return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0); }
)";

// With z equal to w, the sky lies on the far plane. The direction is not divided by its w, since
// the fragment shader brings it to length 1 anyway.
constexpr const char* SkyVertex = R"(
out vec3 direction;
void main() {
    gl_Position = vec4(screenCorner(), 1.0, 1.0);
    direction = (fromClip * vec4(screenCorner(), 0.0, 1.0)).xyz;
}
)";

// Once the direction has length 1, its y is the sine of the elevation that skyColor asks for. That
// must be done for each pixel, as blending between corners changes the length.
constexpr const char* SkyFragment = R"(
in vec3 direction;
out vec4 result;
void main() { result = vec4(skyColor(normalize(direction).y), 1.0); }
)";

// Maps the visible -1 to 1 onto 0 to 1. The corners at 3 get 2, but they lie off the screen.
constexpr const char* EffectVertex = R"(
out vec2 uv;
void main() {
    gl_Position = vec4(screenCorner(), 0.0, 1.0);
    uv = screenCorner() * 0.5 + 0.5;
}
)";

// Takes truths as well, which become 1 or 0, so `#if` can test the name either way. The line break
// must stay, or the next line would become part of the value.
std::string define(const std::string& name, unsigned value) {
    return "#define " + name + " " + std::to_string(value) + "\n";
}

}  // namespace

gl::Program surface(SurfaceKind kind) {
    // The defines come before the text that tests them. Both stages get the same string, so the
    // View block and the varyings cannot differ between them, which would make linking fail.
    // Without lamps, LAMPS is 0 and the arrays drop out, since GLSL has no arrays of length 0.
    const std::string shared = define("TEXTURED", kind.textured) + define("WATER", kind.water) +
                               define("HAZE", kind.textured || kind.water) +
                               define("SHADOWED", kind.shadowed) + define("LAMPS", kind.lamps) + Common +
                               SurfaceVaryings;
    // What the vertex shader puts out, the fragment shader takes in, so one list of declarations
    // serves both.
    return gl::link("#define VARYING out\n" + shared + SurfaceVertex,
                    "#define VARYING in\n" + shared + SurfaceFragment);
}

gl::Program shadowCaster() {
    // Only depth is wanted, and that is written without any help from the fragment shader.
    return gl::link(CasterVertex, "void main() {}");
}

gl::Program quads(QuadFill fill) {
    return gl::link(QuadVertex, define("PICTURE", fill == QuadFill::Picture) +
                                    define("GLYPH", fill == QuadFill::Glyph) + QuadFragment);
}

gl::Program skyGradient() {
    const std::string common = Common;
    // The vertex shader needs fromClip and the fragment shader needs skyColor, so both get the
    // common part.
    return gl::link(common + ScreenCorner + SkyVertex, common + SkyFragment);
}

gl::Program imageEffect(const std::string& fragmentSource) {
    // The given source has to declare `uv` as an input itself, along with its output. The View
    // block is not put in front of it.
    return gl::link(std::string{ScreenCorner}.append(EffectVertex), fragmentSource);
}

}  // namespace platform::shaders
