/*
 * Makes a ridden jet ski by drawing hull and rider as one mesh, giving it to `ships::addCraft`,
 * and then adjusting the craft that comes back. The hull is a stack of mouldings, lofted through
 * cuts that are listed from stern to bow. A component on the craft reads the BoatController after
 * each frame to fade the plume with speed and to sound a splash on landing.
 */
#include "scenes/vehicles/jet_ski.h"

#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/effects.h"
#include "scenes/sounds/sounds.h"
#include "scenes/vehicles/crew.h"

namespace roadshow {

using platform::BoatController;

namespace {

using namespace palette;

constexpr ships::Build JetSki{3.3f, 1.25f, 0.4f, 1.3f, 80, 11, 72};
// These points fit the mesh below and must move with it. The second lies on the handgrip, which
// runs from x 0.26 to 0.44 at a height of about 1.22; the third is just above the footboard, whose
// top is at 0.44.
constexpr Posture Seated{{0, 0.98f, -0.42f},
                         {0.36f, 1.22f, 0.3f},
                         {0.42f, 0.5f, -0.2f},
                         {Orange, White, Navy, Yellow, Headgear::Peaked}};

/// A cut across a moulding that narrows toward its top or its bottom.
struct Rib {
    float z, bottom, top;
    float lowWidth, highWidth;  ///< From the middle.
};

// Each rib becomes four corners in the same order, which lets the loft join corner to corner. The
// first red rib gives (0.3, 0.4), (0.22, 0.56), (-0.22, 0.56) and (-0.3, 0.4) at z -1.3.
void addMoulding(MeshBuilder& mesh, Color color, std::initializer_list<Rib> ribs) {
    std::vector<MeshBuilder::Section> sections;
    for (const auto& [z, bottom, top, low, high] : ribs)
        sections.push_back({{low, bottom, z}, {high, top, z}, {-high, top, z}, {-low, bottom, z}});
    mesh.color(color, 0.15f).loft(sections);
}

MeshRef jetSkiMesh() {
    MeshBuilder mesh;
    mesh.color(Charcoal).beam({0, 1.14f, 0.42f}, {0.28f, 1.21f, 0.33f}, {0.05f, 0.05f});
    mesh.color(Rubber).cylinder({0.26f, 1.21f, 0.33f}, {0.44f, 1.23f, 0.29f}, 0.035f, 6);
    mesh.box({0.43f, 0.42f, -0.65f}, {0.22f, 0.04f, 1.6f});
    mesh.color(Yellow, 0.2f).taperedBox({0.58f, 0.47f, -0.55f}, {0.1f, 0.16f, 2}, {0.6f, 0.85f});
    // The mirror comes before the mouldings, as those already span both sides.
    mesh.color(Charcoal).bevelledBox({0.36f, 0.88f, 0.72f}, {0.18f, 0.09f, 0.1f}, 0.02f).mirrorX();

    addMoulding(mesh, Navy,
                {{-1.55f, -0.2f, 0.26f, 0.3f, 0.58f},
                 {0.4f, -0.25f, 0.26f, 0.15f, 0.62f},
                 {1.15f, -0.1f, 0.32f, 0.05f, 0.42f},
                 {1.68f, 0.34f, 0.42f, 0.02f, 0.07f}});
    // Starts where the navy hull ends, at 0.26, and is 3 to 4 cm wider on either side, which
    // leaves a lip around the craft.
    addMoulding(mesh, White,
                {{-1.6f, 0.26f, 0.4f, 0.62f, 0.58f},
                 {0.4f, 0.26f, 0.4f, 0.66f, 0.62f},
                 {1.15f, 0.32f, 0.46f, 0.46f, 0.42f},
                 {1.74f, 0.42f, 0.5f, 0.1f, 0.07f}});
    addMoulding(mesh, Red,
                {{-1.3f, 0.4f, 0.56f, 0.3f, 0.22f},
                 {0.05f, 0.4f, 0.7f, 0.3f, 0.2f},
                 {0.45f, 0.4f, 0.98f, 0.58f, 0.22f},
                 {1.1f, 0.46f, 0.76f, 0.42f, 0.2f},
                 {1.66f, 0.48f, 0.53f, 0.1f, 0.04f}});
    addMoulding(mesh, Charcoal,
                {{-1.22f, 0.55f, 0.78f, 0.23f, 0.14f},
                 {-0.85f, 0.58f, 0.95f, 0.25f, 0.18f},
                 {-0.6f, 0.6f, 0.86f, 0.25f, 0.18f},
                 {0.25f, 0.66f, 0.88f, 0.22f, 0.14f}});
    addMoulding(mesh, Glass, {{0.52f, 0.95f, 1.14f, 0.2f, 0.13f}, {0.9f, 0.8f, 0.85f, 0.18f, 0.14f}});
    mesh.color(Charcoal).beam({0, 0.9f, 0.48f}, {0, 1.16f, 0.41f}, {0.14f, 0.12f});
    mesh.color(Steel).cone({0, 0.1f, -1.5f}, {0, 0.12f, -1.75f}, 0.14f, 0.1f);
    // The rider is baked into the hull's mesh, so he moves with it and is no object of his own.
    return mesh.append(figureMesh(Seated)).build();
}

/// The plume behind the jet, and the slap of coming down on the water.
class Plume final : public Component {
public:
    Ref<Particles> drops;

private:
    void onAfterFrame() override {
        const auto& boat = self().get<BoatController>();
        // Full strength, 0.8, is reached at a speed of 40, and 20 gives 0.4. Going backward clamps
        // to 0, and so does the air.
        drops->startColor.a = boat.afloat() ? 0.8f * clamp01(boat.forwardSpeed() / 40) : 0;
        // This has to come before `falling_` is renewed: it still tells of the frame before, so
        // the splash sounds once, on the first frame afloat. Renewed first, it would be false
        // whenever the craft floats.
        if (boat.afloat() && falling_) self().get<AudioSource>().playOnce(sounds::splash());
        falling_ = !boat.afloat() && self().get<Body>().velocity().y < -3;
    }

    // Whether the last frame was in the air and dropping faster than 3. Small hops stay silent.
    bool falling_ = false;
};

}  // namespace

Object addJetSki(Object parent, const Spot& spot) {
    const Object craft = ships::addCraft(parent, "Jet ski", jetSkiMesh(), JetSki, spot);
    // Relies on the name that the craft's visible child bears.
    craft.findChild("Model").get<MeshRenderer>().materials = {materials::glossy()};
    craft.get<AudioSource>().sound = sounds::horn(sounds::Horn::Bike);
    // It skims, and must not hover over a ramp.
    auto& hull = craft.get<BoxCollider>();
    hull.size.y = JetSki.solidTo;
    // Puts the underside of the box 0.15 below the craft's origin, whatever its height.
    hull.centre.y = JetSki.solidTo / 2 - 0.15f;
    auto& boat = craft.get<BoatController>();
    boat.lean = 22;
    boat.bob = 0.07f;
    boat.engine.get<AudioSource>().sound = sounds::engine(sounds::Engine::DirtBike);

    // Reaches the emitters that the craft came with. The plume's own is added afterwards, with its
    // own settings.
    for (Particles* spray : craft.allBelow<Particles>()) {
        spray->rate = 130;
        spray->startLifetime = 0.3f;
        spray->endColor = colors::White;
    }
    // Sits at the mouth of the steel nozzle, which ends at z -1.75. Its starting alpha is left to
    // Plume, which sets it after each frame.
    auto& drops = effects::splash(craft, {0, 0.15f, -1.7f}, 0.7f).get<Particles>();
    drops.rate = 150;
    drops.startLifetime = 0.2f;
    drops.startSpeed = 6;
    drops.endColor = colors::White.withAlpha(0);
    craft.add<Plume>().drops = drops;
    return craft;
}

}  // namespace roadshow
