#include "platform/render/drawing/sieve.h"

namespace platform {

Sieve::Facet::Facet(Triangle corners, Vec3 a, Vec3 b, Vec3 c) : corners(corners) {
    const Vec3 normal = glm::cross(b - a, c - a);
    plane = {normal, -glm::dot(normal, a)};
}

Sieve::Sieve(const Mat4& model, Vec4 viewer, float speck) {
    const glm::mat3 axes{model};
    const float volume = std::abs(glm::determinant(axes));
    // A mesh that is squashed flat has no space of its own to look from.
    if (volume < 1e-12f) return;
    viewer_ = {glm::inverse(axes) * Vec3{viewer - model[3] * viewer.w}, viewer.w};
    speck_ = speck / volume;
}

std::span<const Triangle> Sieve::sift(std::span<const Facet> facets, std::vector<Triangle>& room) const {
    if (room.size() < facets.size()) room.resize(facets.size());
    Triangle* end = room.data();
    // With no branch, since it could not be foreseen.
    for (const Facet& facet : facets) {
        *end = facet.corners;
        end += glm::dot(facet.plane, viewer_) > speck_;
    }
    return {room.data(), end};
}

}  // namespace platform
