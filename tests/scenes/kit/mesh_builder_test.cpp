/*
 * Builds solids in many ways and compares the volume their triangles enclose with a value worked
 * out by hand. One number thus covers closed surfaces, winding, frames with negative scale and
 * mirroring, while normals are checked triangle by triangle.
 */
#include "scenes/kit/mesh_builder.h"

#include "tests/support/world_test.h"

namespace roadshow {
namespace {

/// Positive only if the faces look outwards; a missing or overlapping face changes it.
float volumeOf(const Mesh& mesh) {
    // Each triangle forms a signed tetrahedron with this point. For a closed surface the sum does
    // not depend on the point; placed off the axes, it makes a gap show up as a wrong volume.
    const Vec3 apex{-7, 11, 5};
    float volume = 0;
    for (const auto& indices : mesh.slots)
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[indices[i + n]].position; };
            const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_GT(glm::dot(area, Vec3{mesh.vertices[indices[i]].normal}), 0);
            // The cross product is twice the triangle's area and a tetrahedron is a third of base
            // times height, hence the 6.
            volume += glm::dot(area, corner(0) - apex) / 6;
        }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyAreGiven) {
    using M = MeshBuilder;
    // The L covers 3 + 2 = 5 square metres, so a thickness of 2 gives 10 in either winding.
    const M::Outline ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, reversed{ell.rbegin(), ell.rend()};
    const struct {
        const char* name{};
        M shape;
        float volume{};
    } cases[] = {
        {"box", M().box({1, 2, 3}, {2, 3, 4}), 24},
        {"bevelled box", M().bevelledBox({}, {2, 3, 4}, 0.1f), 23.83f},
        {"wedge", M().wedge({}, {2, 3, 4}), 12},
        {"roof", M().roof({}, {2, 3, 4}), 12},
        {"downward beam", M().beam({0, 5, 0}, {}, {1, 2}), 10},
        {"slanting cone", M().cone({}, {0, 3, 4}, 1, 0, 48), 5 * Pi / 3},
        {"sphere", M().sphere({}, 1, 48), 4 * Pi / 3},
        {"blob", M().blob({}, Vec3{1}, 1, 0), 2.76f},
        {"torus", M().torus({}, AxisX, 3, 1, 48, 48), 6 * Pi * Pi},
        {"concave profile", M().profile(ell, 2), 10},
        {"reversed profile", M().profile(reversed, 2), 10},
        {"concave slab", M().slab(ell, 1, 3), 10},
        {"reflecting frame", M().at({}, {10, 20, 30}, {-2, 1, 1}).box({}, Vec3{1}), 2},
        {"reflected copy", M().at({}, {}, {1, -3, 1}).append(M().box({}, Vec3{1}).build()), 3},
        {"mirrored twice", M().box({2, 0, 0}, Vec3{1}).mirrorX().slot(1).box({5, 0, 0}, Vec3{1}).mirrorX(),
         4},
    };
    for (const auto& [name, shape, volume] : cases) {
        SCOPED_TRACE(name);
        // Round shapes are made of flat facets and fall a little short of the formula, so 2% is
        // allowed.
        EXPECT_NEAR(volumeOf(*shape.build()), volume, volume * 0.02f);
    }
}

}  // namespace
}  // namespace roadshow
