/*
 * Assembles a craft that floats, steers, leaves a wake and can sink. addCraft() puts the body, the
 * collider and the BoatController on the root and the visible mesh on a "Model" child, so that the
 * model can be moved apart from the physics. Wake and Foundering sit on the same root and read the
 * controller: the one takes its speed every frame, the other waits until it is disabled.
 * Foundering also looks up "Model" and "Engine" by name, so those names must stay.
 */
#include "scenes/vehicles/ships.h"

#include <deque>

#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/surfaces.h"
#include "scenes/vehicles/running_gear.h"

namespace roadshow::ships {

using platform::BoatController;

namespace {

/// Churned water down the middle and a line of foam at each edge. It repeats along v.
TextureRef foamTexture() {
    return cached([] {
        constexpr int Side = 64;
        auto foam = std::make_shared<Texture>(Side, Side);
        foam->repeats = true;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const float out = std::abs((x + 0.5f) * 2 / Side - 1);
                // `out` is 0 in the middle and almost 1 at either edge. The first term fades from
                // full at 0 to nothing at 0.55; the second is a line that peaks at 0.8 and is gone
                // at 0.63 and 0.97.
                const float cover =
                    glm::smoothstep(0.55f, 0.0f, out) + glm::smoothstep(0.17f, 0.0f, std::abs(out - 0.8f));
                const float bubbles = noise(Vec2{x, y} * (16.0f / Side), 3, 16);
                foam->at(x, y) = colors::White.withAlpha(cover * (0.35f + 0.9f * bubbles));
            }
        return TextureRef{foam};
    });
}

/// The trail that a craft leaves on the water, and the strength of the spray at its bow.
class Wake final : public platform::QuadRenderer {
public:
    explicit Wake(const Build& build) : build_(build) {}

    Objects sprays;

    void addQuads(std::vector<platform::Quad>& quads, const Camera&) const override {
        constexpr float Tile = 14;
        for (std::size_t index = 1; index < marks_.size(); ++index) {
            const Mark &older = marks_[index - 1], &newer = marks_[index];
            // The texture is laid by distance travelled, one repeat every 14 m, so the foam stays
            // put on the water while new marks are added.
            const float far = older.run / Tile, near = newer.run / Tile;
            quads.push_back({.corners = {edge(older, -1), edge(older, 1), edge(newer, 1), edge(newer, -1)},
                             .uvs = {Vec2{0, far}, {1, far}, {1, near}, {0, near}},
                             .color = colors::White.withAlpha(older.strength * (1 - ageOf(older) / Life)),
                             .texture = foamTexture()});
        }
    }

private:
    static constexpr float Life = 5, Interval = 0.2f, Height = 0.2f;

    struct Mark {
        Vec3 centre, across;
        float run, strength;
        double made;
    };

    static float ageOf(const Mark& mark) { return static_cast<float>(time::now() - mark.made); }

    Vec3 edge(const Mark& mark, float side) const {
        // Each edge drifts outwards by 1.5 m a second, so by the end of its 5 seconds a mark is 15
        // m wider than when it was made.
        return mark.centre + mark.across * side * (0.4f * build_.beam + 1.5f * ageOf(mark));
    }

    void onAfterFrame() override {
        constexpr float FullAt = 25;
        const auto& boat = self().get<BoatController>();
        // Going astern counts as 0. The spray takes the square and the trail the root, so at half
        // strength the spray has an alpha of 0.25 while the trail is already at 0.71.
        const float strength = boat.afloat() ? clamp01(boat.forwardSpeed() / FullAt) : 0;
        for (const Object spray : sprays) {
            auto& drops = spray.get<Particles>();
            drops.startColor.a = strength * strength;
            drops.endColor.a = 0;
        }

        // The newest mark stays under the bow until it is time to leave it behind.
        if (marks_.size() > 1 && ageOf(marks_.end()[-2]) < Interval) marks_.pop_back();
        const Vec3 bow =
            flat(self().toWorld(AxisZ * (0.33f * build_.length))) + AxisY * (boat.waterLevel + Height);
        const float run = marks_.empty() ? 0 : marks_.back().run + glm::distance(bow, marks_.back().centre);
        // A mark is added every frame, but the one before was dropped above unless its time had
        // come, so they end up about 0.2 s apart. The new one has no age, which keeps the loop
        // below from emptying the deque.
        marks_.push_back({bow, heading(self().yaw() + 90), run, std::sqrt(strength), time::now()});
        while (ageOf(marks_.front()) > Life) marks_.pop_front();
    }

    Build build_;
    std::deque<Mark> marks_;
};

/// Takes a craft to the bottom, stern first, once its `BoatController` no longer holds it up.
class Foundering final : public Component {
    static constexpr float Lurch = 0.3f, Duration = 11, Depth = 17;

    void onPhysicsStep() override {
        if (self().get<BoatController>().enabled()) return;
        // Makes this a one-off; otherwise every later step would start the sinking again.
        setEnabled(false);
        // Without its collider a body has no bulk, and the blast would spin it like a top.
        self().get<Body>().setLocks(Body::TurnX | Body::TurnY | Body::TurnZ);
        self().findChild("Engine").hide();
        after(Lurch, &Foundering::goDown);
    }

    void goDown() {
        // From here on only the model moves, by tweens; the root stays frozen where the craft went
        // down.
        self().get<Body>().freeze();
        const Object model = self().findChild("Model");
        tween::rotate(model, {.x = -26, .z = 24, .time = Duration / 2, .ease = Ease::OutSine, .local = true});
        tween::move(model, {.y = -Depth, .time = Duration, .ease = Ease::InCubic});
        after(Duration, [model] { model.hide(); });
    }
};

}  // namespace

Object addCraft(Object parent, std::string name, MeshRef mesh, const Build& build, const Spot& spot) {
    constexpr float Draught = 0.6f, TonnesPerMetre = 0.25f;
    const Object craft = parent.addChild(std::move(name)).place(spot).setLayer(Layer::Vehicle);
    const Object model = addPart(craft, "Model", std::move(mesh));
    // The box reaches from the draught up to `solidTo`: with 3 m it is 3.6 m tall and centred at
    // 1.2 m, so it spans -0.6 to 3 m about the waterline.
    const Vec3 size{0.92f * build.beam, build.solidTo + Draught, 0.92f * build.length};
    craft.add<Body>(1000 * TonnesPerMetre * build.length).setCentreOfMass(Vec3{0});
    craft.add<BoxCollider>(size, AxisY * (size.y / 2 - Draught)).friction = 0.05f;

    auto& boat = craft.add<BoatController>();
    boat.waterLevel = spot.position.y;
    boat.topSpeed = build.topSpeed;
    boat.acceleration = build.acceleration;
    boat.turnRate = build.turnRate;
    boat.bob = 0.11f;
    // Short craft lean more: 9 at a length of 10 m, 3 at 30 m.
    boat.lean = 90 / build.length;
    boat.engine = addElectrics(craft, size, sounds::Engine::Boat, sounds::Horn::Ship);

    auto& wake = craft.add<Wake>(build);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder{side * 0.3f * build.beam, 0.1f, 0.3f * build.length};
        const Object spray = effects::splash(model, shoulder, 0.6f + build.beam / 6).setName("Spray");
        spray.get<Particles>().rate = 90;
        spray.get<Particles>().startLifetime = 0.4f;
        // The sign of `side` tips each spray outwards, away from the hull.
        wake.sprays.push_back(spray.setLocalEuler({0, 0, side * -32}));
    }
    craft.add<Foundering>();
    return craft;
}

Object addBlaze(Object parent, Vec3 at) {
    const Object blaze = parent.addChild("Blaze", at);
    effects::smoke(blaze, AxisY * 3.0f, 3.4f);
    effects::fire(blaze, Vec3{0}, 3.6f);
    effects::fire(blaze, {0.8f, -0.5f, -7}, 2.6f);
    return blaze;
}

}  // namespace roadshow::ships
