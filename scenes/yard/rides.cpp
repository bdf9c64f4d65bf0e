/*
 * Builds a roundabout, a garden of pinwheels and a pool with a waterfall. Meshes are put together
 * first, and then components are attached that turn, bob, scroll or recolour them. Whatever should
 * go round with the ride is made its child, while the crowd and the camera's focus belong to the
 * stage and stay put. Lists of paints are made once for a group of objects and handed to the
 * components that choose from them.
 */
#include "platform/render/renderer.h"
#include "scenery/camera_drifts.h"
#include "scenery/fittings.h"
#include "scenery/movers.h"
#include "scenery/random_materials.h"
#include "scenery/spinners.h"
#include "scenery/visual_effects.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/people.h"
#include "scenes/kit/props.h"
#include "scenes/kit/surfaces.h"
#include "scenes/vehicles/vehicles.h"
#include "scenes/yard/exhibits.h"

namespace roadshow::yard {

using platform::makeMaterial;

namespace {

using namespace palette;

constexpr float RideRadius = 4.2f, RideHeight = 3.6f;

// Unlit paints keep their full colour whatever the light, which suits the bulbs; the canopy and
// the jackets take lit ones.
List<MaterialRef> paints(bool lit) {
    List<MaterialRef> materials;
    for (const Color color : Paints) materials.push_back(makeMaterial({.color = color, .lit = lit}));
    return materials;
}

void addCanopy(Object ride) {
    // The number of gores must be even, or two of the same slot would meet where the circle
    // closes.
    constexpr int Gores = 12, StripeSlot = 1;
    const MeshRef bulb = MeshBuilder().sphere({}, 0.2f, 6).build();
    const List<MaterialRef> glows = paints(false);
    const auto rim = [](int gore) { return heading(360.0f * gore / Gores) * (RideRadius + 0.3f); };
    MeshBuilder mesh;
    for (int gore = 0; gore < Gores; ++gore) {
        const Vec3 from = rim(gore), to = rim(gore + 1), hem{0, -0.45f, 0};
        mesh.slot(gore % 2).triangle(from, to, AxisY * 1.8f).quad(from + hem, to + hem, to, from);
        addPart(ride, "Bulb", bulb, from + AxisY * RideHeight).add<randomize_color_everysec>().array = glows;
    }
    const Object canopy = addPart(ride, "Canopy", mesh.build(), AxisY * RideHeight);
    // The materials stand in slot order: 0 for the even gores, 1 for the odd ones. `no` below must
    // name the second of these, whose plain material is there to be replaced.
    canopy.get<MeshRenderer>().materials = {makeMaterial({.twoSided = true}), materials::matt()};
    auto& stripes = canopy.add<randomize_by_num>();
    stripes.array = paints(true);
    stripes.no = StripeSlot;
}

void addCrowd(Object stage) {
    constexpr int Count = 14;
    const MeshRef jacket = MeshBuilder()
                               .at({0, 0.86f, 0}, {}, {1, 1, 0.7f})
                               .lathe({}, AxisY, {{0.25f, 0}, {0.28f, 0.5f}, {0.12f, 0.6f}}, 6)
                               .build();
    const List<MaterialRef> cloths = paints(true);
    for (int look = 0; look < Count; ++look) {
        // The extra 0, 7 or 14 degrees and the two distances break up the even ring. Person 5
        // stands at about 128.6 + 14 = 142.6 degrees, 7 m out, and the added 180 turns the face to
        // the ride.
        const float yaw = 360.0f * look / Count + 7 * (look % 3);
        const Object person =
            put(stage, bystander({.look = look, .shirt = White}, look % 3 ? Stance::Idle : Stance::Wave),
                {heading(yaw) * (6.0f + look % 2), yaw + 180});
        addPart(person, "Jacket", jacket).add<randomize_color>().array = cloths;
    }
}

/// Returns the wheel, which is to be turned about z.
Object addPinwheel(Object stage, Vec3 hub, Color color) {
    constexpr int Vanes = 6;
    addPost(stage, {hub.x, 0, hub.z + 0.2f}, hub.y, DarkWood);
    MeshBuilder mesh;
    // One vane is fully white and the others alternate between the colour and a paler tint, so the
    // eye can follow the turning.
    for (int vane = 0; vane < Vanes; ++vane)
        mesh.at({}, {0, 0, 360.0f * vane / Vanes})
            .color(vane % 2 ? color : color.mixed(White, vane == 0 ? 1 : 0.45f))
            .triangle({}, {0, 1.2f, 0}, {0.6f, 0.65f, -0.2f});
    mesh.color(Gold).sphere({0, 0, -0.05f}, 0.15f, 6);
    // A vane is a single triangle, which would vanish from one side without a two-sided material.
    return addPart(stage, "Pinwheel", mesh.build(), hub, makeMaterial({.twoSided = true}));
}

void addWaterfall(Object stage) {
    constexpr float Height = 3.8f;
    // The texture scrolls along x, so the sheet is made on its side and stood up.
    const Object sheet = addPart(
        stage, "Waterfall", MeshBuilder().color(SkyBlue).tiled(3).panel({}, -AxisZ, {Height, 2.4f}).build(),
        {0, Height / 2, 2.3f}, makeMaterial({.texture = surfaceTexture(Surface::Water), .lit = false}));
    // Turning by -90 about z points the sheet's x axis down, so its 3.8 becomes the height, and
    // from a centre at 1.9 it reaches the ground.
    sheet.setLocalEuler({0, 0, -90}).add<repeattex>().scrollSpeed = 0.9f;
    MeshBuilder cliff;
    cliff.color(Rock)
        .blob({1.9f, 1.7f, 2.9f}, {1.1f, 2.4f, 1})
        .blob({3.2f, 0.7f, 2.9f}, {1.2f, 1.3f, 1}, 2)
        .mirrorX();
    addScenery(stage, cliff.blob({0, Height, 2.9f}, {1.8f, 0.5f, 0.9f}, 3).build());
    effects::splash(stage, {0, 0.4f, 2}, 0.8f);
}

}  // namespace

void buildRoundabout(const Booth& booth) {
    MeshBuilder frame;
    frame.color(Red).cylinder({}, AxisY * 0.3f, RideRadius, 24);
    frame.color(Cream).disc(AxisY * 0.32f, AxisY, RideRadius - 0.3f, 24);
    frame.color(Gold).cylinder({}, AxisY * (RideHeight + 1), 0.5f).sphere(AxisY * (RideHeight + 1.9f), 0.3f);
    const Object ride = addPart(booth.stage, "Ride", frame.build());
    ride.add<LoopRotateQarv>().speed = 30;
    for (int seat = 0; seat < BikeCount; ++seat) {
        const float yaw = 360.0f * seat / BikeCount;
        // The bikes stand on the deck at 0.32, and the added 90 degrees sets them along the circle
        // instead of facing outwards.
        buildVehicleProp(bikeKind(seat), addMount(ride, heading(yaw) * 3.0f + AxisY * 0.32f, yaw + 90));
        addPost(ride, heading(yaw + 36) * 3.7f, RideHeight, Gold);
    }
    addCanopy(ride);
    addCrowd(booth.stage);

    // Being a child of the stage, the focus does not turn with the ride, and the camera has a
    // steady target.
    const Object focus = booth.stage.addChild("Focus", AxisY * 2.8f);
    // The starting pose is set before the two components that go on to move the viewpoint.
    booth.lookFrom({0, 4.4f, -14}, focus.localPosition());
    booth.viewpoint.add<camermovementt>().target = focus;
    booth.viewpoint.add<camroatation>();
}

void buildWindGarden(const Booth& booth) {
    const Object stage = booth.stage;
    addPinwheel(stage, {-4.2f, 2, -1}, Red).add<whelling>();
    addPinwheel(stage, {-2.3f, 3.3f, 1}, Blue).add<zroatation1>();
    addPinwheel(stage, {0, 1.9f, -1.8f}, Purple).add<rotate>();
    addPinwheel(stage, {2.3f, 3.3f, 1}, Orange).add<zroatation2>();
    addPinwheel(stage, {4.2f, 2, -1}, Teal).add<RotateScript>();
    addPatch(stage, Surface::Grass, {}, Floor - 0.6f);
    scatter(stage, {{nature::flowers(0), nature::flowers(2), nature::flowers(3)}, 14, {}, Floor - 2.5f});
}

void buildWaterworks(const Booth& booth) {
    constexpr float Level = 0.4f;
    const Object stage = booth.stage;
    addScenery(stage, MeshBuilder().color(White).block({}, {11, Level - 0.05f, 7}).build());
    // The water lies 0.05 above the top of the white block and is 0.3 short of its edges, which
    // leaves a rim.
    addPatch(stage, Surface::Water, {AxisY * Level}, {10.4f, 6.4f});
    addWaterfall(stage);

    // Each bobs up to a fixed height above its mount.
    addPart(addMount(stage, {-3, -1.5f, -0.8f}, 60, 0.5f), "Container", props::container().mesh, AxisY * 3.0f)
        .add<container>();
    MeshBuilder chest;
    chest.color(DarkWood).block({}, {0.8f, 0.4f, 0.5f}).color(Gold).blob(AxisY * 0.4f, {0.35f, 0.15f, 0.2f});
    chest.block({0.28f, 0, 0}, {0.08f, 0.42f, 0.53f}).block({-0.28f, 0, 0}, {0.08f, 0.42f, 0.53f});
    // At twice the size, an offset of -0.66 from 1.35 starts the chest at 0.03, under the water at
    // 0.4.
    addPart(addMount(stage, {2.6f, 1.35f, -1.2f}, -20, 2), "Chest", chest.build(), AxisY * -0.66f)
        .add<moneybox>();

    const MeshRef bubble = MeshBuilder().color(White.withAlpha(0.6f)).sphere({}, 0.22f).build();
    // The factor 5 modulo 6 gives 0, 5, 4, 3, 2, 1, so the bubbles start at six different depths,
    // from 0.4 down to -0.35.
    for (int number = 0; number < 6; ++number)
        addPart(stage, "Bubble", bubble, {0.45f * number - 1.2f, 0.4f - 0.15f * (number * 5 % 6), -1.5f},
                materials::transparent())
            .add<moob>();
    MeshBuilder balloon;
    balloon.color(Red)
        .sphere(AxisY * 2.2f, {0.9f, 1.1f, 0.9f})
        .color(White)
        .cylinder({}, AxisY * 1.2f, 0.04f, 4);
    // At this scale the balloon's top starts at about 0.29, so it is wholly under water before it
    // rises.
    addPart(addMount(stage, {4.5f, -1.2f, 0.5f}, 0, 0.45f), "Balloon", balloon.build()).add<move12>();
}

}  // namespace roadshow::yard
