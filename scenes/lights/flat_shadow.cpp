#include "scenes/lights/flat_shadow.h"

namespace roadshow {

void FlatShadow::addQuads(std::vector<platform::Quad>& quads, const Camera&) const {
    // Far enough for a shadow to leave the screen even when the light is close to the edge that throws it.
    constexpr float Reach = 600;
    if (!light) return;
    const auto flatten = [this](Vec3 point) { return Vec3{point.x, point.y, self().position().z}; };
    const Vec3 source = flatten(light.position());
    const auto corner = [&](std::size_t index) {
        return flatten(self().toWorld({outline[index % outline.size()], 0}));
    };
    const auto thrown = [&](Vec3 point) { return point + unit(point - source) * Reach; };

    // Only the edges that face away throw one, so no two overlap and darken each other.
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec3 from = corner(index), to = corner(index + 1);
        if (glm::cross(to - from, source - from).z > 0)
            quads.push_back({.corners = {from, to, thrown(to), thrown(from)}, .color = color});
    }
}

}  // namespace roadshow
