/*
 * Draws a list of mesh pieces and skips the settings that still hold from the piece before. For
 * each piece, kindOf picks a shader, variant finds or builds it, and apply, place and light fill
 * its uniforms; apply comes first, since it makes the program current. rehearse puts a triangle
 * without area through apply and place, for each shader it expects the scene's materials to need,
 * and lets the other shaders go.
 */
#include "platform/render/drawing/mesh_painter.h"

#include <bit>
#include <glm/ext/matrix_transform.hpp>
#include <set>

#include "platform/render/renderer.h"

namespace platform {
namespace {

// Checked before a piece is drawn, so a portion may run over by the last piece's triangles.
constexpr std::size_t Portion = 6000;  ///< Triangles.

/// Every shader takes time to compile, so what is seldom seen shares one with what is common.
shaders::SurfaceKind kindOf(const Material& material, const View& view, bool inShadowRange,
                            std::size_t lamps) {
    shaders::SurfaceKind kind{.textured = material.texture != nullptr, .water = material.waves > 0};
    if (!material.lit) return kind;
    // Rounding up keeps the shaders few: 3 lamps take the one for 4, and light() leaves its last
    // slot black.
    if (lamps > 0) kind.lamps = static_cast<unsigned>(std::bit_ceil(lamps));
    // A lamplit piece beyond the shadow range takes the shadowed shader too, which spares a
    // variant. Outside its map, that shader lets the sun through in full.
    kind.shadowed = inShadowRange || (lamps > 0 && view.shadows != Shadows::None);
    return kind;
}

Sieve sieveFor(const Draw& draw, const View& view) {
    constexpr float LeastPixels = 0.1f;
    if (draw.material->waves > 0 || draw.material->twoSided || view.camera.orthographic) return {};
    const float distance = draw.bounds.distanceTo(view.eye);
    const float pixel = distance * view.pixelAngle;
    // At a distance of 100 with a pixelAngle of 0.001, a pixel is 0.1 wide and the limit is 2 *
    // 0.1 * 0.01 * 100 = 0.2. Twice as far off, it is eight times that.
    return {*draw.model, Vec4{view.eye, 1}, 2 * LeastPixels * pixel * pixel * distance};
}

/// One of the scene's materials for each way of drawing that a driver tells apart.
std::vector<const Material*> typicalMaterials() {
    std::vector<const Material*> typical;
    std::set<std::array<bool, 6>> known;
    for (const MeshRenderer* renderer : findAll<MeshRenderer>()) {
        for (const MaterialRef& material : renderer->materials) {
            if (!material) continue;
            const Texture* texture = material->texture.get();
            // The number of pixels is a power of two just when both sides are: 64 by 32 gives
            // 2048, but 6 by 6 gives 36.
            const bool evenSides = texture && std::has_single_bit(texture->pixels.size());
            const bool opaque = material->blend == Blend::Opaque;
            if (known
                    .insert({texture != nullptr, texture && texture->repeats, evenSides, opaque,
                             material->lit, material->waves > 0})
                    .second)
                typical.push_back(material.get());
        }
    }
    return typical;
}

std::size_t lampsInScene(const Sky& sky) {
    return std::ranges::count_if(findAll<Light>(), [&](const Light* light) {
        return light->kind != Light::Kind::Sun && (!light->onlyInTheDark || sky.darkness > 0);
    });
}

}  // namespace

// A name that the shader has no use for gets location -1, which glUniform calls ignore, so callers
// need not ask which variant they hold.
MeshPainter::Variant::Variant(shaders::SurfaceKind kind)
    : program(shaders::surface(kind)),
      model(glGetUniformLocation(program, "model")),
      normalMatrix(glGetUniformLocation(program, "normalMatrix")),
      material(glGetUniformLocation(program, "material")),
      toLamps(glGetUniformLocation(program, "toLamps")),
      lampColors(glGetUniformLocation(program, "lampColors")) {}

const MeshPainter::Variant& MeshPainter::variant(shaders::SurfaceKind kind) {
    // Compiles only if the kind is new. Map entries stay in place when others are added, so draw()
    // can tell shaders apart by address.
    return variants_.try_emplace(kind, kind).first->second;
}

void MeshPainter::draw(const View& view, std::span<const Draw> draws) {
    trianglesHeld_ = 0;
    const Variant* current = nullptr;
    const Draw* previous = nullptr;
    LampSet previousLamps;
    for (const Draw& draw : draws) {
        const bool groundDone =
            previous && previous->turn == Draw::Turn::NearGround && draw.turn != previous->turn;
        if (groundDone || trianglesHeld_ >= Portion) handOver();
        const LampSet lamps = draw.lamps;
        const Variant& shader = variant(kindOf(*draw.material, view, draw.inShadowRange, lamps.count()));
        // The first piece counts as a switch, so `previous` is not read while it is null. Uniforms
        // belong to a program, so after a switch they are set again even for the same material and
        // model.
        const bool switched = std::exchange(current, &shader) != &shader;
        if (switched || draw.material != previous->material) apply(shader, *draw.material);
        if (switched || draw.model != previous->model) place(shader, *draw.model, view.eye);
        if (lamps.any() && (switched || lamps != previousLamps)) light(shader, view, lamps);
        trianglesHeld_ += draw.mesh->draw(*draw.piece, sieveFor(draw, view), sifted_);
        previous = &draw;
        previousLamps = lamps;
    }
}

// A software driver sorts triangles on this thread and colours pixels on the others, but only once it is told
// to begin. Handing the work over in portions keeps both busy.
void MeshPainter::handOver() {
    trianglesHeld_ = 0;
    if (inSoftware_) glFlush();
}

void MeshPainter::apply(const Variant& shader, const Material& material) {
    const Color& color = material.color;
    const bool opaque = material.blend == Blend::Opaque;
    const std::array<Vec4, 3> values{
        Vec4{color.r, color.g, color.b, color.a},
        Vec4{material.textureOffset, material.shine, material.waves},
        Vec4{material.lit, material.twoSided, opaque, material.blend != Blend::Additive}};
    glUseProgram(shader.program);
    glUniform4fv(shader.material, values.size(), &values[0].x);
    if (material.texture) store_.bind(material.texture);
    gl::setBlending(!opaque);
    gl::setEnabled(GL_CULL_FACE, !material.twoSided);
}

void MeshPainter::light(const Variant& shader, const View& view, LampSet lamps) {
    std::array<Mat4, MostLamps> spaces{};
    std::array<Vec4, MostLamps> colors{};
    // Unused slots need a real matrix, since the shader divides by the length of its first column.
    // Lamps 2, 5 and 7 go to slots 0, 1 and 2, and slot 3 adds black.
    spaces.fill(Mat4{1});
    colors.fill(Vec4{0});
    for (std::size_t index = 0, slot = 0; index < view.lamps.size(); ++index) {
        if (!lamps[index]) continue;
        spaces[slot] = view.lamps[index].toOwnSpace;
        colors[slot++] = view.lamps[index].color;
    }
    const auto slots = static_cast<GLsizei>(std::bit_ceil(lamps.count()));
    glUniformMatrix4fv(shader.toLamps, slots, GL_FALSE, &spaces[0][0][0]);
    glUniform4fv(shader.lampColors, slots, &colors[0].x);
}

void MeshPainter::place(const Variant& shader, Mat4 model, Vec3 eye) {
    // Positions are sent relative to the eye, which keeps them small and so precise far from the
    // origin.
    model[3] -= Vec4{eye, 0};
    const glm::mat3 normals = normalMatrix(model);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(shader.normalMatrix, 1, GL_FALSE, &normals[0][0]);
    // A mirroring model reverses the winding of its triangles. Without this, culling would take
    // away the sides that face the eye.
    glFrontFace(mirrors(model) ? GL_CCW : GL_CW);
}

void MeshPainter::rehearse(const View& view) {
    const GpuMesh speck{Mesh{{Vertex{}}, {{0, 0, 0}}}};
    const std::size_t mostLamps = std::min<std::size_t>(lampsInScene(*view.sky), MostLamps);
    // A shader takes a megabyte, so those that only earlier scenes needed are let go.
    std::map<shaders::SurfaceKind, Variant> earlier = std::exchange(variants_, {});
    for (const Material* material : typicalMaterials()) {
        std::set kinds{kindOf(*material, view, false, 0)};
        for (std::size_t lamps = 0; lamps <= mostLamps; ++lamps)
            kinds.insert(kindOf(*material, view, view.shadows != Shadows::None, lamps));
        for (const shaders::SurfaceKind& kind : kinds) {
            // Moves a shader kept from before without compiling it again. If there is none, the
            // node is empty, nothing is inserted and variant() builds one.
            variants_.insert(earlier.extract(kind));
            const Variant& shader = variant(kind);
            apply(shader, *material);
            // One unit past the near plane, so that it is not clipped. The place is already
            // relative to the eye, hence the zero.
            place(shader, glm::translate(Mat4{1}, view.camera.self().forward() * (view.camera.nearest + 1)),
                  Vec3{0});
            speck.draw(speck.pieces().front(), Sieve{}, sifted_);
        }
    }
}

}  // namespace platform
