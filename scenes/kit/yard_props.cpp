/*
 * Builds low-poly props out of coloured primitives and returns them as models that stand around
 * the origin on y = 0. Apart from gantry, the functions that return a Model pass their build to
 * cached, with a key made from the arguments that shape it, so a new argument has to join the key
 * as well. addFlag and addBunting put objects straight into a scene instead. Painted details lie
 * slightly off the surface under them, since faces in one plane would flicker.
 */
#include "platform/animation/clips.h"
#include "scenes/kit/facade.h"
#include "scenes/kit/props.h"

namespace roadshow::props {

using namespace palette;

Model cone() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Orange, 0.3f).block({}, {0.55f, 0.06f, 0.55f}).cone({}, {0, 0.85f, 0}, 0.24f, 0, 6);
        // The band follows the orange cone's taper, whose radius is 0.141 at height 0.35 and 0.085
        // at 0.55, and so stays about 0.015 outside it all the way up.
        return Model{mesh.color(White, 0.6f).cone({0, 0.35f, 0}, {0, 0.55f, 0}, 0.155f, 0.1f, 6).build()};
    });
}

Model crate() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Wood).box({0, 0.5f, 0}, Vec3{1});
        mesh.color(Wood.shaded(0.85f)).panel({0, 1.01f, 0}, AxisY, Vec2{0.76f});
        facade::eachWall(mesh, Vec2{1}, [&](float, float z, bool) {
            mesh.color(Wood.shaded(0.72f));
            // Each triangle fills one corner of the wall. Their long edges run along y = x + 0.6
            // and y = x + 0.4, and the bare wood between them reads as a diagonal board.
            mesh.triangle({-0.38f, 0.88f, z + 0.01f}, {-0.38f, 0.22f, z + 0.01f}, {0.28f, 0.88f, z + 0.01f});
            mesh.triangle({0.38f, 0.12f, z + 0.01f}, {0.38f, 0.78f, z + 0.01f}, {-0.28f, 0.12f, z + 0.01f});
        });
        return Model{mesh.build(), Solid::Box};
    });
}

Model fruitCrate(Color fruit) {
    return cached(keyOf(fruit), [&] {
        MeshBuilder mesh;
        mesh.color(DarkWood).box({0, 0.2f, 0}, {0.96f, 0.4f, 0.66f});
        for (float y : {0.08f, 0.32f}) mesh.color(Wood).box({0, y, 0}, {1, 0.15f, 0.7f});
        for (int i = 0; i < 6; ++i) {
            mesh.color(fruit.shaded(i % 2 ? 1 : 0.88f));
            mesh.lathe({0.3f * (i % 3 - 1), 0.4f, i < 3 ? -0.16f : 0.16f}, AxisY,
                       {{0.17f, 0}, {0.14f, 0.14f}, {0, 0.21f}}, 5);
        }
        return Model{mesh.build(), Solid::Box};
    });
}

Model barrel(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        mesh.color(color).cylinder({}, {0, 1.1f, 0}, 0.4f);
        return Model{mesh.color(White).cylinder({0, 0.42f, 0}, {0, 0.68f, 0}, 0.415f).build(), Solid::Box};
    });
}

Model pallet() {
    return cached([] {
        MeshBuilder mesh;
        for (float x : {-0.62f, 0.0f, 0.62f}) mesh.color(DarkWood).block({x, 0, 0}, {0.14f, 0.12f, 1.4f});
        for (float z : {-0.51f, 0.0f, 0.51f}) mesh.color(Wood).block({0, 0.12f, z}, {1.4f, 0.04f, 0.38f});
        return Model{mesh.build(), Solid::Box};
    });
}

Model container(Color color) {
    return cached(keyOf(color), [&] {
        const float middle = ContainerSize.y / 2;
        MeshBuilder mesh;
        mesh.color(color).box({0, middle, 0}, ContainerSize);
        facade::eachWall(mesh, {ContainerSize.x, ContainerSize.z}, [&](float width, float z, bool front) {
            mesh.color(front ? Chrome : color.shaded(0.78f));
            // Rib middles start 0.5 in from one edge and stop at least 0.4 short of the other: a
            // side wall 6 wide gets seven, from -2.5 to 1.94.
            for (float x = 0.5f - width / 2; x < width / 2 - 0.4f; x += front ? 0.53f : 0.74f)
                mesh.panel({x, middle, z + 0.02f}, AxisZ, {front ? 0.06f : 0.28f, 2.2f});
        });
        return Model{mesh.build(), Solid::Box};
    });
}

Model hayBale() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Straw).cylinder({-0.7f, 0.76f, 0}, {0.7f, 0.76f, 0}, 0.8f, 9).color(Straw.shaded(0.82f));
        for (float side : {-1.0f, 1.0f}) mesh.disc({side * 0.71f, 0.76f, 0}, AxisX * side, 0.52f, 7, 0.38f);
        return Model{mesh.build(), Solid::Box};
    });
}

Model tyreStack(Color band) {
    return cached(keyOf(band), [&] {
        MeshBuilder mesh;
        for (int tyre = 0; tyre < 3; ++tyre)
            mesh.color(tyre == 1 ? band : Charcoal)
                .cone({0, 0.36f * tyre, 0}, {0, 0.36f * (tyre + 1), 0}, 0.62f, 0.55f, 7);
        return Model{mesh.color(Black).disc({0, 1.09f, 0}, AxisY, 0.32f, 7).build(), Solid::Box};
    });
}

Model pipes() {
    return cached([] {
        MeshBuilder mesh;
        // The axes lie a little less than two radii (1.26) apart, 1.24 between the lower pipes and
        // 1.21 up to the top one, so the pipes overlap slightly instead of showing gaps.
        for (Vec3 middle : {Vec3{-0.62f, 0.58f, 0}, Vec3{0.62f, 0.58f, 0}, Vec3{0, 1.62f, 0}}) {
            mesh.color(Concrete).cylinder(middle - AxisZ * 3.0f, middle + AxisZ * 3.0f, 0.63f);
            for (float end : {-1.0f, 1.0f})
                mesh.color(Charcoal).disc(middle + AxisZ * end * 3.02f, AxisZ * end, 0.48f, 8);
        }
        return Model{mesh.build(), Solid::Box};
    });
}

Model heap(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        mesh.color(color).lathe({}, AxisY, {{3.5f, 0}, {1.1f, 1.9f}, {0, 2.4f}}, 8);
        return Model{mesh.cone({1.8f, 0, 1.2f}, {1.6f, 1.5f, 1}, 2.2f, 0, 6).build(), Solid::Mesh};
    });
}

Model gantry(const std::string& text, float width, Color color) {
    constexpr float Square = 0.45f, Middle = 6.9f;
    // The width is the clear way between the legs: for 22, a leg's middle is at 11.5 and its inner
    // face at 11.05. The board's ends, at 11.1, sink into the legs.
    const Vec3 leg{width / 2 + 0.5f, 4.2f, 0}, legSize{0.9f, 8.4f, 0.9f};
    MeshBuilder mesh;
    mesh.color(White, 0.3f).box(leg, legSize).color(color).block(flat(leg) - AxisY, {1.2f, 2.4f, 1.2f});
    // The mirroring has to come before the board: it copies the one leg built so far, while the
    // board spans both sides already.
    mesh.cone(leg + AxisY * 4.2f, leg + AxisY * 5.1f, 0.85f, 0, 4).mirrorX();
    mesh.color(color, 0.7f).box({0, Middle, 0}, {width + 0.2f, 2.7f, 0.5f});
    const int squares = static_cast<int>(width / Square);
    for (float side : {-1.0f, 1.0f})
        for (float edge : {-1.12f, 1.12f})
            for (int i = 0; i < squares; i += 2)
                mesh.color(White, 0.8f)
                    .panel({(i + 0.5f) * Square - width / 2, Middle + edge, side * 0.28f}, AxisZ * side,
                           Vec2{Square});
    const Vec2 room{width - 1, 1.8f};
    // Only the legs get boxes, so a vehicle can pass under the board, whose lower edge is at 5.55.
    return {.mesh = mesh.build(),
            .boxes = {{leg, legSize}, {leg * Vec3{-1, 1, 1}, legSize}},
            .lettering = {{text, {{0, Middle, 0.32f}}, room}, {text, {{0, Middle, -0.32f}, 180}, room}}};
}

Model ramp(Vec3 size, Color color) {
    return cached(keyOf(size, color), [&] {
        MeshBuilder mesh;
        mesh.color(color, 0.2f).wedge({0, size.y / 2, 0}, size);
        // Turns a share of the width and a share of the way up into a point just above the slope.
        // For a size of {9, 2.2, 10}, onSlope(0.5, 1) is {4.5, 2.215, 5}, a corner of the lip.
        const auto onSlope = [&](float x, float share) {
            return Vec3{x * size.x, size.y * share + 0.015f, size.z * (share - 0.5f)};
        };
        MeshBuilder paint;
        paint.color(White, 0.6f);
        for (float share : {0.12f, 0.38f, 0.64f})
            paint.quad(onSlope(0, share + 0.14f), onSlope(0, share + 0.25f), onSlope(0.3f, share + 0.11f),
                       onSlope(0.3f, share));
        paint.color(Charcoal).quad(onSlope(0.44f, 0), onSlope(0.44f, 1), onSlope(0.5f, 1), onSlope(0.5f, 0));
        // Stripes break up the flanks and the back, which fill the picture in a jump's close-up.
        paint.color(White, 0.5f);
        for (float share : {0.25f, 0.45f, 0.65f, 0.85f}) {
            const Vec3 out = AxisX * 0.015f, low = onSlope(0.5f, share) + out,
                       high = onSlope(0.5f, share + 0.1f) + out;
            paint.quad({high.x, 0, high.z}, {low.x, 0, low.z}, low, high);
            paint.panel({(share - 0.1f) * size.x * 0.6f, size.y / 2, size.z / 2 + 0.015f}, AxisZ,
                        {size.x * 0.06f, size.y});
        }
        // The hull is taken before the paint is appended, so vehicles meet the plain wedge and not
        // the raised stripes.
        const MeshRef shape = mesh.build();
        return Model{.mesh = mesh.append(paint.mirrorX().build()).build(), .hull = shape};
    });
}

// The lagoon fetches a BoxCollider from the returned object to switch it off, so the staff's
// collider has to stay on that object itself.
Object addFlag(Object parent, Vec3 foot, Color color) {
    const Model staff = cached([] {
        MeshBuilder mesh;
        mesh.color(White)
            .cone({}, {0, 7, 0}, 0.11f, 0.06f, 4)
            .color(Gold)
            .cone({0, 7, 0}, {0, 7.3f, 0}, 0.14f, 0, 4);
        return Model{mesh.build(), Solid::Post};
    });
    const auto cloth = cached(keyOf(color), [&] {
        return MeshBuilder().color(color, 0.2f).box({0.55f, 0, 0}, {1.1f, 1.3f, 0.03f}).build();
    });
    const Object flag = put(parent, staff, {foot}).setName("Flag");
    // Both halves share a mesh that begins at its own hinge and is 1.1 long, so the fly hangs from
    // the hoist's far end and swings with it.
    const Object hoist = addPart(flag, "Hoist", cloth, {0, 6.2f, 0});
    const Object fly = addPart(hoist, "Fly", cloth, {1.1f, 0, 0});
    auto& clips = flag.add<Clips>();
    clips.playsWhenShown = true;
    clips.clips.push_back({"flutter", 1.3f, true, [=](float time) {
                               // The angle makes one full turn in the clip's 1.3 seconds, so the
                               // loop repeats without a jump. As -cos(a) equals sin(a - 90°), the
                               // fly follows the hoist a quarter turn late and the wave runs
                               // outwards. The foot's x shifts the phase, which keeps flags side
                               // by side from waving in step.
                               const float angle = 2 * Pi * time / 1.3f + foot.x;
                               hoist.setLocalEuler({0, 14 * std::sin(angle), 0});
                               fly.setLocalEuler({0, -32 * std::cos(angle), 0});
                           }});
    return flag;
}

Object addBunting(Object parent, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    const int pennants = std::max(1, static_cast<int>(length / 0.9f));
    const auto along = [&](float step) {
        const float share = step / pennants;
        return glm::mix(from, to, share) - AxisY * length * 0.22f * share * (1 - share);
    };
    MeshBuilder mesh;
    for (int i = 0; i < pennants; ++i) {
        const Vec3 a = along(i), b = along(i + 1.0f), tip = along(i + 0.5f) - AxisY * 0.75f;
        mesh.color(Paints[i * 2 % Paints.size()], 0.3f).triangle(a, b, tip).triangle(b, a, tip);
    }
    return addScenery(parent, mesh.build(), {}, {.drawDistance = 150});
}

}  // namespace roadshow::props
