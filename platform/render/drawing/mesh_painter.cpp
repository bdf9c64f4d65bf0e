#include "platform/render/drawing/mesh_painter.h"

#include <bit>
#include <glm/ext/matrix_transform.hpp>
#include <set>

#include "platform/render/renderer.h"

namespace platform {
namespace {

unsigned featuresOf(const Material& material) {
    return (material.texture ? shaders::Textured : 0u) | (material.waves > 0 ? shaders::Water : 0u);
}

unsigned featuresOf(const Draw& draw, const View& view) {
    unsigned features = featuresOf(*draw.material);
    if (draw.material->lit && view.inShadowRange(draw.bounds)) features |= shaders::Shadowed;
    if (draw.material->lit && view.inLamplight(draw.bounds)) features |= shaders::Lamplit;
    return features;
}

/// One of the scene's materials for each way of drawing that a driver tells apart.
std::vector<const Material*> typicalMaterials() {
    std::vector<const Material*> typical;
    std::set<std::tuple<unsigned, bool, bool, bool>> known;
    for (const MeshRenderer* renderer : findAll<MeshRenderer>()) {
        for (const MaterialRef& material : renderer->materials) {
            if (!material) continue;
            const Texture* texture = material->texture.get();
            const bool evenSides = texture && std::has_single_bit(texture->pixels.size());
            const bool opaque = material->blend == Blend::Opaque;
            if (known.emplace(featuresOf(*material), opaque, texture && texture->repeats, evenSides).second)
                typical.push_back(material.get());
        }
    }
    return typical;
}

bool sceneHasLamps(const Sky& sky) {
    return std::ranges::any_of(findAll<Light>(), [&](const Light* light) {
        return light->kind != Light::Kind::Sun && (!light->onlyInTheDark || sky.darkness > 0);
    });
}

}  // namespace

MeshPainter::Variant::Variant(unsigned features)
    : program(shaders::surface(features)),
      model(glGetUniformLocation(program, "model")),
      normalMatrix(glGetUniformLocation(program, "normalMatrix")),
      material(glGetUniformLocation(program, "material")),
      covering(glGetUniformLocation(program, "covering")) {}

const MeshPainter::Variant& MeshPainter::variant(unsigned features) {
    if (!variants_[features]) variants_[features].emplace(features);
    return *variants_[features];
}

void MeshPainter::draw(const View& view, std::span<const Draw> draws) {
    trianglesHeld_ = 0;
    const Variant* current = nullptr;
    const Draw* previous = nullptr;
    for (const Draw& draw : draws) {
        const Variant& shader = variant(featuresOf(draw, view));
        const bool switched = std::exchange(current, &shader) != &shader;
        if (switched || draw.material != previous->material) apply(shader, *draw.material);
        if (switched || draw.model != previous->model) place(shader, *draw.model, view.eye);
        draw.mesh->draw(*draw.piece);
        previous = &draw;
        pace(draw.piece->triangles);
    }
}

// A software driver sorts triangles on this thread and colours pixels on the others, but only once it is told
// to begin. Handing the work over in portions keeps both busy.
void MeshPainter::pace(std::size_t triangles) {
    constexpr std::size_t Portion = 8000;
    trianglesHeld_ += triangles;
    if (!inSoftware_ || trianglesHeld_ < Portion) return;
    trianglesHeld_ = 0;
    glFlush();
}

void MeshPainter::apply(const Variant& shader, const Material& material) {
    const Color& color = material.color;
    const bool opaque = material.blend == Blend::Opaque;
    const std::array<Vec4, 3> values{Vec4{color.r, color.g, color.b, color.a},
                                     Vec4{material.textureOffset, material.shine, material.waves},
                                     Vec4{material.lit, material.twoSided, opaque, 0}};
    glUseProgram(shader.program);
    glUniform4fv(shader.material, values.size(), &values[0].x);
    glUniform1f(shader.covering, material.blend == Blend::Additive ? 0 : 1);
    if (material.texture) store_.bind(material.texture);
    gl::setBlending(!opaque);
    gl::setEnabled(GL_CULL_FACE, !material.twoSided);
}

void MeshPainter::place(const Variant& shader, Mat4 model, Vec3 eye) {
    model[3] -= Vec4{eye, 0};
    const glm::mat3 normals = normalMatrix(model);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &model[0][0]);
    glUniformMatrix3fv(shader.normalMatrix, 1, GL_FALSE, &normals[0][0]);
    glFrontFace(mirrors(model) ? GL_CCW : GL_CW);
}

void MeshPainter::rehearse(const View& view) {
    const GpuMesh speck{Mesh{{Vertex{}}, {{0, 0, 0}}}};
    const unsigned lighting = (view.shadows != Shadows::None ? shaders::Shadowed : 0u) |
                              (sceneHasLamps(*view.sky) ? shaders::Lamplit : 0u);
    for (const Material* material : typicalMaterials()) {
        for (unsigned features = 0; features <= lighting; ++features) {
            if (features & ~lighting) continue;
            const Variant& shader = variant(features | featuresOf(*material));
            apply(shader, *material);
            place(shader, glm::translate(Mat4{1}, view.camera.self().forward() * (view.camera.nearest + 1)),
                  Vec3{0});
            speck.draw(speck.pieces().front());
        }
    }
}

}  // namespace platform
