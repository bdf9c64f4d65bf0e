/*
 * Builds a creature out of jointed parts and gives it three looping clips. The mesh functions
 * cache each part by skin colour, and addCreature hangs the parts on one another as a small
 * skeleton. Each clip turns its time into a few angles through wave and hands them to
 * Skeleton::pose, which sets every joint afresh, so no clip inherits a leftover angle from
 * another. Moving the creature about and choosing its clip are left to the caller.
 */
#include "scenes/levels/fights/creature.h"

#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/model.h"

namespace roadshow::fights {
namespace {

using namespace palette;

// The height matches the legs: their soles are 1.9 m below the joint (1.77 + 0.13), which puts
// them at ground level.
constexpr Vec3 Hips{0, 1.9f, -0.5f};

// Each part is modelled about the joint that it turns on.

MeshRef trunkMesh(Color skin) {
    return cached(keyOf(skin), [&] {
        MeshBuilder mesh;
        // The arm is mirrored before the parts on the centre line are added, so that only the arm
        // is doubled.
        mesh.color(skin).beam({0.6f, 0.6f, 1.1f}, {0.7f, 0.2f, 1.7f}, {0.2f, 0.2f}).mirrorX();
        mesh.sphere({0, 0.35f, 0.25f}, {0.9f, 0.95f, 1.4f})
            .cone({0, 0.6f, 0.9f}, {0, 1.6f, 1.5f}, 0.7f, 0.5f);
        mesh.color(Cream).sphere({0, 0.15f, 0.6f}, {0.72f, 0.8f, 1.12f}).color(Yellow);
        for (const float z : {-0.6f, 0.0f, 0.6f})
            mesh.cone({0, 1, z}, {0, 1.85f + z * 0.3f, z - 0.2f}, 0.3f, 0, 4);
        return mesh.build();
    });
}

MeshRef tailMesh(Color skin) {
    return cached(keyOf(skin), [&] {
        MeshBuilder mesh;
        mesh.color(skin).cone({}, {0, -0.3f, -3}, 0.7f, 0.06f).color(Yellow);
        // Each spike starts below the tail's surface so that no gap shows: 0.7 m back, the top of
        // the tail is at about 0.48 and the spike's foot at 0.33. They shrink towards the tip.
        for (const float z : {0.7f, 1.4f, 2.1f})
            mesh.cone({0, 0.55f - z * 0.32f, -z}, {0, 1.15f - z * 0.42f, -z - 0.15f}, 0.2f, 0, 4);
        return mesh.build();
    });
}

MeshRef headMesh(Color skin) {
    return cached(keyOf(skin), [&] {
        MeshBuilder mesh;
        mesh.color(White, 1)
            .sphere({0.42f, 0.62f, 0.5f}, 0.22f, 6)
            .color(Black)
            .sphere({0.47f, 0.63f, 0.65f}, 0.11f, 5);
        mesh.color(skin.shaded(0.6f))
            .beam({0.15f, 0.76f, 0.72f}, {0.66f, 0.92f, 0.5f}, {0.16f, 0.12f})
            .color(White);
        for (const float z : {0.6f, 0.95f, 1.3f}) mesh.cone({0.4f, 0, z}, {0.4f, -0.3f, z}, 0.1f, 0, 4);
        mesh.cone({0.17f, 0, 1.4f}, {0.17f, -0.3f, 1.4f}, 0.1f, 0, 4).mirrorX().color(skin);
        mesh.bevelledBox({0, 0.35f, 0.1f}, {1.15f, 0.9f, 1}, 0.2f);
        return mesh.bevelledBox({0, 0.24f, 0.95f}, {1, 0.55f, 1.2f}, 0.14f).build();
    });
}

MeshRef jawMesh(Color skin) {
    return cached(keyOf(skin), [&] {
        MeshBuilder mesh;
        mesh.color(skin.shaded(0.85f)).bevelledBox({0, -0.2f, 0.65f}, {0.85f, 0.3f, 1.45f}, 0.1f);
        // The red lining stands 0.04 m proud of the jaw, whose top is at -0.05, and comes into
        // view as the mouth opens.
        return mesh.color(Red, 0.3f).box({0, -0.04f, 0.65f}, {0.6f, 0.06f, 1.15f}).build();
    });
}

MeshRef legMesh(Color skin) {
    return cached(keyOf(skin), [&] {
        MeshBuilder mesh;
        mesh.color(skin.shaded(0.85f)).sphere({0, -0.3f, 0.05f}, {0.42f, 0.8f, 0.62f}, 6);
        mesh.cone({0, -0.8f, 0}, {0, -1.7f, -0.15f}, 0.32f, 0.22f, 6)
            .box({0, -1.77f, 0.15f}, {0.62f, 0.26f, 0.95f});
        mesh.color(White);
        for (const float x : {-0.2f, 0.2f}) mesh.cone({x, -1.78f, 0.6f}, {x, -1.88f, 0.9f}, 0.11f, 0, 4);
        return mesh.build();
    });
}

struct Skeleton {
    Object trunk, tail, jaw, left, right;

    /// All in degrees.
    void pose(float stoop, float gape, float stride, float wag) const {
        // The trunk rolls a little with the step: a stride of 28 degrees tilts it by 4.2.
        trunk.setLocalEuler({stoop, 0, stride * 0.15f});
        jaw.setLocalEuler({gape, 0, 0});
        tail.setLocalEuler({0, wag, 0});
        left.setLocalEuler({stride, 0, 0});
        right.setLocalEuler({-stride, 0, 0});
    }
};

// Runs from -1 to 1 and is 0 at the start. The period has to fit a whole number of times into the
// clip's length, or the loop would jump where it starts again.
float wave(float time, float period) {
    return std::sin(2 * Pi * time / period);
}

}  // namespace

Object addCreature(Object parent, const Spot& spot, Color skin) {
    const Object creature = parent.addChild("Creature").place(spot).setLayer(Layer::Vehicle);
    creature.add<Body>(2000.0f).freeze();
    creature.add<BoxCollider>(Vec3{2, 3, 3}, Vec3{0, 1.7f, 0});

    // The trunk has to exist first, as the tail and head hang from it and follow its stoop. The
    // legs hang from the creature itself, so they stay upright when it bends.
    Skeleton bones{.trunk = addPart(creature, "Trunk", trunkMesh(skin), Hips)};
    bones.tail = addPart(bones.trunk, "Tail", tailMesh(skin), {0, 0.3f, -0.7f});
    // The head isn't kept in the skeleton because no pose turns it on its own.
    bones.jaw = addPart(addPart(bones.trunk, "Head", headMesh(skin), {0, 1.6f, 1.5f}), "Jaw", jawMesh(skin));
    bones.left = addPart(creature, "Leg", legMesh(skin), Hips - AxisX * 0.72f);
    bones.right = addPart(creature, "Leg", legMesh(skin), Hips + AxisX * 0.72f);

    auto& clips = creature.add<Clips>();
    clips.playsWhenShown = true;
    // Callers play these by name, as the canyon does with Walk and Doze. The lambdas copy the
    // skeleton, so its parts must all be set before this point.
    clips.clips = {
        {"Doze", 4, true, [bones](float t) { bones.pose(20 + 3 * wave(t, 4), 0, 0, 10 * wave(t, 4)); }},
        {"Walk", 1.1f, true,
         [bones](float t) {
             bones.pose(4, 22 + 12 * wave(t, 1.1f), 28 * wave(t, 1.1f), 18 * wave(t, 1.1f));
         }},
        {"Attack", 0.6f, true,
         [bones](float t) {
             // The trunk swings between 8 and 40 degrees and the jaw between 50 and 0, in opposite
             // step: the mouth is widest with the trunk raised and snaps shut at its lowest. The
             // tail lashes twice in each bite.
             bones.pose(24 + 16 * wave(t, 0.6f), 25 - 25 * wave(t, 0.6f), 12, 30 * wave(t, 0.3f));
         }},
    };
    return creature;
}

}  // namespace roadshow::fights
