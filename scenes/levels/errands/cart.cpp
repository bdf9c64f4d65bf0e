/*
 * Builds what the player drives, a quad with or without a cart, and the goods that go on the cart.
 * A physics joint at the tow eye does the ordinary towing, and TowBar overrides the cart's motion
 * only when the quad backs up or the two have come apart. Rig lets callers freeze and park both as
 * one, and its cart may be empty. The cart is placed, parked and put back CartBehind behind the
 * quad, so that the hitch meets.
 */
#include "scenes/levels/errands/cart.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/props.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow::errands {

using platform::Joint;

namespace {

using namespace palette;

constexpr Axle CartAxle{-0.1f, 1.86f, 0.42f, 0.16f, false, WheelStyle::Spoked};
constexpr Vec3 CartSize{1.7f, 1, 2};
constexpr Vec3 TowEye{0, 0.42f, 2.05f};

/// Keeps the cart in line where plain physics would not: when the quad backs up, and when it is reset.
class TowBar final : public Component {
    void onPhysicsStep() override {
        const Object quad = self().get<Joint>().other;
        const Body& puller = quad.get<Body>();
        Body& body = self().get<Body>();
        const Vec3 eye = self().toWorld(TowEye);
        // TowEye lies 2.05 ahead of the cart's middle, and so at 2.05 - 3.2 = -1.15 from the
        // quad's. If those two points are over 1.5 apart, as after the quad has been moved
        // elsewhere, the cart is put straight behind it with the quad's velocity and no spin.
        if (glm::distance(quad.toWorld(TowEye - AxisZ * CartBehind), eye) > 1.5f) {
            self().setRotation(quad.rotation()).setPosition(quad.toWorld(AxisZ * -CartBehind));
            body.setVelocity(puller.velocity());
            body.setAngularVelocity(Vec3{0});
        } else if (const float backing = -glm::dot(puller.velocity(), quad.forward()); backing > 0.3f) {
            const float askew = glm::radians(signedAngle(quad.yaw() - self().yaw()));
            // Follows the quad's turn and adds a correction that grows with the angle and the
            // speed: 0.1 radians askew at 1.5 backwards adds 0.1 * 1.5 * 2 = 0.3 radians a second.
            // A cart that is merely pushed would fold up against the quad.
            const Vec3 swing = AxisY * (puller.angularVelocity().y + askew * backing * 2);
            const Vec3 atEye =
                puller.velocity() + glm::cross(puller.angularVelocity(), eye - quad.position());
            body.setAngularVelocity(swing);
            // The middle's velocity is that of the eye plus the swing about it, so the eye stays
            // with the quad while the cart turns.
            body.setVelocity(atEye + glm::cross(swing, self().position() - eye));
        }
    }
};

MeshRef cartMesh() {
    return cached([] {
        MeshBuilder mesh;
        for (const float y : {0.74f, 0.95f}) mesh.color(Green).box({0.8f, y, 0}, {0.06f, 0.14f, 2});
        for (const float z : {-0.97f, 0.0f, 0.97f})
            mesh.color(Cream).block({0.82f, 0.55f, z}, {0.1f, 0.55f, 0.1f});
        mesh.color(Charcoal).beam({0.5f, 0.52f, 0.9f}, TowEye - AxisZ * 0.1f, Vec2{0.08f});
        // mirrorX repeats on the other side what has been built so far, so parts that span the
        // middle come after it.
        mesh.color(Red, 1).box({0.62f, 0.55f, -1.02f}, {0.2f, 0.1f, 0.04f}).mirrorX();
        for (const float y : {0.74f, 0.95f})
            for (const float z : {-0.98f, 0.98f}) mesh.color(Green).box({0, y, z}, {1.6f, 0.14f, 0.06f});
        mesh.color(Wood).box(CartBed - AxisY * 0.06f, {1.6f, 0.12f, 2});
        mesh.color(Charcoal).cylinder({-0.9f, CartAxle.radius, CartAxle.z},
                                      {0.9f, CartAxle.radius, CartAxle.z}, 0.06f, 5);
        return mesh.color(Yellow).torus(TowEye, AxisY, 0.12f, 0.04f, 8, 4).build();
    });
}

Object addCartBody(Object parent, const Spot& spot) {
    return addPart(parent, "Cart", cartMesh()).place(spot);
}

}  // namespace

void Rig::setFrozen(bool frozen) const {
    for (const Object part : {vehicle, cart})
        if (part) part.get<Body>().setFrozen(frozen);
}

void Rig::park(const Spot& spot) const {
    vehicle.place(spot);
    if (cart) cart.place(beside(spot, {0, 0, -CartBehind}));
}

Object addStandingCart(Object parent, const Spot& spot) {
    const Object cart = addCartBody(parent, spot);
    addWheels(cart, {CartAxle});
    return cart;
}

Object addQuad(Stage& stage, const Spot& spot) {
    return stage.seatPlayer(buildVehicle(VehicleKind::Quad, {}, spot), QuadSeat);
}

Rig addQuadAndCart(Stage& stage, const Spot& spot) {
    const Object quad = stage.seatPlayer(buildVehicle(VehicleKind::Quad, {}, spot), TowingSeat);
    const Object cart = addCartBody(stage.place, beside(spot, {0, 0, -CartBehind}));
    addHull(cart, {.axles = {CartAxle}, .size = CartSize, .mass = 110});
    cart.add<platform::Trailer>().wheels = addWheels(cart, {CartAxle});
    auto& hitch = cart.add<Joint>();
    hitch.other = quad;
    hitch.anchor = TowEye;
    cart.add<TowBar>();
    return {quad, cart};
}

MeshRef appleCrate() {
    return cached(
        [] { return MeshBuilder().at({}, {}, Vec3{0.72f}).append(props::fruitCrate(Red).mesh).build(); });
}

MeshRef emptyBuckets() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(SkyBlue).cone({0.19f, 0, 0}, {0.19f, 0.46f, 0}, 0.14f, 0.2f);
        mesh.color(White).torus({0.19f, 0.46f, 0}, AxisY, 0.2f, 0.025f, 8, 3);
        return mesh.color(Navy).disc({0.19f, 0.47f, 0}, AxisY, 0.19f, 8).mirrorX().build();
    });
}

MeshRef parcel() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Pink).box({0, 0.26f, 0}, {0.66f, 0.52f, 0.46f}).color(White);
        // The ribbons stand 0.01 proud of the pink sides, or their faces would coincide and
        // flicker.
        return mesh.box({0, 0.27f, 0}, {0.1f, 0.53f, 0.48f}).box({0, 0.27f, 0}, {0.68f, 0.53f, 0.1f}).build();
    });
}

Objects addCargo(Object carrier, Vec3 bed, const MeshRef& goods) {
    Objects cargo;
    // Listed row by row, so the two consecutive goods that a porter in calls.cpp takes lie side by
    // side.
    for (const float z : {0.56f, 0.0f, -0.56f})
        for (const float x : {-0.38f, 0.38f})
            cargo.push_back(addPart(carrier, "Goods", goods, bed + Vec3{x, 0, z}).hide());
    return cargo;
}

}  // namespace roadshow::errands
