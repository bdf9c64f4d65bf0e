/*
 * Builds the models of roadside props out of simple shapes, with the origin at the foot of the
 * prop. Apart from billboard(), the functions hand their recipe to cached(), with a key made from
 * their argument if they have one; whatever a recipe captures has to be settled by that key, or
 * one prop would be served for another. Within a recipe the order of calls matters: a colour or an
 * at() holds for the parts after it, and mirrorX() doubles the parts before it.
 */
#include "scenes/kit/facade.h"
#include "scenes/kit/props.h"

namespace roadshow::props {
namespace {

using namespace palette;

constexpr std::array Sides{-1.0f, 1.0f};

// The builder comes back with its colour still set, so parts added before the next color() match
// the pole.
MeshBuilder pole(float height, float radius, Color color) {
    return MeshBuilder().color(color).cone({}, {0, height, 0}, radius, radius * 0.6f, 4);
}

// The disc lies at 0.11, just before the rim's front at 0.1, so that the two do not flicker
// through each other. Plates of three or four corners get a larger radius, as they fill less of
// their circle.
void addPlate(MeshBuilder& mesh, int sides, Color rim, Color middle) {
    mesh.color(rim, 0.5f).cylinder({0, 0, 0.06f}, {0, 0, 0.1f}, sides < 5 ? 0.68f : 0.55f, sides);
    mesh.color(middle, 0.5f).disc({0, 0, 0.11f}, AxisZ, sides < 5 ? 0.48f : 0.43f, sides);
}

// The arrows point towards +x, which is to the left of someone facing the board. They lie at 0.12,
// clear of the board's front at 0.08 + 0.025 = 0.105.
void addChevrons(MeshBuilder& mesh) {
    mesh.color(Red, 0.7f).box({0, 0, 0.08f}, {1.9f, 1, 0.05f}).color(White, 0.9f);
    for (float x : {-0.35f, 0.4f})
        mesh.polygon({{x + 0.35f, 0, 0.12f},
                      {x, 0.4f, 0.12f},
                      {x - 0.3f, 0.4f, 0.12f},
                      {x + 0.05f, 0, 0.12f},
                      {x - 0.3f, -0.4f, 0.12f},
                      {x, -0.4f, 0.12f}});
}

}  // namespace

Model lamp() {
    return cached([] {
        MeshBuilder mesh = pole(6.6f, 0.16f, Slate);
        mesh.beam({0, 6.5f, 0}, {0, 7.1f, 1.5f}, {0.12f, 0.12f});
        mesh.block({0, 7.02f, 1.9f}, {0.5f, 0.16f, 1.1f});
        mesh.color(LampLight, 1).cone({0, 7.02f, 1.95f}, {0, 6.7f, 1.95f}, 0.36f, 0, 4);
        return Model{.mesh = mesh.build(),
                     .solid = Solid::Post,
                     .nightLight = poolOfLight({0, 0, 4}, 10),
                     .drawDistance = 130};
    });
}

Model floodlight() {
    return cached([] {
        MeshBuilder mesh = pole(13, 0.35f, Steel);
        // The tilt holds for what is added from here on, so the pole has to come first. The panels
        // at 0.23 sit just proud of the head, whose front is at 0.2.
        mesh.at({0, 13, 0.2f}, {25, 0, 0}).color(Charcoal).box({}, {3.2f, 1.8f, 0.4f}).color(LampLight, 1);
        for (float x : {-1.0f, 0.0f, 1.0f})
            for (float y : Sides) mesh.panel({x, y * 0.42f, 0.23f}, AxisZ, {0.8f, 0.65f});
        return Model{.mesh = mesh.build(), .solid = Solid::Post, .nightLight = poolOfLight({0, 0, 11}, 18)};
    });
}

Model trafficLight() {
    return cached([] {
        MeshBuilder mesh = pole(3, 0.11f, Charcoal);
        mesh.box({0, 3.5f, 0}, {0.5f, 1.3f, 0.35f});
        // Red and yellow are darkened by half and the green is not, so the light stands at green
        // for good.
        mesh.color(Red.shaded(0.5f)).disc({0, 3.9f, 0.19f}, AxisZ, 0.17f, 6);
        mesh.color(Yellow.shaded(0.5f)).disc({0, 3.5f, 0.19f}, AxisZ, 0.17f, 6);
        mesh.color(rgb(0x4dff88), 1).disc({0, 3.1f, 0.19f}, AxisZ, 0.17f, 6);
        return Model{.mesh = mesh.build(), .solid = Solid::Post, .drawDistance = 80};
    });
}

Model sign(Sign kind) {
    return cached(keyOf(kind), [&] {
        const bool bend = kind == Sign::BendLeft || kind == Sign::BendRight;
        const float height = bend ? 1.7f : 2.6f;
        MeshBuilder mesh = pole(height + 0.3f, 0.07f, Steel);
        // Half a turn about z makes the left-pointing arrows of addChevrons() point right. The
        // pole is already in the mesh and is not turned, and the lettering below is placed in the
        // model's own frame, outside this transform.
        mesh.at({0, height, 0}, {0, 0, kind == Sign::BendRight ? 180 : 0});
        Model model{.solid = Solid::Post};
        const auto mark = [&](int sides, Color rim, Color middle, const char* text, Color ink) {
            addPlate(mesh, sides, rim, middle);
            model.lettering = {{text, {{0, height, 0.14f}}, {0.75f, sides == 3 ? 0.5f : 0.62f}, ink}};
        };
        // A kind without a line of its own here would come out as a bare pole.
        if (kind == Sign::Stop) mark(8, Red, Red, "STOP", White);
        if (kind == Sign::Warning) mark(3, Red, White, "!", Black);
        if (kind == Sign::SpeedLimit) mark(12, Red, White, "50", Black);
        if (kind == Sign::Parking) mark(4, Blue, Blue, "P", White);
        if (bend) {
            addChevrons(mesh);
            model.boxes = {{{0, height, 0.08f}, {1.9f, 1, 0.1f}}};
        }
        model.mesh = mesh.build();
        return model;
    });
}

// The panel's lower edge is 2 above the ground and the legs end at the board's middle. For a size
// of 8 by 4 that middle is at 4, the legs stand at x = 2.8 and -2.8, and the white board spans
// 1.85 to 6.15, a margin of 0.15 around the panel.
Model billboard(const std::string& text, Color color, Vec2 size) {
    const Vec3 middle{0, 2 + size.y / 2, 0}, leg{size.x * 0.35f, middle.y / 2, -0.2f},
        legSize{0.25f, middle.y, 0.25f};
    const Vec3 board{size.x + 0.3f, size.y + 0.3f, 0.2f};
    MeshBuilder mesh;
    mesh.color(DarkWood).block({leg.x, 0, leg.z}, legSize).mirrorX();
    mesh.color(White, 0.5f).box(middle, board);
    mesh.color(color, 0.6f).panel(middle + AxisZ * 0.13f, AxisZ, size);
    // The legs and the board, and nothing between the legs, which is open to the eye.
    return {.mesh = mesh.build(),
            .boxes = {{leg, legSize},
                      {leg * Vec3{-1, 1, 1}, legSize},
                      {middle + AxisZ * 0.02f, board + AxisZ * 0.04f}},
            .lettering = {{text, {middle + AxisZ * 0.18f}, size * 0.85f}},
            .drawDistance = 400};
}

Model bench() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal)
            .block({0.75f, 0, 0}, {0.1f, 0.44f, 0.5f})
            .block({0.75f, 0, -0.3f}, {0.1f, 0.95f, 0.08f});
        mesh.mirrorX()
            .color(Wood)
            .block({0, 0.42f, 0}, {1.9f, 0.08f, 0.55f})
            .block({0, 0.65f, -0.24f}, {1.9f, 0.34f, 0.06f});
        return Model{mesh.build(), Solid::Box};
    });
}

Model bin() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Green.shaded(0.75f)).taperedBox({0, 0.45f, 0}, {0.5f, 0.9f, 0.5f}, Vec2{1.2f});
        return Model{mesh.color(Charcoal).block({0, 0.9f, 0}, {0.66f, 0.1f, 0.66f}).build(), Solid::Box};
    });
}

Model hydrant() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Red).lathe({}, AxisY, {{0.18f, 0}, {0.18f, 0.7f}, {0, 0.88f}}, 6);
        return Model{mesh.color(White).box({0, 0.52f, 0}, {0.54f, 0.14f, 0.14f}).build(), Solid::Box};
    });
}

Model busStop() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Navy)
            .block({1.9f, 0, -0.7f}, {0.14f, 2.6f, 0.14f})
            .block({1.9f, 0, 0.5f}, {0.14f, 2.6f, 0.14f});
        mesh.mirrorX().color(SkyBlue.mixed(White, 0.5f), 0.4f).box({0, 1.4f, -0.7f}, {3.7f, 1.9f, 0.05f});
        mesh.color(Yellow, 0.8f).box({1.9f, 1.4f, -0.1f}, {0.08f, 1.7f, 1.05f});
        // Moved back by 0.3, the bench has the rear of its supports at -0.64, just before the pane
        // at -0.7. As bench() is cached too, cached() is entered again while this recipe is still
        // running.
        mesh.color(Teal, 0.4f).box({0, 2.8f, 0}, {4.3f, 0.45f, 1.8f}).at({0, 0, -0.3f}).append(bench().mesh);
        return Model{.mesh = mesh.build(),
                     .solid = Solid::Box,
                     .lettering = {{"BUS", {{0, 2.8f, 0.94f}}, {3, 0.48f}}}};
    });
}

Model marketStall(int variant) {
    constexpr std::array Produce{Red, Orange, Lime, Yellow, Purple};
    // Variants that are a multiple of Paints.size() apart share a design, and so one cached model.
    const std::size_t design = static_cast<std::size_t>(std::abs(variant)) % Paints.size();
    return cached(keyOf(design), [&] {
        MeshBuilder mesh;
        for (float z : Sides) mesh.color(DarkWood).block({1.85f, 0, z * 1.2f}, {0.12f, 2.6f, 0.12f});
        mesh.mirrorX().color(Wood).block({0, 0, 0.7f}, {3.7f, 0.85f, 1.1f});
        for (std::size_t tray = 0; tray < 3; ++tray) {
            // Design 3 shows Yellow, Purple and, past the end of the list, Red.
            mesh.color(Produce[(design + tray) % Produce.size()]);
            mesh.taperedBox({1.15f * tray - 1.15f, 1, 0.7f}, {1, 0.3f, 0.9f}, {0.7f, 0.4f}, {0, -0.15f});
        }
        for (float yaw : {0.0f, 180.0f})
            facade::awning(mesh.at({}, {0, yaw, 0}), {0, 3.1f, 0}, {4.4f, 1.6f}, Paints[design]);
        // The awnings over the counter hide what is behind them.
        const MeshRef built = mesh.build();
        return Model{.mesh = built,
                     .boxes = {{{0, 1.2f, 0}, {3.8f, 2.4f, 2.5f}}},
                     .screens = {boundsAbove(*built, 2.2f)}};
    });
}

Model parasol(Color color) {
    return cached(keyOf(color), [&] {
        constexpr float Table = 0.78f;
        MeshBuilder mesh = pole(2.6f, 0.06f, White);
        mesh.cylinder({0, Table - 0.06f, 0}, {0, Table, 0}, 0.7f, 6);
        for (int gore = 0; gore < 8; ++gore) {
            const Vec3 top{0, 2.8f, 0}, a = heading(45.0f * gore) * 1.6f + AxisY * 2.2f;
            const Vec3 b = heading(45.0f * (gore + 1)) * 1.6f + AxisY * 2.2f;
            // Drawn in both windings so that the canopy shows from below as well as from above.
            mesh.color(gore % 2 ? White : color).triangle(top, a, b).triangle(top, b, a);
        }
        // The table is what a vehicle runs into; the pole is hidden under it.
        Model model{.mesh = mesh.build(), .hull = MeshBuilder().cylinder({}, {0, Table, 0}, 0.7f, 6).build()};
        model.screens.push_back(boundsAbove(*model.mesh, 2.1f));
        return model;
    });
}

Model fountain() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Cream).lathe({}, AxisY, {{4, 0}, {4, 0.7f}, {3.5f, 0.7f}, {3.5f, 0.3f}}, 12);
        mesh.lathe({}, AxisY, {{0.8f, 0}, {0.4f, 1.7f}, {1.7f, 2.2f}}, 8);
        mesh.color(SkyBlue, 0.5f).disc({0, 0.5f, 0}, AxisY, 3.5f, 12).disc({0, 2.23f, 0}, AxisY, 1.5f, 8);
        mesh.color(SkyBlue.mixed(White, 0.65f), 0.6f)
            .lathe({0, 2.2f, 0}, AxisY, {{0.1f, 0}, {0.2f, 1.1f}, {0.7f, 1.2f}, {0, 1.7f}}, 6);
        // The square box is a compromise with the round basin of radius 4: its sides fall 0.6
        // short and its corners stand out to about 4.8.
        return Model{.mesh = mesh.build(), .boxes = {{{0, 0.6f, 0}, {6.8f, 1.2f, 6.8f}}}};
    });
}

Model fence(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        // The posts start 0.3 under the ground, so their feet stay hidden where it dips. The rails
        // are 0.1 longer than the piece, so neighbours set FenceLength apart overlap.
        for (float x : Sides) mesh.color(color.shaded(0.85f)).block({x, -0.3f, 0}, {0.16f, 1.55f, 0.16f});
        for (float y : {0.5f, 1.0f})
            for (float z : Sides)
                mesh.color(color).panel({0, y, z * 0.02f}, AxisZ * z, {FenceLength + 0.1f, 0.17f});
        return Model{
            .mesh = mesh.build(), .boxes = {{{0, 0.7f, 0}, {FenceLength, 1.4f, 0.3f}}}, .drawDistance = 130};
    });
}

Model hoarding(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        mesh.color(color).block({}, {FenceLength + 0.2f, 2.2f, 0.1f});
        for (float z : Sides) {
            // Band and strip lie at 0.07 and 0.09, over a sheet whose face is at 0.05, so that no
            // two share a plane.
            mesh.color(White).panel({0, 1.7f, z * 0.07f}, AxisZ * z, {FenceLength + 0.2f, 0.25f});
            mesh.color(color.shaded(0.7f)).panel({0, 1.1f, z * 0.09f}, AxisZ * z, {0.2f, 2.2f});
        }
        return Model{.mesh = mesh.build(),
                     .boxes = {{{0, 1.1f, 0}, {FenceLength + 0.2f, 2.2f, 0.4f}}},
                     .drawDistance = 260};
    });
}

Model barrier(Color color) {
    return cached(keyOf(color), [&] {
        MeshBuilder mesh;
        // Halves centred at -1 and 1 with a width of FenceLength / 2 meet exactly when FenceLength
        // is 4, so these numbers go together.
        for (float x : Sides)
            mesh.color(x < 0 ? White : color, 0.2f)
                .taperedBox({x, 0.5f, 0}, {FenceLength / 2, 1, 0.75f}, {1, 0.35f});
        return Model{.mesh = mesh.build(), .solid = Solid::Box, .drawDistance = 220};
    });
}

Model roadblock() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Charcoal).taperedBox({1.25f, 0.55f, 0}, {0.12f, 1.1f, 0.7f}, {1, 0.1f});
        mesh.color(Yellow, 1).block({1.25f, 1.2f, 0}, {0.22f, 0.22f, 0.14f}).mirrorX();
        // Five stripes of 0.6, centred from -1.2 to 1.2, make a bar 3 wide. The remainder for
        // stripe -1 is -1, which still counts as true, so the odd stripes are white on both sides.
        for (int stripe = -2; stripe <= 2; ++stripe)
            mesh.color(stripe % 2 ? White : Red, 0.4f).box({0.6f * stripe, 1, 0}, {0.6f, 0.4f, 0.16f});
        return Model{mesh.build(), Solid::Box};
    });
}

}  // namespace roadshow::props
