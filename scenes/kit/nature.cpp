/*
 * Builds plants, rocks and crops out of simple shapes and strews them over land. The numbered
 * kinds fold their variant into range first, then build inside `cached` under a key of the inputs
 * that shape the model, so an input left out of the key would return the wrong model. Random
 * details come from dice with fixed or variant seeds, which keeps a model the same for the same
 * key. The mixtures list models for `scatter`, which draws places, tests them and hands each
 * chosen model to `put`.
 */
#include "scenes/kit/nature.h"

namespace roadshow {
namespace nature {
namespace {

using namespace palette;

// `Greens` and `Petals` are indexed directly by a wrapped variant, so each needs at least
// `Variants` entries; `Russets` is folded again by its own size.
constexpr std::array Greens{Leaf, rgb(0x6dbb45), rgb(0x439a4a), rgb(0x86c440), rgb(0x4fae5c), rgb(0x62a83c)};
constexpr std::array Russets{rgb(0xeb9a34), rgb(0xdd6a35), rgb(0xf0c23e)};
constexpr std::array Petals{White, Yellow, Pink, Red, rgb(0xb58cf0), Orange};

// Gives 0 to `Variants` - 1. Negative numbers mirror the positive ones, so -1 is the same as 1.
int wrapped(int variant) {
    return std::abs(variant) % Variants;
}

/// A tree that is solid at its trunk, and hides what is behind its crown, which starts at a height.
Model crowned(const MeshBuilder& mesh, float crownHeight) {
    Model model{mesh.build(), Solid::Post};
    model.screens.push_back(boundsAbove(*model.mesh, crownHeight));
    return model;
}

Model broadleaf(int variant, Color leaves) {
    // `tree` and `autumnTree` both come through here, so the colour has to be part of the key.
    return cached(keyOf(variant, leaves), [&] {
        // Three heights, 1, 1.12 and 1.24, which put the crown's middle at 4.5, 5.04 or 5.58. The
        // trunk's tip stays at 4, still within the leaves.
        const float tall = 1 + 0.12f * (variant % 3);
        MeshBuilder mesh;
        mesh.color(Bark).cone({0, 0, 0}, {0.1f, 4, 0}, 0.36f, 0, 5);
        mesh.color(leaves).blob({0, 4.5f * tall, 0}, {2.4f, 2.2f * tall, 2.4f}, variant + 1);
        mesh.color(leaves.shaded(0.88f)).blob({1.4f, 3.4f, 0.6f}, {1.6f, 1.3f, 1.6f}, variant + 11);
        mesh.color(Bark).cone({0, 2, 0}, {-1, 3.8f, -0.3f}, 0.14f, 0, 3);
        // The lower lump of leaves reaches down to about 2.1 (3.4 - 1.3), so the screen starts
        // just under it.
        return crowned(mesh, 2);
    });
}

void addFrond(MeshBuilder& mesh, Vec3 crown, float yaw, float droop) {
    const Vec3 out = heading(yaw), side = heading(yaw + 90) * 0.6f;
    // A larger droop lowers both the middle and the tip: 1.3 puts them 0.18 above and 1.3 below
    // the crown, 0.2 puts them 0.62 above and 0.2 below.
    const Vec3 middle = crown + out * 1.6f + AxisY * (0.7f - droop * 0.4f),
               tip = crown + out * 3.6f - AxisY * droop;
    mesh.triangle(crown, middle - side, middle + side).triangle(middle - side, tip, middle + side);
    // The same two triangles wound the other way, since a face is seen from one side only and
    // fronds are looked at from below as well.
    mesh.triangle(crown, middle + side, middle - side).triangle(middle + side, tip, middle - side);
}

Model stone(int variant, Vec3 radii) {
    return cached(keyOf(variant, radii), [&] {
        MeshBuilder mesh;
        mesh.color(Rock.shaded(0.92f + 0.04f * variant))
            .blob({0, radii.y * 0.35f, 0}, radii, variant + 3, 0.22f);
        if (variant % 2) mesh.blob({radii.x * 0.8f, 0, radii.z * 0.5f}, radii * 0.55f, variant + 9, 0.22f);
        // The box is narrower than the lump, which is 2 radii across: its half width of 0.675
        // radii puts its corners at about 0.95 radii, so they do not stick out of the round shape.
        return Model{.mesh = mesh.build(), .boxes = {{{0, radii.y * 0.5f, 0}, radii * 1.35f}}};
    });
}

void addPlant(MeshBuilder& mesh, Crop crop, Vec3 foot, Dice& dice) {
    if (crop == Crop::Sunflower) {
        const Vec3 head = foot + Vec3{0, dice.real(1.4f, 1.9f), 0}, towards{0.2f, 0.5f, -1};
        mesh.color(Leaf).cone(foot, head, 0.3f, 0, 3);
        mesh.color(Yellow).disc(head, towards, 0.42f, 6).disc(head, -towards, 0.42f, 5);
        // Lifted slightly off the petals, as two discs in one plane would flicker.
        mesh.color(Bark).disc(head + towards * 0.03f, towards, 0.2f, 5);
        return;
    }
    const float size = dice.real(0.4f, 0.55f);
    mesh.color(crop == Crop::Pumpkin ? Orange : dice.pick(Greens));
    // Points are (radius, height): a size of 0.5 is 0.5 wide at the foot, 0.4 at height 0.45, and
    // closes at 0.575.
    mesh.lathe(foot, AxisY, {{size, 0}, {size * 0.8f, size * 0.9f}, {0, size * 1.15f}}, 5);
}

// A kind listed twice puts its variants in twice, and so is picked more often: trees take up half
// of `woodland`.
std::vector<Model> mixture(std::initializer_list<Model (*)(int)> kinds) {
    std::vector<Model> models;
    for (auto kind : kinds)
        for (int variant = 0; variant < Variants; ++variant) models.push_back(kind(variant));
    return models;
}

}  // namespace

Model tree(int variant) {
    return broadleaf(wrapped(variant), Greens[wrapped(variant)]);
}

Model autumnTree(int variant) {
    return broadleaf(wrapped(variant), Russets[wrapped(variant) % Russets.size()]);
}

Model pine(int variant, bool snowy) {
    variant = wrapped(variant);
    return cached(keyOf(variant, snowy), [&] {
        const Color needles = PineLeaf.mixed(Leaf, 0.08f * variant);
        MeshBuilder mesh;
        mesh.at({}, {}, {1, 0.9f + 0.06f * variant, 1}).color(Bark).cone({0, 0, 0}, {0, 4, 0}, 0.32f, 0, 4);
        // Before the frame's stretch the tiers start at 1.3, 3.2 and 5.1 and end at 5, 6.6 and
        // 8.2, so each hides the foot of the next. Snow deepens upwards: 0.25, 0.6, 0.95.
        for (int tier = 0; tier < 3; ++tier) {
            mesh.color(snowy ? needles.mixed(Snow, 0.25f + 0.35f * tier)
                             : needles.shaded(0.9f + 0.1f * tier));
            mesh.cone({0, 1.3f + 1.9f * tier, 0}, {0, 5 + 1.6f * tier, 0}, 2.3f - 0.5f * tier, 0, 7 - tier);
        }
        return crowned(mesh, 1.3f);
    });
}

Model palm(int variant) {
    variant = wrapped(variant);
    return cached(keyOf(variant), [&] {
        const Vec3 crown{0.6f + 0.25f * variant, 6 + 0.3f * variant, 0}, bend{crown.x * 0.2f, crown.y / 2, 0};
        MeshBuilder mesh;
        mesh.color(Wood.shaded(0.8f))
            .cone({0, -0.1f, 0}, bend, 0.32f, 0.22f, 4)
            .cone(bend, crown, 0.23f, 0.16f, 4);
        for (int frond = 0; frond < 8; ++frond)
            addFrond(mesh.color(Greens[frond % 3]), crown, 45.0f * frond + 9 * variant,
                     frond % 2 ? 1.3f : 0.2f);
        // The lowest frond tips hang 1.3 below the crown, so 1.5 takes them all in.
        return crowned(mesh, crown.y - 1.5f);
    });
}

Model fruitTree(Color fruit) {
    return cached(keyOf(fruit), [&] {
        const Vec3 crown{0, 3, 0};
        MeshBuilder mesh;
        mesh.color(Bark).cone({0, 0, 0}, crown, 0.3f, 0, 5);
        mesh.color(Leaf).blob(crown, {2, 1.6f, 2}, 4, 0.04f).color(fruit);
        for (int i = 0; i < 9; ++i) {
            // The tilt cycles through -0.3, 0.12 and 0.54, which spreads the nine fruits over
            // three heights.
            const Vec3 out = unit(heading(40.0f * i) + AxisY * (0.42f * (i % 3) - 0.3f));
            const Vec3 place = crown + out * Vec3{1.75f, 1.42f, 1.75f};
            mesh.cone(place - out * 0.1f, place + out * 0.26f, 0.32f, 0, 4);
        }
        return crowned(mesh, 1.3f);
    });
}

Model cactus(int variant) {
    variant = wrapped(variant);
    return cached(keyOf(variant), [&] {
        const float height = 3 + 0.3f * variant;
        MeshBuilder mesh;
        // Its arms stand out as far as a car's bonnet, and are as solid as its trunk.
        Model model{.solid = Solid::Post};
        mesh.color(rgb(0x4e9e5c)).lathe({}, AxisY, {{0.36f, 0}, {0.36f, height}, {0, height + 0.3f}}, 5);
        for (float side : {-1.0f, 1.0f}) {
            // The arms leave the trunk at different heights: for a height of 3, at 1.05 on the -x
            // side and 1.65 on the other.
            const Vec3 elbow{side * 0.9f, height * (0.45f + 0.1f * side), 0};
            mesh.beam({0, elbow.y, 0}, elbow, {0.36f, 0.36f})
                .cone(elbow, elbow + AxisY * 1.2f, 0.28f, 0.2f, 4);
            // Spans from just past the trunk's middle to the arm's outer edge, x -0.11 to 1.19,
            // and from 0.2 below the elbow to the arm's top, 1.2 above it.
            model.boxes.push_back({elbow * Vec3{0.6f, 1, 1} + AxisY * 0.5f, {1.3f, 1.4f, 0.56f}});
        }
        model.mesh = mesh.build();
        return model;
    });
}

Model rock(int variant) {
    return stone(wrapped(variant), {0.8f, 0.55f, 0.65f});
}

Model boulder(int variant) {
    return stone(wrapped(variant), {2.6f, 2.2f, 2.2f});
}

Model bush(int variant) {
    variant = wrapped(variant);
    return cached(keyOf(variant), [&] {
        // `solid` stays `No` and there are no boxes, so a bush can be driven through.
        return Model{
            MeshBuilder().color(Greens[variant]).blob({0, 0.5f, 0}, {1.1f, 0.85f, 1}, variant).build()};
    });
}

Model flowers(int variant) {
    variant = wrapped(variant);
    return cached(keyOf(variant), [&] {
        Dice dice(static_cast<std::uint64_t>(variant));
        MeshBuilder mesh;
        for (int i = 0; i < 5; ++i) {
            const Vec3 foot = heading(72.0f * i) * dice.real(0.3f, 1),
                       head = foot + AxisY * dice.real(0.3f, 0.5f);
            mesh.color(Leaf).cone(foot, head, 0.06f, 0, 3);
            // Leans outwards from the middle of the clump. `foot` is at least 0.3 out, so it has a
            // direction to take.
            const Vec3 face = unit(foot) * 0.5f + AxisY;
            mesh.color(Petals[variant]).disc(head, face, 0.16f, 5).disc(head, -face, 0.16f, 3);
            // Variant 1 has yellow petals, on which a yellow middle would not show.
            mesh.color(variant == 1 ? Orange : Yellow).disc(head + face * 0.01f, face, 0.07f, 3);
        }
        return Model{.mesh = mesh.build(), .drawDistance = 70, .castsShadow = false};
    });
}

Model tuft(int variant) {
    variant = wrapped(variant);
    return cached(keyOf(variant), [&] {
        MeshBuilder mesh;
        mesh.color(Greens[variant].mixed(Grass, 0.5f));
        for (int i = 0; i < 3; ++i) {
            const Vec3 out = heading(120.0f * i);
            mesh.cone(out * 0.1f, out * 0.35f + AxisY * (0.45f + 0.1f * i), 0.11f, 0, 3);
        }
        return Model{.mesh = mesh.build(), .drawDistance = 60, .castsShadow = false};
    });
}

Model hedge(float length) {
    return cached(keyOf(length), [&] {
        return Model{MeshBuilder()
                         .color(Greens[2])
                         .taperedBox({0, 0.55f, 0}, {length, 1.1f, 1}, {0.97f, 0.7f})
                         .build()};
    });
}

Model cropRow(Crop crop, float length) {
    return cached(keyOf(crop, length), [&] {
        // The seed is fixed, so every row of one crop and length is alike.
        Dice dice(7);
        MeshBuilder mesh;
        if (crop == Crop::Wheat) {
            // Each sheaf is 2 long and centred on x: a length of 10 gives -4, -2, 0, 2 and 4,
            // which fill the row from end to end.
            for (float x = 1 - length / 2; x < length / 2; x += 2) {
                const float height = dice.real(0.8f, 1.05f);
                mesh.color(Straw.shaded(dice.real(0.94f, 1.05f)));
                mesh.taperedBox({x, height / 2, 0}, {2, height, 1.2f}, {1, 1.35f});
            }
        } else {
            mesh.color(Leaf.shaded(0.85f)).taperedBox({0, 0.1f, 0}, {length, 0.2f, 1.3f}, {1, 0.5f});
            for (float x = 1 - length / 2; x < length / 2; x += 2) addPlant(mesh, crop, {x, 0.1f, 0}, dice);
        }
        return Model{.mesh = mesh.build(),
                     .drawDistance = crop == Crop::Wheat ? 200.0f : 130.0f,
                     .castsShadow = false};
    });
}

std::vector<Model> woodland() {
    // `pine` takes a second argument, so it needs a lambda to fit the pointer type; the lambda
    // must capture nothing.
    return mixture({tree, tree, [](int variant) { return pine(variant); }, bush});
}

std::vector<Model> meadow() {
    return mixture({flowers, tuft, tuft, bush});
}

std::vector<Model> desert() {
    return mixture({cactus, rock, boulder});
}

std::vector<Model> tropics() {
    return mixture({palm, palm, bush});
}

std::vector<Model> winter() {
    const auto snowyPine = [](int variant) { return pine(variant, true); };
    return mixture({snowyPine, snowyPine, rock});
}

}  // namespace nature

bool Clearing::contains(Vec3 point) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point is paired with itself, so a lone point makes a circle; no points at all
        // contain nothing.
        const Vec3 from = points[i ? i - 1 : 0], leg = flat(points[i] - from), offset = flat(point - from);
        // How far along the leg the nearest point lies, kept within its ends. For a leg from x 0
        // to 10 and a point at x 4, z 2, it is 40 / 100 = 0.4, and the distance is 2. The floor
        // avoids 0 / 0 on a leg without length.
        const float share = clamp01(glm::dot(offset, leg) / std::max(glm::dot(leg, leg), 1e-6f));
        if (glm::length(offset - leg * share) < radius) return true;
    }
    return false;
}

void scatter(const Terrain& land, const Scatter& plan) {
    if (plan.models.empty()) return;
    Dice dice(static_cast<std::uint64_t>(plan.seed));
    // Ten tries for each model asked for, so a crowded plan ends with fewer models instead of
    // looping for ever.
    for (int left = plan.count, tries = 10 * plan.count; left > 0 && tries > 0; --tries) {
        const Vec2 place = plan.centre + plan.size * Vec2{dice.real(-0.5f, 0.5f), dice.real(-0.5f, 0.5f)};
        const Vec3 foot = land.at(place.x, place.y);
        // A refused place has used up two draws, so changing `allowed` or the clearings also moves
        // what is placed after it, even with the same seed.
        if (plan.allowed && !plan.allowed(foot)) continue;
        if (std::ranges::any_of(plan.keepClear, [&](const Clearing& clear) { return clear.contains(foot); }))
            continue;
        const Spot spot{foot, dice.real(0, 360)};
        const float scale = dice.real(0.85f, 1.3f);
        put(land.root, dice.pick(plan.models), spot, scale);
        --left;
    }
}

void scatter(Object parent, const Scatter& plan) {
    scatter(Terrain{parent, nullptr}, plan);
}

}  // namespace roadshow
