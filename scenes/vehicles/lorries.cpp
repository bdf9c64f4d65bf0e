/*
 * Builds a tipping lorry and an articulated one, each in versions that drive and versions that
 * stand still. One function draws the cab and frame for both, and the differing bodies are added
 * to it. Whatever moves gets wheels as separate objects, while the parked trailer and rig are
 * merged into a single mesh with plain boxes to collide with. The tractor and its trailer agree
 * through the fifth wheel and the kingpin: `couplingSpot` lays one upon the other, and the joint
 * is anchored there.
 */
#include "scenes/vehicles/lorries.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

namespace {

using namespace palette;

// Near the lorry's tail, at the height of the bed's floor. The bed is modelled around this point,
// so it tips without any further offset.
constexpr Vec3 BedHinge{0, 1.25f, -2.8f};
constexpr Vec3 TractorSize{2.4f, 2.9f, 5};
constexpr float CabLength = 1.8f;

// Shared by the driven and the parked dumper, which keeps the two alike.
const std::vector<Axle> DumperAxles{{2.0f, 2.05f, 0.58f, 0.48f, true, WheelStyle::Industrial},
                                    {-1.8f, 2.0f, 0.58f, 0.6f, false, WheelStyle::Industrial}};
const std::vector<Axle> TractorAxles{{1.5f, 2.05f, 0.5f, 0.38f, true}, {-1.5f, 1.9f, 0.5f, 0.55f}};
const std::vector<Axle> TrailerAxles{{-1.7f, 1.95f, 0.48f, 0.5f}, {-2.8f, 1.95f, 0.48f, 0.5f}};

/// A cab over the engine, on a ladder frame of this length.
MeshBuilder cabAndFrame(float length, Color paint) {
    const float nose = length / 2;
    MeshBuilder mesh;
    mesh.color(Charcoal).box({0.45f, 0.85f, 0}, {0.18f, 0.3f, length - 0.2f});
    mesh.color(Red, 1).box({0.85f, 0.85f, 0.06f - nose}, {0.36f, 0.16f, 0.06f});
    mesh.color(Chrome).cylinder({0.92f, 0.72f, -0.7f}, {0.92f, 0.72f, 0.6f}, 0.28f);
    // From here z is measured back from the nose, so one set of numbers fits a frame of any
    // length. The dumper's nose is at 3.1 and its cab ends at 1.3; the tractor's is at 2.5 and its
    // cab ends at 0.7.
    mesh.at(AxisZ * nose);
    mesh.cylinder({1.02f, 1.1f, -CabLength - 0.08f}, {1.02f, 3.2f, -CabLength - 0.08f}, 0.08f, 6);
    mesh.color(Glass).polygon(
        {{1.16f, 1.9f, -0.2f}, {1.16f, 1.9f, -1.2f}, {1.16f, 2.6f, -1.2f}, {1.16f, 2.6f, -0.38f}});
    mesh.color(Black)
        .box({1.34f, 2.2f, -0.25f}, {0.2f, 0.42f, 0.08f})
        .box({1.03f, 1.14f, -1.05f}, {0.48f, 0.1f, 1.4f});
    mesh.color(LampLight, 1).box({0.88f, 1.28f, 0}, {0.36f, 0.22f, 0.06f});
    // The mirror covers the frame as well as the cab, since the shift was along z only. The
    // centred parts follow it.
    mesh.color(Orange, 1).box({0.7f, 2.92f, -0.6f}, {0.26f, 0.14f, 0.16f}).mirrorX();

    mesh.color(paint).profile(
        {{0, 1.1f}, {0, 1.8f}, {-0.26f, 2.75f}, {-0.45f, 2.86f}, {-CabLength, 2.86f}, {-CabLength, 1.1f}},
        2.3f);
    mesh.color(White).box({0, 1.68f, -CabLength / 2}, {2.33f, 0.12f, CabLength + 0.03f});
    // The windscreen follows the slope of the cab's front, which falls back 0.26 over 0.95 of
    // height: at 1.9 that is about 0.03, and at 2.66 about 0.24.
    mesh.color(Glass)
        .beam({0, 1.9f, -0.03f}, {0, 2.66f, -0.238f}, {2.06f, 0.04f})
        .panel({0, 2.3f, -CabLength - 0.01f}, -AxisZ, {1.4f, 0.5f});
    mesh.color(Black).box({0, 1.33f, 0}, {1.2f, 0.42f, 0.05f});
    mesh.color(Steel).bevelledBox({0, 0.82f, -0.16f}, {2.4f, 0.5f, 0.4f}, 0.07f);
    // The origin returns to the middle of the frame here, which also leaves the builder ready for
    // callers who add to it.
    mesh.at().color(Charcoal).box({0, 0.85f, 0.15f - nose}, {2.2f, 0.24f, 0.14f});
    return mesh;
}

MeshRef bedMesh() {
    MeshBuilder mesh;
    mesh.color(Orange).profile({{-0.2f, 0}, {3.8f, 0}, {3.95f, 1.35f}, {3.2f, 1.0f}, {-0.2f, 1.0f}}, 0.1f,
                               1.15f);
    mesh.color(Orange.shaded(0.82f)).box({1.2f, 0.97f, 1.55f}, {0.16f, 0.12f, 3.5f});
    for (const float z : {-0.1f, 0.85f, 1.8f, 2.75f}) mesh.box({1.22f, 0.46f, z}, {0.1f, 0.92f, 0.14f});
    mesh.mirrorX().box({0, 0.03f, 1.8f}, {2.3f, 0.12f, 4});
    mesh.color(Charcoal).box({0, -0.1f, 1.8f}, {1.1f, 0.16f, 3.8f});
    // The front wall and a canopy over the cab. The canopy's underside is at 1.25 + 1.72 = 2.97 on
    // the lorry, and the cab's roof at 2.86, so the lowered bed clears it.
    mesh.color(Orange)
        .beam({0, 0, 3.8f}, {0, 1.75f, 4}, {2.4f, 0.1f})
        .box({0, 1.76f, 4.4f}, {2.4f, 0.08f, 0.9f});
    return mesh.build();
}

MeshRef tailgateMesh() {
    MeshBuilder mesh;
    // Hangs down from its hinge, which is at the top edge of the bed's sides.
    mesh.color(Orange).box({0, -0.48f, 0}, {2.3f, 1, 0.08f});
    // For a negative odd stripe the remainder is -1, which still counts as true, so the colours
    // alternate right across: white at -3, red at -2.
    for (int stripe = -3; stripe <= 3; ++stripe)
        mesh.color(stripe % 2 ? White : Red, 0.3f)
            .panel({stripe * 0.3f, -0.7f, -0.05f}, -AxisZ, {0.3f, 0.26f});
    return mesh.build();
}

MeshRef loadMesh() {
    MeshBuilder mesh;
    mesh.color(Soil).block(Vec3{0}, {2.18f, 0.7f, 3.7f});
    // Centred at 1 and 0.6 high, the heap starts at 0.7, on top of the block.
    mesh.color(Soil.shaded(1.15f)).taperedBox({0, 1, 0}, {2.18f, 0.6f, 3.7f}, {0.3f, 0.55f});
    for (int lump = -1; lump <= 1; ++lump)
        mesh.blob({lump * 0.12f, 1.05f, lump * 0.85f}, {0.8f, 0.5f, 0.8f}, lump + 3);
    return mesh.build();
}

Dumper dumperBody(Object parent, const Spot& spot) {
    const Object vehicle = parent.addChild("Dumper").place(spot);
    addPart(vehicle, "Paintwork", cabAndFrame(Dumper::Size.z, Yellow).build(), Vec3{0}, materials::glossy());
    // A negative turn about z becomes a negative one about x, which raises the bed's front.
    const Hinge bed = addHinge(vehicle, BedHinge, bedMesh(), AxisZ, AxisX);
    // The axis is reversed for the tailgate, so the same negative sense swings its lower edge
    // backward, out of the load's way. It and the load hang from the bed's part and tip with it.
    return {vehicle, bed, addHinge(bed.part, {0, 1, -0.2f}, tailgateMesh(), AxisZ, -AxisX),
            addPart(bed.part, "Load", loadMesh(), Dumper::BedMiddle - BedHinge)};
}

MeshBuilder tractorMesh(Color paint) {
    MeshBuilder mesh = cabAndFrame(TractorSize.z, paint);
    // The deflector rises at the cab's back, 2.5 - 1.8 = 0.7. That number has to follow
    // TractorSize.z and CabLength.
    mesh.color(paint).profile({{1.8f, 2.86f}, {0.7f, 3.35f}, {0.7f, 2.86f}}, 1.8f);
    for (const float x : {-0.95f, 0.95f}) mesh.box({x, 1.05f, artic::FifthWheel.z}, {0.6f, 0.06f, 1.3f});
    mesh.color(Yellow, 0.4f).cylinder(artic::FifthWheel - AxisY * 0.12f, artic::FifthWheel, 0.55f, 12);
    return mesh;
}

MeshBuilder trailerMesh(Color paint) {
    using artic::Deck;
    MeshBuilder mesh;
    mesh.color(paint)
        .box({1.2f, Deck.y - 0.07f, 0}, {0.12f, 0.2f, Deck.z})
        .box({1.12f, 1.8f, 4.1f}, {0.14f, 1.1f, 0.16f});
    // These rails end at z 1.7, well short of the kingpin at 3.5, and leave the nose open for the
    // tractor's tail.
    mesh.color(Charcoal).box({0.45f, 0.95f, -1.2f}, {0.16f, 0.4f, 5.8f});
    mesh.color(White).box({1.15f, 0.7f, 0.3f}, {0.05f, 0.12f, 2.4f});
    mesh.color(Red, 1).box({0.9f, 0.85f, -4.22f}, {0.4f, 0.16f, 0.06f}).mirrorX();
    // The planks are sunk by half their thickness, so their top is exactly Deck.y. The side rails
    // stand 3 cm above it.
    mesh.color(Wood).box({0, Deck.y - 0.06f, 0}, {Deck.x - 0.2f, 0.12f, Deck.z - 0.1f});
    mesh.color(paint).box({0, 1.8f, 4.12f}, {2.2f, 1, 0.06f}).box({0, 0.98f, -4.14f}, {2.4f, 0.56f, 0.12f});
    return mesh;
}

// Draws wheels into the mesh itself, for models that never roll. The builder's origin is put back
// at the end, or whatever the caller adds next would land on the last hub.
void appendWheels(MeshBuilder& mesh, const std::vector<Axle>& axles, Vec3 origin = Vec3{0}) {
    for (const Axle& axle : axles)
        for (const Vec3 hub : hubsOf(axle)) mesh.at(origin + hub).append(plainWheelMesh(axle, hub.x < 0));
    mesh.at();
}

/// The trailer is solid only behind where a tractor's tail swings.
constexpr Bounds TrailerHull{{0, 0.9f, -1.2f}, {artic::Deck.x, 0.76f, 6}};

}  // namespace

Dumper buildDumper(Object parent, const Spot& spot) {
    const Dumper dumper = dumperBody(parent, spot);
    makeDriven(dumper.vehicle, {DumperAxles, Dumper::Size, 7000, 52, 4, true}).steeringLock = 38;
    return dumper;
}

Dumper parkDumper(Object parent, const Spot& spot) {
    const Dumper dumper = dumperBody(parent, spot);
    addWheels(dumper.vehicle, DumperAxles);
    // The origin is on the ground, so the box is raised by half its height.
    dumper.vehicle.add<BoxCollider>(Dumper::Size, AxisY * (Dumper::Size.y / 2));
    return dumper;
}

namespace artic {

Object buildTractor(Object parent, const Spot& spot, Color paint) {
    const Object tractor = parent.addChild("Tractor").place(spot);
    addPart(tractor, "Paintwork", tractorMesh(paint).build(), Vec3{0}, materials::glossy());
    makeDriven(tractor, {TractorAxles, TractorSize, 6000, 55, 4.5f, true}).steeringLock = 38;
    return tractor;
}

Model parkedTrailer(Color paint) {
    MeshBuilder mesh = trailerMesh(paint);
    appendWheels(mesh, TrailerAxles);
    // The legs stand at 1.6, still behind the tail of a tractor that backs under the nose.
    for (const float x : {-0.8f, 0.8f})
        mesh.color(Steel).block({x, 0, 1.6f}, {0.14f, 1.2f, 0.14f}).block({x, 0, 1.6f}, {0.4f, 0.06f, 0.4f});
    return {.mesh = mesh.build(), .boxes = {TrailerHull}};
}

Model parkedRig(Color paint) {
    // The kingpin less the fifth wheel, which is (0, 0, 5): both are 1.1 high, so the tractor
    // stays on the ground.
    const Vec3 ahead = couplingSpot({}).position;
    MeshBuilder mesh = trailerMesh(paint);
    appendWheels(mesh, TrailerAxles);
    appendWheels(mesh, TractorAxles, ahead);
    mesh.at(ahead).append(tractorMesh(paint).build());
    // Nothing has to fit under this trailer, so its box is the whole deck down to the ground, and
    // it may overlap the tractor's.
    return {.mesh = mesh.build(),
            .boxes = {{AxisY * (Deck.y / 2), Deck}, {ahead + AxisY * (TractorSize.y / 2), TractorSize}}};
}

Object buildTowedTrailer(Object parent, const Spot& spot, Object tractor, Color paint) {
    // It is hidden before the body and the joint are added, because the joint must not take hold
    // until the tractor is in place.
    const Object trailer = parent.addChild("Trailer").place(spot).hide();
    addPart(trailer, "Paintwork", trailerMesh(paint).build());
    trailer.add<Body>(1500);
    trailer.add<BoxCollider>(TrailerHull.size, TrailerHull.centre).friction = 0.1f;
    trailer.add<platform::Trailer>().wheels = addWheels(trailer, TrailerAxles);
    auto& coupling = trailer.add<platform::Joint>();
    coupling.other = tractor;
    // Given in the trailer's own space. At `couplingSpot` it coincides with the tractor's fifth
    // wheel, and elsewhere the two would be apart when the joint starts.
    coupling.anchor = Kingpin;
    coupling.swing = {15, 75, 3};
    return trailer.setLayer(Layer::Vehicle);
}

Spot couplingSpot(const Spot& trailer) {
    // The offset is laid out relative to the trailer, so the tractor ends up in front of it
    // whichever way it faces.
    return beside(trailer, Kingpin - FifthWheel);
}

}  // namespace artic
}  // namespace roadshow
