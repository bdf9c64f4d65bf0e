/*
 * Builds the player as a walker and as a cart driver, and both are cars underneath, with a hull,
 * wheels and a CarController. On the walker a Gait turns speed into an animation clip and slows
 * the body once the pedals are free. The parked and the driven cart share one mesh and one set of
 * axles. The Basket bounds fix both the drawn basket and the places of the goods in it.
 */
#include "scenes/levels/shop/shopper.h"

#include "platform/animation/clips.h"
#include "platform/physics/body.h"
#include "scenes/kit/people.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow {

using platform::drivingControls;

namespace {

using namespace palette;

constexpr Appearance Shopper{.look = 8, .shirt = Red};
// In the cart's space, with the floor at 0.68 - 0.56 / 2 = 0.4 and the rim at 0.96. It must stay
// square in x and z, because addBasket turns one side through four yaws.
constexpr Bounds Basket{{0, 0.68f, 0.55f}, {1.04f, 0.56f, 1.04f}};

Drivetrain cartDrivetrain() {
    return {.axles = {{0.7f, 0.86f, 0.17f, 0.12f, true}, {-0.7f, 0.9f, 0.2f, 0.16f}},
            .size = {1.08f, 1.2f, 2.1f},
            .mass = 220,
            .topSpeed = 19,
            .acceleration = 5,
            .engine = sounds::Engine::Scooter,
            .horn = sounds::Horn::Bell};
}

/// Matches the legs to the pace, and stops when the pedals are let go instead of coasting.
class Gait final : public Component {
public:
    explicit Gait(Object figure) : figure_(figure) {}

private:
    void onPhysicsStep() override {
        // Either pedal leaves the speed to the CarController. With both free, each step takes off
        // a share of the flat velocity.
        if (drivingControls().throttle > 0 || drivingControls().brake > 0) return;
        auto& body = self().get<Body>();
        body.setVelocity(body.velocity() - flat(body.velocity()) * platform::smoothing(9, time::Step));
    }

    void onFrame() override {
        const float kmh = self().get<CarController>().speed();
        figure_.get<Clips>().play(kmh > 7 ? "run" : kmh > 0.7f ? "walk" : "idle");
    }

    Object figure_;
};

void addBasket(MeshBuilder& mesh) {
    const Vec3 half = Basket.size / 2.0f;
    mesh.at(Basket.centre).color(Grey).box({0, -half.y, 0}, {Basket.size.x, 0.04f, Basket.size.z});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        mesh.at({Basket.centre, yaw})
            .color(Red)
            .box({0, half.y, half.z}, {Basket.size.x + 0.06f, 0.06f, 0.06f});
        mesh.color(Chrome).box({0, 0, half.z}, {Basket.size.x, 0.02f, 0.02f});
        // Bars run from -0.52 to 0.35. The corner at 0.52 is left to the first bar of the
        // neighbouring side.
        for (int bar = 0; bar < 6; ++bar)
            mesh.block({half.x * (bar / 3.0f - 1), -half.y, half.z}, {0.025f, Basket.size.y, 0.025f});
    }
    mesh.at();
}

MeshRef cartMesh() {
    return cached([] {
        MeshBuilder mesh;
        mesh.color(Yellow)
            .bevelledBox({0, 0.26f, 0}, {0.72f, 0.18f, 2.05f}, 0.06f)
            .bevelledBox({0, 0.5f, -0.72f}, {0.76f, 0.36f, 0.62f}, 0.1f);
        mesh.color(Charcoal)
            .bevelledBox({0, 0.72f, -0.7f}, {0.6f, 0.1f, 0.52f}, 0.04f)
            .bevelledBox({0, 0.98f, -0.98f}, {0.56f, 0.42f, 0.1f}, 0.04f)
            .cylinder({0, 0.3f, -0.02f}, {0, 1.04f, -0.3f}, 0.035f, 5)
            .cylinder({-0.34f, 1.04f, -0.3f}, {0.34f, 1.04f, -0.3f}, 0.035f, 5);
        addBasket(mesh);
        return mesh.build();
    });
}

}  // namespace

Object addShopperOnFoot(Stage& stage, const Spot& spot) {
    const Object shopper = Object::create("Shopper").place(spot);
    // The shopper rolls on unseen castors, and is spared a motor's noise and a horn.
    const Drivetrain castors{.axles = {{0.3f, 0.6f, 0.2f, 0.1f, true}, {-0.3f, 0.6f, 0.2f, 0.1f}},
                             .size = {0.7f, 1.2f, 0.8f},
                             .mass = 80};
    addHull(shopper, castors);
    auto& legs = shopper.add<CarController>();
    legs.wheels = addWheels(shopper, castors.axles);
    legs.topSpeed = 12;
    legs.steeringLock = 24;
    for (const Wheel& wheel : legs.wheels) wheel.model.hide();
    shopper.add<Gait>(addPerson(shopper, {}, Shopper));
    return stage.seatPlayer(shopper, {5.5f, 2.6f, {0, 1.7f, 0.3f}, 2.75f});
}

Object addParkedCart(Object parent, const Spot& spot) {
    const Object cart = addScenery(parent, cartMesh(), spot, {.solid = Solid::Box});
    addWheels(cart, cartDrivetrain().axles);
    return cart;
}

Object addShoppingCart(Stage& stage, Object parent, const Spot& spot) {
    // Undoes the parent's scale: under a scale of 2 the cart is set to 0.5. Only x is read, so the
    // parent must be scaled evenly.
    const Object cart = parent.addChild("Cart").hide().place(spot).setLocalScale(1 / parent.worldScale().x);
    addPart(cart, "Paintwork", cartMesh(), Vec3{0}, materials::glossy());
    addPerson(cart, {{0, 0.74f, -0.72f}}, Shopper, Stance::Sit);
    auto& motor = makeDriven(cart, cartDrivetrain());
    motor.steeringLock = 42;
    motor.engine.get<AudioSource>().volume = 0.25f;
    return stage.seatPlayer(cart, {5.4f, 3.5f, {0, 1.75f, -0.4f}, 2.9f});
}

// Packs four to a layer, each layer 0.3 higher and drawn in by 0.05. Item 5 is in layer 1 at
// corner {1, -1}, so it lies at {0.21, 0.72, 0.34}. Layer 2 starts above the rim. A negative item
// would index outside the corners.
Vec3 basketPlace(int item) {
    constexpr Vec2 Corners[] = {{-1, 1}, {1, -1}, {1, 1}, {-1, -1}};
    const int layer = item / 4;
    const Vec2 across = Corners[item % 4] * (0.26f - 0.05f * layer);
    return Basket.centre + Vec3{across.x, 0.02f - Basket.size.y / 2 + 0.3f * layer, across.y};
}

}  // namespace roadshow
