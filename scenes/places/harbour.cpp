/*
 * Builds a quay, two moles that enclose a basin in front of it, and the life on and beside them.
 * The stonework and the moored boats hang on the parent, where y = 0 is the foot of the layout,
 * while the furnishings hang on a child lifted to the height of the quay, so they can be placed at
 * y = 0 too. Both frames share x and z. Piers are also drawn on the minimap as they are made.
 */
#include "scenes/kit/buildings.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/surfaces.h"
#include "scenes/places/sea.h"
#include "scenes/vehicles/ships.h"

namespace roadshow {
namespace {

using namespace palette;

constexpr float QuayHeight = Harbour::QuayEdge.y, QuayFace = Harbour::QuayEdge.z;
// The moles' inner faces stand at this distance from the middle, so with a width of 11 their
// centre lines are at x = 85.5 on either side.
constexpr float BasinHalfWidth = 80;
constexpr float MoleWidth = 11;

/// Stonework that stands out of the water between two points.
void addPier(Object parent, Vec3 from, Vec3 to, float width, Minimap& map) {
    // The block starts 3 m below y = 0, so the 3 added here bring its top out at QuayHeight. The
    // two points must differ, as their distance is the length and their direction the yaw. Their y
    // should be 0.
    const Vec3 size{width, QuayHeight + 3, glm::distance(from, to)};
    MeshBuilder mesh = surfaceBuilder(Surface::Concrete);
    mesh.block(AxisY * -3.0f, size);
    // A darker sleeve, 0.15 m proud of the stone on each side, rises to 0.7 m and marks the
    // waterline.
    mesh.color(Slate.shaded(0.8f)).block(AxisY * -3.0f, {size.x + 0.3f, 3.7f, size.z + 0.3f});
    const SceneryOptions stone{
        .solid = Solid::Box, .drawDistance = 600, .material = surfaceMaterial(Surface::Concrete)};
    addScenery(parent, mesh.build(), {(from + to) / 2.0f, yawOf(to - from)}, stone).setTag("road");
    // The stroke takes the points as given, so the parent's space has to be the map's.
    map.strokes.push_back({{from, to}, width, Concrete});
}

/// A gantry crane whose boom reaches out along z, with a container on its hook.
Model crane(Color color) {
    return {.mesh = cached(
                keyOf(color),
                [&] {
                    constexpr float Top = 19;
                    MeshBuilder mesh;
                    mesh.color(color);
                    // Half of the frame is built at +x and doubled by mirrorX() below. Parts on
                    // the centre line come after that call, so that they are not doubled.
                    for (const float z : {-4.0f, 4.0f}) mesh.beam({4.5f, 0, z}, {2, Top, z}, {0.9f, 0.9f});
                    mesh.beam({4.4f, 1, -4}, {3.3f, 9, 4}, {0.5f, 0.5f});
                    mesh.beam({3.3f, 9, -4}, {3.3f, 9, 4}, {0.6f, 0.6f});
                    mesh.box({1.8f, Top, 5}, {0.9f, 1.2f, 30});
                    // The colour changes at the end of the chain, so it applies to the stays that
                    // follow and not to this mast.
                    mesh.beam({1.8f, Top, 4}, {0, Top + 8, 2}, {0.6f, 0.6f}).color(White);
                    for (const float z : {-9.0f, 19.0f})
                        mesh.beam({1.8f, Top, z}, {0, Top + 8, 2}, {0.25f, 0.25f});
                    mesh.color(Black).beam({1, Top, 12}, {1, 14, 12}, {0.14f, 0.14f}).mirrorX();
                    // The crossbar's 6.6 m fits the legs: they lean in from 4.5 at the foot to 2
                    // at the top and so stand 3.3 m out at a height of 9.
                    mesh.color(color).box({0, 9, 4}, {6.6f, 0.7f, 0.7f}).box({0, Top, 19.6f}, {3, 1, 0.8f});
                    mesh.color(White).box({0, Top + 1.6f, -6}, {5, 3, 6});
                    mesh.color(Glass).box({0, Top - 1.4f, 7}, {2.4f, 2, 2.6f});
                    return mesh.at({0, 11.4f, 12}, {0, 90, 0}).append(props::container(Green).mesh).build();
                }),
            .drawDistance = 400};
}

// The model comes by value, so the new distance stays with this copy.
Model seenFromAfar(Model model) {
    model.drawDistance = 320;
    return ghost(std::move(model));
}

void addMoles(Object parent, Object top, Minimap& map) {
    for (const float side : {-1.0f, 1.0f}) {
        // The long arm runs half a width past the mouth's line, and the short arm starts at the
        // inner face, so the corner between them is closed.
        const float x = side * (BasinHalfWidth + MoleWidth / 2), z = Harbour::Mouth.z;
        const Vec3 head{side * Harbour::MouthWidth / 2, 0, z};
        addPier(parent, {x, 0, QuayFace}, {x, 0, z - MoleWidth / 2}, MoleWidth, map);
        addPier(parent, {side * BasinHalfWidth, 0, z}, head, MoleWidth, map);
        put(top, seenFromAfar(buildings::lighthouse()), {head + AxisX * (side * 6), 180},
            side < 0 ? 1.15f : 0.5f);
        // The ends swap with the side, so the two rows run in opposite directions, over the same
        // stretch from z = -60 to 30.
        putRow(top, props::lamp(), {x, 0, -side * 45 - 15}, {x, 0, side * 45 - 15}, 30);
        props::addFlag(top, head + AxisX * (side * 18), side < 0 ? Red : Green);
        addPerson(top, {head + Vec3{side * 13, 0, -3.5f}, 180}, {side < 0 ? 3 : 6}, Stance::Wave);
    }
    put(top, seenFromAfar(props::billboard("PORT MERRY", Navy, {18, 4.5f})),
        {{64, 0, Harbour::Mouth.z}, 180});
}

void addWaterfront(Object top) {
    // Its origin is on the edge of the quay: the post stands 0.8 m back from it and the tyre hangs
    // over the face, below the top.
    const Model bollard{
        .mesh = cached([] {
            MeshBuilder mesh;
            mesh.color(Charcoal).lathe({0, 0, 0.8f}, AxisY, {{0.3f, 0}, {0.25f, 0.5f}, {0.42f, 0.7f}}, 6);
            return mesh.color(Rubber).torus({0, -0.9f, -0.2f}, AxisZ, 0.5f, 0.2f, 7, 4).build();
        }),
        .drawDistance = 130};
    for (float x = -76; x < 80; x += 8) put(top, bollard, {{x, 0, QuayFace}});

    // Turned by 180, the boom reaches over the water to 14 m from the quay's face. The container
    // at z = 12 then hangs 6 m out, almost above the freighter's middle.
    put(top, crane(Orange), {{-62, 0, QuayFace + 6}, 180});
    put(top, crane(Yellow), {{-38, 0, QuayFace + 6}, 180});
    put(top, seenFromAfar(buildings::warehouse(0, "CARGO")), {{-76, 0, 88}, 180});
    put(top, seenFromAfar(buildings::warehouse(1, "FISH MARKET")), {{-44, 0, 88}, 180});
    for (int box = 0; box < 13; ++box) {
        // Eight containers form the lower row, from x = -84 to -35, and five the upper one. The
        // second term shifts the upper row by one place, so box 8 stands at -77 on top of box 1.
        const Vec3 foot{-84.0f + 7 * (box % 8) + 7 * (box / 8), props::ContainerSize.y * (box / 8), 64};
        put(top, seenFromAfar(props::container(Paints[box * 4 % Paints.size()])), {foot, 90});
    }

    for (int shop = 0; shop < 4; ++shop)
        put(top, seenFromAfar(buildings::shop(shop)), {{12.0f * shop - 16, 0, 66}, 180});
    for (int house = 0; house < 4; ++house)
        put(top, seenFromAfar(buildings::house(house)), {{15.0f * house + 40, 0, 64}, 180});
    for (int block = 0; block < 4; ++block)
        put(top, seenFromAfar(buildings::flats(block)), {{28.0f * block - 8, 0, 98}, 180});
    put(top, props::marketStall(1), {{24, 0, 50}, 180});
    put(top, props::parasol(Teal), {{-20, 0, 50}});
    for (const float x : {-15.0f, 15.0f}) props::addFlag(top, {x, 0, 46}, x < 0 ? Yellow : Blue);
    props::addBunting(top, {-15, 6, 46}, {15, 6, 46});
    // People 0, 3 and 6 are workers and the rest are in casual clothes. Position and yaw come from
    // the same number, which breaks up the row without dice.
    for (int look = 0; look < 7; ++look)
        put(top, bystander({look, look % 3 ? Outfit::Casual : Outfit::Worker}),
            {{9.0f * look - 24, 0, 53.0f + look % 3}, 150.0f + 17 * look});
}

void addMooredBoats(Object parent) {
    const SceneryOptions moored{.solid = Solid::Box, .scale = 1.25f, .drawDistance = 320};
    addScenery(parent, ships::freighter(Green), {{-52, 0, QuayFace - 6.5f}, 90}, moored);
    // The colours are taken at 0, 2, 4, 6 and 8 without wrapping, so Paints must hold at least
    // nine.
    for (int boat = 0; boat < 5; ++boat)
        addScenery(parent, ships::yacht(Paints[2 * boat]),
                   {{38.0f + 8 * boat, 0, QuayFace - 6}, 176.0f + 3 * boat}, moored);
}

}  // namespace

void addHarbour(Object parent, Minimap& map) {
    // The furnishings depend on this object, so it is made before them. The quay below is 250 x
    // 120 m, with its front edge at QuayFace.
    const Object top = parent.addChild("Quayside", AxisY * QuayHeight);
    addPier(parent, {-125, 0, QuayFace + 60}, {125, 0, QuayFace + 60}, 120, map);
    addMoles(parent, top, map);
    addWaterfront(top);
    addMooredBoats(parent);
}

}  // namespace roadshow
