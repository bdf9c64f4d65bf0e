/*
 * Assembles rural and industrial buildings from simple solids, and pairs each mesh with a coarser
 * box for collisions. Models stand on y = 0, with some foundations reaching below it to cover
 * uneven ground. Meshes are made in lambdas handed to `cached`, so whatever tells two designs
 * apart has to be in the key, and anything else, such as a warehouse's name, is applied to the
 * result afterwards. The windmill is put straight into the scene instead, because its rotor must
 * be an object of its own to turn.
 */
#include "scenes/kit/buildings.h"
#include "scenes/kit/facade.h"
#include "scenes/kit/people.h"

#include "scenery/spinners.h"
namespace roadshow::buildings {
namespace {

using namespace palette;
using namespace facade;

constexpr Color BarnRed = rgb(0xc4433a);

void addBarnDoors(MeshBuilder& mesh, float z) {
    for (float x : {-1.6f, 1.6f}) {
        door(mesh, {x, 0, z}, {2.9f, 4.4f}, BarnRed.shaded(0.8f));
        // Opposite signs lean the two beams opposite ways, so they cross in an X at a height of
        // 2.2.
        for (float tilt : {-1.4f, 1.4f})
            mesh.color(White).beam({x - tilt, 0.1f, z + 0.13f}, {x + tilt, 4.3f, z + 0.13f}, {0.08f, 0.24f});
    }
    window(mesh, {0, 7, z}, {1.6f, 1.6f}, true);
}

// The rotor is modelled around the origin, since that is the point it turns about.
MeshRef windmillRotor() {
    MeshBuilder mesh;
    mesh.color(DarkWood).cylinder({0, 0, -1.2f}, {0, 0, 0.4f}, 0.45f, 6);
    for (int sail = 0; sail < 4; ++sail) {
        // `at` turns what is added after it, so each arm is described as if upright; the four
        // stand at 20, 110, 200 and 290 degrees. The box is centred half its length up and
        // therefore starts at the hub.
        mesh.at({}, {0, 0, 90 * sail + 20}).color(DarkWood).box({0, 3.7f, 0}, {0.22f, 7.4f, 0.22f});
        mesh.color(White).box({0.8f, 4.5f, 0}, {1.5f, 5.4f, 0.08f});
    }
    return mesh.build();
}

}  // namespace

Model barn() {
    return cached([] {
        MeshBuilder mesh;
        // The quarter turn lays the profile's length of 20 along z; the plain `at()` further on
        // ends it before the roof is added.
        mesh.at({}, {0, 90, 0}).color(BarnRed);
        mesh.profile({{-7, -0.5f}, {-7, 5.5f}, {-4.4f, 9}, {0, 10.8f}, {4.4f, 9}, {7, 5.5f}, {7, -0.5f}}, 20);
        // Roof slabs and corner posts are given for positive x alone, and `mirrorX` supplies the
        // other side. The turret on the ridge sits on the axis and so comes after it. At 21.4 the
        // roof overhangs each gable by 0.7.
        mesh.at().color(Slate).beam({7.5f, 5, 0}, {4.4f, 9.15f, 0}, {21.4f, 0.3f});
        mesh.beam({4.5f, 9.1f, 0}, {0, 10.95f, 0}, {21.4f, 0.3f});
        for (float z : {-9.9f, 9.9f}) mesh.color(White).block({6.9f, 0, z}, {0.4f, 5.5f, 0.4f});
        mesh.mirrorX().color(White).block({0, 10.8f, 0}, {1.6f, 1.5f, 1.6f});
        mesh.color(Slate).cone({0, 12.3f, 0}, {0, 13.5f, 0}, 1.7f, 0, 4);
        eachWall(mesh, {14, 20}, [&](float width, float z, bool) {
            // The width tells the walls apart: the 14 m gables get doors, the 20 m sides get
            // windows.
            if (width < 20) return addBarnDoors(mesh, z);
            for (float x : {-6.0f, 0.0f, 6.0f}) window(mesh, {x, 3, z}, {1.6f, 1.3f}, x != 0);
        });
        return Model{.mesh = mesh.build(), .boxes = {{{0, 4, 0}, {14, 8, 20}}}};
    });
}

Model silo() {
    return cached([] {
        MeshBuilder mesh;
        for (int band = 0; band < 4; ++band)
            mesh.color(band % 2 ? Steel : Chrome)
                .cylinder({0, 3.3f * band, 0}, {0, 3.3f * (band + 1), 0}, 3, 10);
        // The roof starts where the four bands of 3.3 end, at 13.2. The dark strip below has the
        // same height, so all three change together.
        mesh.color(BarnRed).lathe({0, 13.2f, 0}, AxisY, {{3.2f, 0}, {2.6f, 1.5f}, {1.4f, 2.5f}, {0, 2.9f}},
                                  10);
        mesh.color(Charcoal).block({0, 0, 2.9f}, {0.6f, 13.2f, 0.2f});
        // A box as wide as the silo would have corners 4.24 from the axis. At 5.2 they are 3.68
        // out, closer to the round wall's 3, while the flat sides lie 0.4 inside it.
        return Model{.mesh = mesh.build(), .boxes = {{{0, 6, 0}, {5.2f, 12, 5.2f}}}};
    });
}

Model warehouse(int variant, const std::string& name) {
    constexpr std::array Sheeting{rgb(0x7fa6c9), rgb(0xd9d4c5), rgb(0x86b59a), rgb(0xcf8a6b)};
    constexpr std::array Names{"DEPOT", "FREIGHT", "TIMBER", "STORES"};
    constexpr Vec3 Size{26, 8.5f, 16};
    // Folds any variant onto the four designs: -6 becomes 6, then 2, which is "TIMBER" under a
    // roof trimmed with Steel.
    const std::size_t design = static_cast<std::size_t>(std::abs(variant)) % Sheeting.size();
    Model model = cached(keyOf(design), [&] {
        const Color sheet = Sheeting[design];
        MeshBuilder mesh;
        // The plinth rises to 1.2 and stands 0.05 proud of the walls, so their faces don't
        // coincide and flicker. The ribs below run from its top to the eaves at 8.5.
        mesh.color(sheet).block({}, Size).color(Concrete).block({0, -0.5f, 0}, {26.1f, 1.7f, 16.1f});
        pitchedRoof(mesh, Size, 2.2f, sheet, design % 2 ? Slate : Steel);
        eachWall(mesh, {Size.x, Size.z}, [&](float width, float z, bool front) {
            for (float x = 1 - width / 2; x < width / 2; x += 2)
                mesh.color(sheet.shaded(0.88f)).panel({x, 4.85f, z + 0.03f}, AxisZ, {0.3f, 7.3f});
            for (float x : {-0.32f * width, 0.0f, 0.32f * width})
                if (!front || x != 0) pane(mesh, {x, 6.8f, z}, {4, 1.1f}, true);
        });
        for (float x : {-8.3f, 0.0f, 8.3f}) {
            // Layers on the front are stepped in z: wall 8, plinth 8.05, yellow 8.09, slats 8.13,
            // signboard 8.2, lettering 8.26. The slats fill 5 x 4.8 of the yellow 5.8 x 5.2, which
            // leaves a frame of 0.4 at the sides and top.
            mesh.color(Yellow).panel({x, 2.6f, 8.09f}, AxisZ, {5.8f, 5.2f});
            for (int slat = 0; slat < 6; ++slat)
                mesh.color(Steel.shaded(slat % 2 ? 1 : 0.88f))
                    .panel({x, 0.4f + 0.8f * slat, 8.13f}, AxisZ, {5, 0.8f});
        }
        mesh.color(Navy, 0.6f).box({0, 6.7f, 8.1f}, {9, 1.7f, 0.2f});
        return Model{.mesh = mesh.build(), .boxes = {{AxisY * Size.y / 2.0f, Size}}};
    });
    // Set outside the cached part because the key holds the design but not the name.
    model.lettering = {{name.empty() ? Names[design] : name, {{0, 6.7f, 8.26f}}, {8.2f, 1.5f}}};
    return model;
}

Model lighthouse() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Rock).cone({0, -2, 0}, {0, 0.6f, 0}, 4.8f, 4, 10);
        for (int band = 0; band < 5; ++band) {
            // Each band ends at the radius with which the next begins, so the wall has no steps;
            // the fifth ends at y = 17 with radius 1.8.
            const float radius = 3 - 0.24f * band;
            mesh.color(band % 2 ? Red : White);
            mesh.cone({0, 3.4f * band, 0}, {0, 3.4f * (band + 1), 0}, radius, radius - 0.24f, 10);
        }
        mesh.color(Charcoal)
            .cone({0, 16.8f, 0}, {0, 17.6f, 0}, 2, 2.8f, 10)
            .torus({0, 18.5f, 0}, AxisY, 2.7f, 0.08f, 10, 3);
        mesh.color(LampLight, 1).cylinder({0, 17.6f, 0}, {0, 20, 0}, 1.4f, 8);
        mesh.color(Red).cone({0, 20, 0}, {0, 22, 0}, 2.1f, 0, 8);
        door(mesh, {0, 0.6f, 2.8f}, {1.1f, 2.1f}, Navy);
        return Model{.mesh = mesh.build(), .boxes = {{{0, 8, 0}, {5.5f, 18, 5.5f}}}};
    });
}

Model grandstand(int variant) {
    constexpr std::array Colors{Red, Blue, Orange, Teal};
    const std::size_t design = static_cast<std::size_t>(std::abs(variant)) % Colors.size();
    return cached(keyOf(design), [&] {
        // Seeding by design gives each one its own crowd, the same whenever it is built.
        Dice dice(design + 1);
        MeshBuilder mesh;
        for (int row = 0; row < 4; ++row) {
            // Rows rise from 1.2 at the front to 4.05 at the back and are set 2 apart, which is
            // also their depth, so no gap opens between them.
            const float height = 1.2f + 0.95f * row, z = 3.2f - 2 * row;
            mesh.color(Concrete.shaded(row % 2 ? 1 : 1.1f)).block({0, 0, z}, {24, height, 2});
            for (float x = -11; x < 11.3f; x += dice.real(1.1f, 2.6f))
                addSpectator(mesh, {x, height, z + 0.3f}, dice);
        }
        mesh.color(Colors[design].shaded(0.7f)).block({0, 0, -4}, {24, 7.6f, 0.4f});
        for (float x : {-11.8f, 0.0f, 11.8f})
            mesh.color(White).beam({x, 3, -1}, {x, 8.5f, 2.4f}, {0.25f, 0.25f});
        for (int bay = 0; bay < 8; ++bay) {
            // Eight bays of 3 centred from -10.5 to 10.5 fill the 24 m exactly.
            const float x = 3.0f * bay - 10.5f;
            mesh.color(bay % 2 ? White : Colors[design]).beam({x, 7.6f, -4.4f}, {x, 8.9f, 4.4f}, {3, 0.2f});
            mesh.color(bay % 2 ? Colors[design] : White).panel({x, 0.6f, 4.24f}, AxisZ, {3, 1.1f});
        }
        return Model{.mesh = mesh.build(), .boxes = {{{0, 3, 0}, {24, 6, 8.4f}}}};
    });
}

Object addWindmill(Object parent, const Spot& spot, bool turns) {
    const Model mill = cached([] {
        MeshBuilder mesh;
        mesh.color(Rock).cone({0, -1, 0}, {0, 2.6f, 0}, 4, 3.7f, 8);
        mesh.color(Cream).cone({0, 2.6f, 0}, {0, 11, 0}, 3.5f, 2.2f, 8);
        mesh.color(DarkWood).cylinder({0, 2.6f, 0}, {0, 2.9f, 0}, 4.4f, 8);
        mesh.color(Tile).lathe({0, 11, 0}, AxisY, {{2.7f, 0}, {2.1f, 1.7f}, {0, 3.2f}}, 8);
        door(mesh, {0, 0, 3.56f}, {1.2f, 2.1f}, DarkWood);
        window(mesh, {0, 6, 2.85f}, {0.8f, 1.1f}, true);
        return Model{.mesh = mesh.build(), .boxes = {{{0, 5, 0}, {6.4f, 10, 6.4f}}}};
    });
    const Object windmill = put(parent, mill, spot).setName("Windmill");
    // The arms are 7.4 long, so their tips come down to y = 4. There the wall's radius is about
    // 3.28 and the backs of the arms are at z = 3.29: moved any closer, the arms would cut into
    // it.
    const Object rotor = addPart(windmill, "Rotor", cached([] { return windmillRotor(); }), {0, 11.4f, 3.4f});
    if (turns) rotor.add<zroatation3>();
    return windmill;
}

}  // namespace roadshow::buildings
