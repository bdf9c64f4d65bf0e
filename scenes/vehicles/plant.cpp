/*
 * Assembles an excavator, a magnet arm and a portal crane out of meshes drawn in code. The two
 * arms are chains of hinges: a controller turns the pivots, and each part carries the next joint,
 * so a turn near the root moves all that follows. Rams, ropes and the hanging magnet aren't driven
 * by a controller; small components fit them after each frame to wherever the joints have gone.
 * Each builder returns the objects that its caller needs to follow or to move.
 */
#include "scenes/vehicles/plant.h"

#include "core/controls/machines.h"
#include "platform/physics/collider.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

namespace {

using namespace palette;

/// A rod one metre long that is kept stretched from its parent to another object.
class Strut final : public Component {
public:
    /// A `length` keeps it to that, as the barrel of a ram.
    Strut(Object end, float length) : end_(end), length_(length) {}

private:
    // Works in the parent's space, where the strut's foot is fixed. The mesh points along z, so it
    // is turned from z to the span and then scaled along z alone, which keeps its thickness. The
    // two ends must stay apart, as a span of zero has no direction.
    void onAfterFrame() override {
        const Vec3 span = self().parent().toLocal(end_.position()) - self().localPosition();
        self()
            .setLocalRotation(platform::rotationBetween(AxisZ, span))
            .setLocalScale({1, 1, length_ > 0 ? length_ : glm::length(span)});
    }

    Object end_;
    // Zero stands for no fixed length: the rod then reaches all the way.
    float length_;
};

void addStrut(Object base, Vec3 foot, Object end, Color color, float radius, float length = 0) {
    // It has to be one metre long from the origin along z, because Strut uses the span itself as
    // the scale.
    const MeshRef rod = MeshBuilder().color(color).cylinder(Vec3{0}, AxisZ, radius, 6).build();
    addPart(base, "Strut", rod, foot, materials::glossy()).add<Strut>(end, length);
}

/// A hydraulic ram between points of two parts.
void addRam(Object base, Vec3 foot, Object moved, Vec3 head, float barrel) {
    // Both rods start at the foot and aim at this eye. The thick one keeps its length, and the
    // thin one runs through it to the eye, so it looks like a piston sliding out. The barrel must
    // be shorter than the ram at its most closed, or it would poke through the eye.
    const Object eye = moved.addChild("Eye", head);
    addStrut(base, foot, eye, Charcoal, 0.12f, barrel);
    addStrut(base, foot, eye, Chrome, 0.06f);
}

// Centres the pin on the joint and hands back the same builder, so calls can be nested. The colour
// stays charcoal afterwards.
MeshBuilder& addPin(MeshBuilder& mesh, Vec3 at, float width) {
    return mesh.color(Charcoal).cylinder(at - AxisX * (width / 2), at + AxisX * (width / 2), 0.15f);
}

/// Keeps its object level, and turned as another is.
class HangsUpright final : public Component {
public:
    explicit HangsUpright(Object level) : level_(level) {}

private:
    // Sets the rotation in the world, not the local one, so whatever the parents' tilt is, it is
    // cancelled.
    void onAfterFrame() override { self().setRotation(level_.rotation()); }

    Object level_;
};

// The excavator

constexpr Vec3 CabPivot{0, 1, 0};
// Each joint is given in the space of the part that carries it: the boom's foot in the house, the
// boom's tip from that foot, the dipper's tip from the boom's tip. The meshes draw their pins at
// the same points.
constexpr Vec3 BoomFoot{0, 1.1f, 0.9f};
constexpr Vec3 BoomTip{0, 3.1f, 4.42f};
constexpr Vec3 DipperTip{0, -2.66f, -0.47f};

MeshRef tracksMesh() {
    MeshBuilder mesh;
    mesh.color(Rubber).profile({{-1.7f, 0},
                                {1.7f, 0},
                                {2.1f, 0.25f},
                                {2.1f, 0.65f},
                                {1.75f, 0.9f},
                                {-1.75f, 0.9f},
                                {-2.1f, 0.65f},
                                {-2.1f, 0.25f}},
                               0.7f, 1.2f);
    mesh.color(Charcoal);
    // Nine treads, from -1.6 to 1.6. The limit lies between the last one and the next, so the
    // rounding of repeated 0.4 steps can't add or lose any.
    for (float z = -1.6f; z < 1.7f; z += 0.4f) mesh.block({1.2f, 0.9f, z}, {0.72f, 0.05f, 0.14f});
    mesh.color(Grey);
    for (const float z : {-1.65f, 1.65f}) mesh.cylinder({1.2f, 0.45f, z}, {1.59f, 0.45f, z}, 0.32f);
    for (const float z : {-0.8f, 0.0f, 0.8f}) mesh.cylinder({1.2f, 0.26f, z}, {1.59f, 0.26f, z}, 0.17f, 6);
    mesh.color(Yellow).box({1.54f, 0.56f, 0}, {0.08f, 0.2f, 2.5f}).mirrorX();
    mesh.color(Charcoal).box({0, 0.55f, 0}, {1.8f, 0.4f, 1.8f}).cylinder(AxisY * 0.7f, CabPivot, 0.85f, 12);
    return mesh.build();
}

MeshRef houseMesh() {
    MeshBuilder mesh;
    mesh.color(Charcoal)
        .box({0, 0.1f, -0.3f}, {2.8f, 0.2f, 3.4f})
        .bevelledBox({0, 0.6f, -2.05f}, {2.84f, 1.1f, 0.7f}, 0.2f);
    mesh.color(Yellow)
        .bevelledBox({0, 0.75f, -1.05f}, {2.8f, 1.15f, 1.6f}, 0.12f)
        .bevelledBox({0.92f, 0.55f, 0.5f}, {0.95f, 0.75f, 1.6f}, 0.12f);
    // The two cheeks hold the boom's foot. Their inner faces are 0.29 from the middle and the boom
    // is 0.25 to either side, while its pin reaches 0.425 and shows outside them.
    for (const float x : {-0.33f, 0.33f})
        mesh.profile({{0.2f, 0.2f}, {1.35f, 0.2f}, {1.1f, 1.3f}, {0.7f, 1.3f}}, 0.08f, x);
    mesh.color(Black).cylinder({0.9f, 1.3f, -1.4f}, {0.9f, 2.1f, -1.4f}, 0.09f, 6);
    for (const float x : {-0.7f, -0.4f, -0.1f, 0.2f}) mesh.block({x, 1.32f, -1.15f}, {0.14f, 0.03f, 0.9f});
    for (const float x : {-1.0f, 1.0f}) mesh.color(Red, 1).box({x, 0.8f, -2.4f}, {0.3f, 0.14f, 0.05f});

    // The cab is open, to show its driver.
    mesh.at({-0.92f, 0.2f, 0.6f})
        .color(Yellow)
        .block(Vec3{0}, {1, 0.65f, 1.6f})
        .bevelledBox({0, 1.85f, -0.08f}, {1.08f, 0.14f, 1.55f}, 0.05f);
    mesh.color(Charcoal);
    for (const float x : {-0.46f, 0.46f})
        mesh.beam({x, 0.6f, 0.76f}, {x, 1.8f, 0.58f}, {0.07f, 0.07f})
            .box({x, 1.2f, -0.75f}, {0.07f, 1.2f, 0.07f});
    mesh.color(Glass).box({0, 1.2f, -0.75f}, {0.86f, 1.1f, 0.03f});
    mesh.color(Orange, 1).cone({0, 1.92f, -0.5f}, {0, 2.15f, -0.5f}, 0.12f, 0.08f);
    return mesh.build();
}

MeshRef boomMesh() {
    MeshBuilder mesh;
    mesh.color(Yellow).profile({{-0.22f, 0.1f},
                                {1.25f, 2.75f},
                                {1.8f, 3.1f},
                                {4.55f, 3.28f},
                                {4.55f, 2.92f},
                                {1.95f, 2.25f},
                                {0.2f, -0.15f}},
                               0.5f);
    mesh.color(Charcoal).beam({0, 2.8f, 2.3f}, {0, 2.97f, 3.6f}, {0.52f, 0.2f});
    return addPin(addPin(mesh, Vec3{0}, 0.85f), BoomTip, 0.62f).build();
}

MeshRef dipperMesh() {
    MeshBuilder mesh;
    // The outline goes on 0.85 above the joint. That end is a lever: when the ram pushes it
    // forward, the tip below swings back toward the cab.
    mesh.color(Yellow).profile(
        {{0.05f, 0.85f}, {0.3f, 0.8f}, {0.42f, -0.1f}, {-0.33f, -2.75f}, {-0.6f, -2.7f}, {-0.25f, 0}}, 0.38f);
    return addPin(mesh, DipperTip, 0.7f).build();
}

/// Curled: its mouth faces up and its teeth point back at the cab.
MeshRef bucketMesh() {
    // An open line of (z, y) points. The gap between the last and the first is the bucket's mouth.
    const MeshBuilder::Outline shell{{0.2f, 0.05f}, {0.42f, -0.4f}, {0.2f, -0.9f}, {-0.4f, -1}, {-1, -0.55f}};
    MeshBuilder mesh;
    mesh.color(Grey).profile(shell, 0.06f, 0.6f).color(Chrome);
    for (const float x : {0.17f, 0.52f}) mesh.cone({x, -0.58f, -0.96f}, {x, -0.36f, -1.26f}, 0.1f, 0.02f, 4);
    mesh.mirrorX().color(Slate);
    // Five points make four plates, and none closes the mouth. The outline's x is the model's z,
    // hence the swap. The plates span the full width already, so they come after the mirror.
    for (std::size_t edge = 1; edge < shell.size(); ++edge)
        mesh.beam({0, shell[edge - 1].y, shell[edge - 1].x}, {0, shell[edge].y, shell[edge].x},
                  {1.2f, 0.07f});
    return mesh.build();
}

// The lifter arm

constexpr Vec3 ColumnFoot{0, 1.2f, 0};
// As on the excavator, each point is measured from the joint before it. The column's foot is the
// top of the plinth, at 0.7 + 0.5.
constexpr Vec3 Shoulder{0, 3.1f, 0};
constexpr Vec3 Elbow{0, 3.9f, 3.9f};
constexpr Vec3 JibTip{0, -1.6f, 3.45f};
constexpr float MagnetDrop = 1.2f;

MeshRef plinthMesh() {
    MeshBuilder mesh;
    mesh.color(Concrete).taperedBox(AxisY * 0.35f, {3.2f, 0.7f, 3.2f}, {0.9f, 0.9f});
    // Twelve blocks, 30 degrees apart, make a striped ring. They overlap near the middle, so every
    // other one is 1 cm lower, which keeps two colours from sharing a surface.
    for (int side = 0; side < 12; ++side)
        mesh.at({}, {0, side * 30, 0})
            .color(side % 2 ? Yellow : Black)
            .block({0, 0.7f, 0.6f}, {0.6f, 0.5f - side % 2 * 0.01f, 1});
    return mesh.build();
}

MeshRef columnMesh() {
    MeshBuilder mesh;
    mesh.color(Teal)
        .taperedBox(AxisY * 1.65f, {1.1f, 3.3f, 1.2f}, {0.75f, 0.5f})
        .bevelledBox({0, 0.8f, -1}, {1.5f, 1.2f, 1.1f}, 0.15f);
    mesh.color(Charcoal)
        .box({1.05f, 0.35f, 0.25f}, {1, 0.1f, 1.4f})
        .box({1.1f, 0.6f, 0}, {0.55f, 0.4f, 0.5f})
        .box({1.1f, 1.1f, -0.28f}, {0.55f, 0.7f, 0.1f});
    return addPin(mesh, Shoulder, 1.05f).build();
}

/// A tapering limb with a striped end.
MeshRef limbMesh(Vec3 end, Color color, float depth) {
    MeshBuilder mesh;
    // Starts a little behind the joint, so the limb wraps its pin, and grows thinner past 60% of
    // its length.
    mesh.color(color)
        .beam(end * -0.08f, end * 0.6f, {depth * 0.9f, depth})
        .beam(end * 0.6f, end, {depth * 0.7f, depth * 0.75f});
    // The bands cover 72 to 78% and 86 to 92% of the limb. They are slightly thicker than it, or
    // they would be lost inside.
    for (const float share : {0.72f, 0.86f})
        mesh.color(Black).beam(end * share, end * (share + 0.06f), {depth * 0.73f, depth * 0.78f});
    return addPin(mesh, end, depth).build();
}

MeshRef magnetMesh() {
    // The origin is on the magnet's underside, where a load touches, and the stem rises to
    // MagnetDrop. Hung that far below the swivel, the stem's top meets it exactly.
    MeshBuilder mesh;
    mesh.color(Steel).cylinder(Vec3{0}, AxisY * 0.1f, 0.62f, 12);
    mesh.color(Red).lathe(Vec3{0}, AxisY, {{0.66f, 0.1f}, {0.66f, 0.32f}, {0.2f, 0.5f}}, 12);
    return mesh.color(Charcoal).cylinder(AxisY * 0.5f, AxisY * MagnetDrop, 0.05f, 5).build();
}

// The portal crane

MeshRef portalMesh() {
    constexpr float Leg = PortalCrane::Span / 2, Top = PortalCrane::Height;
    MeshBuilder mesh;
    for (const float z : {-1.0f, 1.0f})
        mesh.color(Red).beam({Leg, 0.8f, z * 2.6f}, {Leg, Top, z * 1.2f}, {0.6f, 0.6f});
    mesh.color(White)
        .beam({Leg, 3, -2.3f}, {Leg, 7, 1.8f}, {0.25f, 0.25f})
        .beam({Leg, 7, 1.8f}, {Leg, 11, -1.4f}, {0.25f, 0.25f});
    // The legs and their braces are mirrored here. The girders span both sides and the cabin
    // belongs to one, so they follow.
    mesh.color(Charcoal).block({Leg, 0, 0}, {1.1f, 1, 6.6f}).mirrorX();
    for (const float z : {-1.2f, 1.2f}) mesh.color(Red).box({0, Top, z}, {PortalCrane::Span + 3, 1, 0.7f});
    for (const float x : {-2.0f, 2.0f}) mesh.color(Yellow).box({x, Top + 1, 0}, {0.4f, 1.4f, 3.2f});
    mesh.color(White).bevelledBox({Leg - 2, Top - 1.5f, 0}, {2, 2, 2.2f}, 0.2f);
    return mesh.color(Glass).box({Leg - 2, Top - 1.3f, 0}, {2.04f, 0.8f, 2.24f}).build();
}

MeshRef winchMesh() {
    MeshBuilder mesh;
    mesh.color(Charcoal).cylinder(-AxisX * 1.6f, AxisX * 1.6f, 0.8f);
    // Slats in alternating colours, 60 degrees apart around x, make the drum's turning visible.
    for (int slat = 0; slat < 6; ++slat)
        mesh.at({}, {slat * 60, 0, 0}).color(slat % 2 ? White : Orange).box({0, 0.9f, 0}, {3.3f, 0.3f, 0.4f});
    return mesh.build();
}

}  // namespace

Excavator buildExcavator(Object parent, const Spot& spot) {
    const Object root = addPart(parent, "Excavator", tracksMesh()).place(spot);
    // The pivot turns about z, and the mount makes that a turn about the vertical, so the house
    // swings round on its tracks. The joints after it keep the default, x for x.
    const Hinge cab = addHinge(root, CabPivot, houseMesh(), AxisZ, AxisY);
    const Hinge boom = addHinge(cab.part, BoomFoot, boomMesh());
    const Hinge dipper = addHinge(boom.part, BoomTip, dipperMesh());
    const Hinge bucket = addHinge(dipper.part, DipperTip, bucketMesh());
    addSeatedDriver(cab.part, {-0.92f, 0.95f, 0.3f});
    for (const float x : {-0.36f, 0.36f})
        addRam(cab.part, {x, 0.3f, 1.45f}, boom.part, {x, 2.3f, 1.6f}, 1.5f);
    addRam(boom.part, {0, 3.25f, 1.9f}, dipper.part, {0, 0.75f, 0.18f}, 1.4f);
    addRam(dipper.part, {0, -0.3f, 0.5f}, bucket.part, {0, -0.1f, 0.35f}, 1.2f);
    // The resting pose. The dipper's tip moves from 0.47 behind the boom's end to about 1.35 ahead
    // of it, and the bucket uncurls until its teeth point down.
    dipper.pivot.setLocalEuler({-40, 0, 0});
    bucket.pivot.setLocalEuler({-70, 0, 0});

    auto& move = root.add<excavatorMove>();
    move.turn = cab.pivot;
    move.arm = boom.pivot;
    move.hand = dipper.pivot;
    move.fingers = bucket.pivot;
    // Both this sphere, centred on the bucket's joint, and the soil below start hidden. They hang
    // from the part and not from the pivot, so they follow the bucket as it is drawn.
    move.colliderFinger = bucket.part.addChild("Teeth").hide();
    move.colliderFinger.add<SphereCollider>(0.9f);

    const MeshRef soil = MeshBuilder().color(Soil).blob({0, -0.35f, -0.35f}, {0.62f, 0.58f, 0.66f}).build();
    return {root, bucket.pivot, bucket.part, addPart(bucket.part, "Soil", soil).hide()};
}

LifterArm buildLifterArm(Object parent, const Spot& spot) {
    const Object root = addPart(parent, "LifterArm", plinthMesh()).place(spot);
    // Covers the plinth and most of the column, from the ground up to 4. The moving limbs get no
    // collider here.
    root.add<BoxCollider>(Vec3{3, 4, 3}, AxisY * 2.0f);
    const Hinge column = addHinge(root, ColumnFoot, columnMesh(), AxisZ, AxisY);
    // The three pivots are turned about different axes: z for the column, y for the boom and x for
    // the jib. The mounts make these the vertical for the column and a level axis for the limbs.
    const Hinge boom = addHinge(column.part, Shoulder, limbMesh(Elbow, Teal, 0.65f), AxisY, AxisX);
    const Hinge jib = addHinge(boom.part, Elbow, limbMesh(JibTip, Yellow, 0.45f));
    addSeatedDriver(column.part, {1.1f, 0.88f, -0.05f});
    addRam(column.part, {0, 1.2f, 0.55f}, boom.part, Elbow * 0.35f, 1.7f);
    addRam(boom.part, Elbow * 0.6f - AxisY * 0.3f, jib.part, JibTip * 0.3f, 1.1f);
    // The order is boom, column, jib, which is not the order of the chain. Swapping two would turn
    // a joint about an axis that its mount isn't set for.
    root.add<liftercontro>().controls = {boom.pivot, column.pivot, jib.pivot};

    const Object swivel = jib.part.addChild("Swivel", JibTip);
    // The column only ever turns about the vertical, so it is level, and copying its rotation lets
    // the magnet face the way the arm does while the boom and the jib tilt.
    swivel.add<HangsUpright>(column.part);
    return {root, addPart(swivel, "Magnet", magnetMesh(), -AxisY * MagnetDrop)};
}

PortalCrane buildPortalCrane(Object parent, const Spot& spot, float hookHeight) {
    const Object root = addPart(parent, "PortalCrane", portalMesh()).place(spot);
    // The boxes rise 6 from the ground, around the lower legs only. The way between them stays
    // open, and so does the space under the girders.
    for (const float side : {-1.0f, 1.0f})
        root.addChild("Leg", {side * PortalCrane::Span / 2, 3, 0}).add<BoxCollider>(Vec3{1.1f, 6, 6.6f});
    const Vec3 winch = AxisY * (PortalCrane::Height + 1.5f);
    root.add<cranecontroller>().controls = {addPart(root, "Winch", winchMesh(), winch)};

    const MeshRef spreader =
        MeshBuilder().color(Yellow).bevelledBox(AxisY * 0.2f, {6, 0.4f, 1.6f}, 0.08f).build();
    // The spreader's mesh starts at its underside, so `hookHeight` is the clearance below it. The
    // hook hangs from the root, as a child of the winch would spin with the drum.
    const Object hook = addPart(root, "Hook", spreader, AxisY * hookHeight);
    // The ropes also start from the root and not the drum. They spread from 1 at the winch to 2.4
    // at the hook, and with no length given they stretch as the hook moves.
    for (const float x : {-1.0f, 1.0f})
        addStrut(root, winch + AxisX * x, hook.addChild("Eye", {x * 2.4f, 0.3f, 0}), Black, 0.06f);
    return {root, hook};
}

}  // namespace roadshow
