// How every model is made and put into a scene:
//
//     MeshRef toadstool() {
//         return cached([] {
//             return MeshBuilder()
//                 .color(palette::Cream).cylinder({0, 0, 0}, {0, 1, 0}, 0.2f)
//                 .color(palette::Red).cone({0, 1, 0}, {0, 1.5f, 0}, 0.8f)
//                 .build();
//         });
//     }
//     addScenery(parent, toadstool(), {{4, 0, 9}, 90}, {.solid = Solid::Post});
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "scenes/kit/palette.h"

namespace roadshow {

/// Assembles a flat-shaded, vertex-coloured mesh. The settings hold for every shape added after them.
class MeshBuilder {
public:
    using Outline = std::vector<Vec2>;  ///< In either direction; it may be concave.
    using Section = std::vector<Vec3>;

    /// `glow` (0 to 1) is how far the surface shines by itself at night.
    MeshBuilder& color(Color color, float glow = 0);
    MeshBuilder& slot(int materialSlot);
    /// The frame that shapes are given in. It replaces the last one; `at()` returns to the mesh's own.
    MeshBuilder& at(Vec3 origin = Vec3{0}, Vec3 euler = Vec3{0}, Vec3 scale = Vec3{1});
    MeshBuilder& at(const Spot& spot) { return at(spot.position, {0, spot.yaw, 0}); }
    /// A texture repeats every so many metres, projected along the axis nearest each face's normal.
    MeshBuilder& tiled(float metres);

    MeshBuilder& box(Vec3 centre, Vec3 size);
    /// A box that stands on `foot` and has no underside.
    MeshBuilder& block(Vec3 foot, Vec3 size);
    MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// A box whose top is scaled and shifted in x and z.
    MeshBuilder& taperedBox(Vec3 centre, Vec3 size, Vec2 topScale, Vec2 topShift = Vec2{0});
    /// Fills the lower half of its box, rising towards +z.
    MeshBuilder& wedge(Vec3 centre, Vec3 size);
    /// A prism with its ridge along z.
    MeshBuilder& roof(Vec3 centre, Vec3 size);
    /// A bar of rectangular section (width, height) between two points.
    MeshBuilder& beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 8);
    MeshBuilder& cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8);
    MeshBuilder& sphere(Vec3 centre, Vec3 radii, int sides = 8);
    MeshBuilder& sphere(Vec3 centre, float radius, int sides = 8) {
        return sphere(centre, Vec3{radius}, sides);
    }
    /// An uneven lump of twenty faces, for foliage, rocks and heaps.
    MeshBuilder& blob(Vec3 centre, Vec3 radii, int seed = 1, float roughness = 0.15f);
    MeshBuilder& torus(Vec3 centre, Vec3 axis, float radius, float tubeRadius, int sides = 12,
                       int tubeSides = 6);
    /// An outline of (radius, distance along the axis) spun about the axis; open ends are capped.
    MeshBuilder& lathe(Vec3 origin, Vec3 axis, const Outline& outline, int sides = 10);
    /// A side view of (z, y) points, `width` thick about `x`.
    MeshBuilder& profile(const Outline& sideView, float width, float x = 0);
    /// A plan of (x, z) points, raised from one height to another.
    MeshBuilder& slab(const Outline& plan, float bottom, float top);
    /// A skin through closed cross-sections that have equally many points.
    MeshBuilder& loft(const std::vector<Section>& sections, bool capped = true);

    // Single faces, seen from the side on which their corners run clockwise or to which `normal` points.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    MeshBuilder& polygon(const Section& corners);
    /// A rectangle of (width, height); lying flat, of (x, z).
    MeshBuilder& panel(Vec3 centre, Vec3 normal, Vec2 size);
    /// With a hole it is a flat ring.
    MeshBuilder& disc(Vec3 centre, Vec3 normal, float radius, int sides = 12, float holeRadius = 0);

    /// Adds the reflection in x of all that has been added since the last call: build the paired parts of one
    /// side first, mirror them, then add the middle.
    MeshBuilder& mirrorX();
    /// Adds another mesh in the current frame, with its own colours and slots.
    MeshBuilder& append(const MeshRef& mesh);

    MeshRef build() const;

private:
    void face(std::span<const Vec3> corners, bool reversed = false);
    void copy(const Mesh& source, const platform::Mat4& transform, std::size_t firstVertex);
    std::vector<std::uint32_t>& indices(std::size_t slot);

    Mesh mesh_;
    Section facePoints_;  ///< Kept from face to face, to spare a long road a million allocations.
    platform::Mat4 frame_{1};
    Color color_;
    float glow_ = 0;
    float tile_ = 1;
    int slot_ = 0;
    std::size_t mirrored_ = 0;
};

/// Shared by everything that uses them: to change one, make a material of your own.
namespace materials {
MaterialRef matt();
MaterialRef glossy();
MaterialRef unlit();
MaterialRef transparent();  ///< Lit and glossy; the vertices' alpha says how clear.
MaterialRef halo();         ///< Unlit, two-sided and blended by the vertices' alpha.
}  // namespace materials

struct Bounds {
    Vec3 centre{0};
    Vec3 size{0};
};

Bounds boundsOf(const Mesh& mesh);

/// A new child that shows a mesh and is free to move. With no material it is matt.
Object addPart(Object parent, std::string name, MeshRef mesh, Vec3 localPosition = Vec3{0},
               MaterialRef material = {});

enum class Solid {
    No,
    Box,   ///< The mesh's bounds.
    Post,  ///< A trunk or pole at the origin, as thick as it is drawn at its foot.
    Mesh,  ///< Its very triangles.
};

struct SceneryOptions {
    Solid solid = Solid::No;
    float scale = 1;
    float drawDistance = 0;  ///< 0 chooses one from its size.
    bool castsShadow = true;
    MaterialRef material;  ///< Matt if empty.
};

/// A new child that shows a mesh and never moves, at a spot in the parent's space.
Object addScenery(Object parent, MeshRef mesh, const Spot& spot = {}, const SceneryOptions& options = {});

}  // namespace roadshow
