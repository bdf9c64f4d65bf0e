#include "scenes/ui/miniature.h"

#include "scenes/kit/model.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::ui {

using platform::aboutAxis;
using platform::Vertex;

namespace {

/// It is pressed this flat, so as to lie between the overlay's other parts.
constexpr float Thickness = 0.05f;

/// Turns a mesh and paints the light onto it, so that it looks the same under any sky.
Mesh posed(const Mesh& source, Quat turn) {
    const Vec3 towardsLight = unit({-0.45f, 0.8f, -0.5f});
    Mesh mesh{source.vertices, {{}}};
    for (std::size_t slot = 0; slot < source.slots.size(); ++slot) {
        for (const std::uint32_t index : source.slots[slot]) {
            mesh.slots.front().push_back(index);
            if (slot == LitWindowSlot) mesh.vertices[index].color = palette::LampLight;
        }
    }
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = turn * vertex.position;
        const float light = 0.68f + 0.45f * clamp01(glm::dot(turn * Vec3{vertex.normal}, towardsLight));
        vertex.color = vertex.color.color().shaded(light);
    }
    return mesh;
}

}  // namespace

Object miniature(Object parent, const MeshRef& mesh, Vec2 at, Vec2 room, float yaw, float pitch) {
    const auto picture =
        std::make_shared<Mesh>(posed(*mesh, aboutAxis(AxisX, -pitch) * aboutAxis(AxisY, yaw)));
    const Bounds bounds = boundsOf(*picture);
    const Vec2 fit = room / Vec2{bounds.size};
    const Vec3 scale{Vec2{std::min(fit.x, fit.y)}, Thickness / bounds.size.z};
    for (Vertex& vertex : picture->vertices)
        vertex.position = (vertex.position - bounds.centre) * scale - AxisZ * (Thickness / 2);

    const Object object = group(parent, "Miniature", at);
    object.add<MeshRenderer>(picture, materials::unlit()).castsShadow = false;
    return object;
}

}  // namespace roadshow::ui
