/*
 * Builds seated people from simple solids, either as one fixed mesh or as a jointed figure on a
 * bike. Both first find how far the back must lean for the hand to be in reach, then share the
 * same trunk and limb meshes. The fixed figure bends its right limbs to the posture and mirrors
 * them, while the jointed one hangs weighted bones from joints and lets an animator pose them. Its
 * bike needs a `BikeController` whose chassis, handlebar and front wheel model are already set.
 */
#include "scenes/vehicles/crew.h"

#include "core/controls/rider.h"
#include "platform/physics/collider.h"
#include "scenes/kit/mesh_builder.h"

namespace roadshow {

using platform::aboutAxis;
using platform::Animator;
using platform::Limb;
using platform::rotationBetween;
using platform::toEuler;

namespace {

using namespace palette;

constexpr float BackLength = 0.48f;
// Less than the arm's full 0.64, so that the elbow stays bent once the hand is within reach.
constexpr float EasyReach = 0.55f;
constexpr Color Skin = Skins[1];

struct LimbBuild {
    float upper;
    float lower;
    float thickness;
    Vec3 bendTowards;  ///< On the right side.
};

// The x of each bend direction must stay above zero: `addLimb` mirrors it, and `poseRider` then
// reads the limb's side from its sign.
constexpr LimbBuild Arm{0.31f, 0.33f, 0.068f, {1, -0.7f, -0.3f}};
constexpr LimbBuild Leg{0.43f, 0.43f, 0.095f, {0.4f, 0.4f, 1}};
constexpr Vec3 HipJoint{0.12f, 0, 0};

Vec3 shoulderAt(float lean) {
    return aboutAxis(AxisX, lean) * Vec3{0.22f, BackLength - 0.03f, 0};
}

// Tries leans in steps of 2 degrees and keeps the first that brings the right shoulder within
// `EasyReach`. A hand at x 0.26, 0.1 above and 0.6 ahead of the hips, gives 22. The search ends at
// 62 even if the hand is still too far away.
float leanOf(const Posture& posture) {
    float lean = -6;
    while (lean < 62 && glm::distance(posture.hips + shoulderAt(lean), posture.hand) > EasyReach) lean += 2;
    return lean;
}

void addHead(MeshBuilder& mesh, const Clothes& outfit) {
    if (outfit.head == Headgear::Cap || outfit.head == Headgear::Open) {
        mesh.color(Skin).sphere({0, -0.02f, 0.02f}, 0.135f);
        mesh.color(Black).box({0, 0, 0.135f}, {0.19f, 0.045f, 0.04f});
        mesh.color(outfit.hat).lathe(Vec3{0}, {0, 1, -0.35f}, {{0.16f, 0}, {0.14f, 0.1f}, {0.06f, 0.16f}});
    } else {
        mesh.color(outfit.hat).sphere(Vec3{0}, {0.165f, 0.17f, 0.185f}, 10);
        mesh.color(Black).sphere({0, 0.005f, 0.065f}, {0.165f, 0.1f, 0.145f});
        // A trim of the helmet's own colour would hide the stripe, so the jacket's colour is used
        // then.
        mesh.color(outfit.hat == outfit.trim ? outfit.jacket : outfit.trim)
            .cylinder({-0.03f, 0.003f, -0.006f}, {0.03f, 0.003f, -0.006f}, 0.18f, 12);
    }
    if (outfit.head == Headgear::Cap || outfit.head == Headgear::Peaked)
        mesh.color(outfit.hat).beam({0, 0.08f, 0.1f}, {0, 0.09f, 0.27f}, {0.2f, 0.02f});
}

/// From the hips, which are at the origin, to the head.
MeshRef trunkMesh(const Clothes& outfit, float lean) {
    MeshBuilder mesh;
    // The pelvis is added before the lean is set, so it stays level on the seat while the back
    // tilts.
    mesh.color(outfit.trousers).bevelledBox({0, 0, -0.01f}, {0.38f, 0.2f, 0.29f}, 0.06f);
    const auto band = [&](Color color, const MeshBuilder::Outline& outline) {
        mesh.color(color).lathe(Vec3{0}, AxisY, outline, 8);
    };
    mesh.at(Vec3{0}, {lean, 0, 0}, {1, 1, 0.66f});
    band(outfit.jacket, {{0.195f, 0.04f}, {0.215f, 0.28f}});
    band(outfit.trim, {{0.215f, 0.28f}, {0.23f, 0.36f}});
    band(outfit.jacket, {{0.23f, 0.36f}, {0.24f, 0.46f}, {0.11f, 0.55f}});
    // The lean goes into the head's position but not its rotation, so the rider looks ahead
    // however far the back tilts.
    addHead(mesh.at(aboutAxis(AxisX, lean) * AxisY * (BackLength + 0.08f) + AxisY * 0.11f), outfit);
    return mesh.build();
}

/// A bone that hangs from the origin, rounded at its joint.
MeshBuilder& addBone(MeshBuilder& mesh, float length, float top, float bottom) {
    // The outline starts at a negative distance, above the joint, which rounds off the end that
    // shows when a knee or elbow bends.
    return mesh.lathe(Vec3{0}, -AxisY, {{top * 0.5f, -top * 0.9f}, {top, 0}, {bottom, length}}, 6);
}

struct LimbMeshes {
    MeshRef upper, lower, tip;
};

LimbMeshes limbMeshes(const Clothes& outfit, bool arm) {
    const LimbBuild& build = arm ? Arm : Leg;
    const Color cloth = arm ? outfit.jacket : outfit.trousers;
    const float middle = build.thickness * 0.85f;
    MeshBuilder upper, lower;
    addBone(upper.color(cloth), build.upper, build.thickness * 1.1f, middle);
    addBone(lower.color(cloth), build.lower, middle * 1.05f, build.thickness * 0.7f);
    // The hand is part of an arm's lower mesh, which leaves `tip` null. `addLimb` and `figureMesh`
    // test for that.
    if (arm) {
        lower.color(outfit.head == Headgear::Cap ? Skin : Black).sphere(-AxisY * build.lower, 0.062f, 6);
        return {upper.build(), lower.build()};
    }
    return {upper.build(), lower.build(),
            MeshBuilder()
                .color(Black)
                .taperedBox({0, 0, 0.05f}, {0.12f, 0.15f, 0.28f}, {1, 0.5f}, {0, -0.06f})
                .build()};
}

/// Makes a part of the rider a piece of the ragdoll.
void addWeight(Object part, float mass, Vec3 size, Vec3 centre) {
    part.add<Body>(mass).setAngularDrag(2);
    part.add<BoxCollider>(size, centre);
}

Object addBonePart(Object parent, MeshRef mesh, Vec3 joint, float length, float thickness) {
    const Object bone = addPart(parent, "Bone", std::move(mesh), joint);
    addWeight(bone, 5, {thickness * 1.6f, length, thickness * 1.6f}, -AxisY * length / 2.0f);
    auto& socket = bone.add<platform::Joint>();
    socket.other = parent;
    socket.swing = {60, 20, 35};
    return bone;
}

Limb addLimb(Object parent, const LimbMeshes& meshes, const LimbBuild& build, Vec3 joint, float side) {
    const Vec3 mirror{side, 1, 1}, end = -AxisY * build.lower;
    const Object upper = addBonePart(parent, meshes.upper, joint * mirror, build.upper, build.thickness);
    const Object lower = addBonePart(upper, meshes.lower, -AxisY * build.upper, build.lower, build.thickness);
    const Object tip = meshes.tip ? addPart(lower, "Boot", meshes.tip, end) : lower.addChild("Hand", end);
    return {upper, lower, tip, build.bendTowards * mirror};
}

/// The rider leans into bends, ducks at speed, rises in a jump, and paddles along when backing up.
void poseRider(const Animator& animator, Object trunk) {
    const float speed = animator.number("speed");
    // The duck grows with speed up to 12 degrees at 120, so 60 gives 6. These angles are added to
    // the lean already built into the trunk's mesh: no rotation means the plain posture.
    const float duck = animator.flag("grounded") ? 12 * clamp01(speed / 120) : -4;
    const Quat wanted = platform::fromEuler({duck, speed < -1 ? 18 : 0, -10 * animator.number("right")});
    trunk.setLocalRotation(glm::slerp(trunk.localRotation(), wanted, platform::smoothing(8, time::frame())));

    for (int slot = 0; slot < Animator::LimbCount; ++slot) {
        const Limb& limb = animator.limbs[slot];
        // Limbs with a goal are left alone. The others hang loosely, the upper bone 30 degrees
        // forward and the lower one turned back by 30 to hang upright. Legs swing between -48 and
        // -12, the two sides in opposite phase.
        if (limb.goal) continue;
        const float side = limb.bendTowards.x > 0 ? 1 : -1;
        const float stride =
            slot >= Animator::LeftFoot ? std::sin(static_cast<float>(time::now()) * 7) * side : 0;
        limb.upper.setLocalEuler({-30 + 18 * stride, 0, 24 * side});
        limb.lower.setLocalEuler({30, 0, -14 * side});
        limb.tip.setLocalRotation(platform::NoRotation);
    }
}

}  // namespace

MeshRef figureMesh(const Posture& posture) {
    const float lean = leanOf(posture);
    MeshBuilder mesh;
    const auto addBent = [&](bool arm, Vec3 root, Vec3 end) {
        const LimbBuild& build = arm ? Arm : Leg;
        const LimbMeshes meshes = limbMeshes(posture.outfit, arm);
        const Vec3 middle =
            root + platform::middleJoint(end - root, build.upper, build.lower, build.bendTowards);
        mesh.at(root, toEuler(rotationBetween(-AxisY, middle - root))).append(meshes.upper);
        mesh.at(middle, toEuler(rotationBetween(-AxisY, end - middle))).append(meshes.lower);
        if (meshes.tip) mesh.at(end).append(meshes.tip);
    };
    addBent(true, posture.hips + shoulderAt(lean), posture.hand);
    addBent(false, posture.hips + HipJoint, posture.foot);
    // Mirroring has to come before the trunk is added, as the trunk already has both its sides.
    return mesh.mirrorX().at(posture.hips).append(trunkMesh(posture.outfit, lean)).build();
}

Object addRider(Object bike, const Posture& posture) {
    const auto& controller = bike.get<BikeController>();
    const float lean = leanOf(posture);
    const Object rider = controller.chassis.addChild("Rider", posture.hips);
    const Object trunk =
        addPart(rider, "Trunk", trunkMesh(posture.outfit, lean), Vec3{0}, materials::glossy());
    // The box moves forward with the lean but does not tilt. With no lean it covers about -0.04 to
    // 0.71 above the hips.
    addWeight(rider, 35, {0.4f, 0.75f, 0.34f}, shoulderAt(lean) * Vec3{0, 0.75f, 0.75f});

    const LimbMeshes arm = limbMeshes(posture.outfit, true), leg = limbMeshes(posture.outfit, false);
    auto& animator = rider.add<Animator>();
    // Arms come before legs because `poseRider` tells feet by their slot. Arms hang from the trunk
    // and move as it ducks, while legs hang from the rider and do not.
    animator.limbs = {addLimb(trunk, arm, Arm, shoulderAt(lean), -1),
                      addLimb(trunk, arm, Arm, shoulderAt(lean), 1), addLimb(rider, leg, Leg, HipJoint, -1),
                      addLimb(rider, leg, Leg, HipJoint, 1)};
    animator.pose = [trunk](const Animator& posed) { poseRider(posed, trunk); };

    // The point is in the chassis's space, so the target is made there and then given to its
    // holder in place. The hands' targets thus turn with the handlebar.
    const auto target = [&](Vec3 point, float side, Object holder) {
        return controller.chassis.addChild("Target", point * Vec3{side, 1, 1}).setParentInPlace(holder);
    };
    auto& animation = rider.add<BikeAnimation>();
    animation.myBike = bike;
    animation.player = rider;
    animation.eventPoint = bike.addChild("Nose", controller.front.model.localPosition() + AxisY * 0.4f);
    animation.IKPoints = {
        target(posture.hand, -1, controller.handlebar), target(posture.hand, 1, controller.handlebar),
        target(posture.foot, -1, controller.chassis), target(posture.foot, 1, controller.chassis)};
    return rider;
}

}  // namespace roadshow
