#include "core/controls/stunts.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/model.h"
#include "scenes/levels/courses/spectacle.h"
#include "scenes/levels/courses/stunt_track.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::park {

using platform::aboutAxis;

namespace {

constexpr float Mouth = 7;  // From the lip: far enough for the longest car to have left the ramp.
constexpr float StreamSpeed = 21;
constexpr float FlightTime = (TubeLength - Mouth) / StreamSpeed;

/// The mouth of a weightless tube. It readies the vehicle for `freez`, and then draws it along the tube's
/// axis, so that every vehicle comes out on its wheels however it went in.
class Tube final : public Component {
public:
    Object player;
    Object gate, exit;  ///< Where `freez` begins and ends; it hides the second.
    Object stream;      ///< Shown by `freez` while the vehicle floats.
    int rolls = 1;

private:
    void onTrigger(const Contact& contact) override {
        if (contact.other != player || gate.shown()) return;
        player.setEuler({0, self().yaw(), 0});
        player.get<Body>().setAngularVelocity(Vec3{0});
        player.get<Body>().setMass(rollingMass());
        open(true);
    }

    void onPhysicsStep() override {
        if (!gate.shown()) return;
        auto& body = player.get<Body>();
        if (stream.shown()) {
            const Vec3 axis = self().forward(), off = self().position() - player.toWorld(AxisY * 0.6f);
            body.setVelocity(axis * StreamSpeed + (off - axis * glm::dot(off, axis)) * 3.0f);
            body.setAngularVelocity(axis * glm::dot(body.angularVelocity(), axis));
        } else if (!exit.shown()) {
            body.setAngularVelocity(Vec3{0});
            open(false);
        }
    }

    /// Boost pads and the gate share a tag, so the vehicle heeds only one kind at a time.
    void open(bool on) {
        player.get<force>().setEnabled(!on);
        player.get<freez>().setEnabled(on);
        gate.setShown(on);
        exit.setShown(on);
    }

    /// The mass at which the gate's one fixed twist rolls the vehicle just so often within the tube.
    float rollingMass() const {
        const Vec3 hull = player.get<BoxCollider>().size;
        const float inertiaPerKilo = (hull.x * hull.x + hull.y * hull.y) / 12;
        const float spin =
            2 * Pi * static_cast<float>(rolls) * freez::Drag / (1 - std::exp(-freez::Drag * FlightTime));
        return freez::Twist * time::Step * time::Step / (spin * inertiaPerKilo);
    }
};

void addHoops(Object parent, const Spot& lip, Color color) {
    constexpr float Spacing = 8, Radius = TubeRadius;
    MeshBuilder legs;
    for (float along = Mouth; along < TubeLength - 4; along += Spacing) {
        const Object hoop = markers::ring(parent, beside(lip, {0, TubeHeight, along}), Radius, color);
        keepSpinning(hoop, AxisZ, 3 + along / 20);
        legs.color(palette::White, 0.3f)
            .beam({TrackWidth / 2, 0, along}, {Radius + 0.4f, TubeHeight, along}, {0.4f, 0.4f});
    }
    addScenery(parent, legs.mirrorX().build(), lip);
}

/// Specks of light that hang in the tube.
Object addStardust(Object parent, const Spot& lip) {
    MeshBuilder dust;
    Dice dice{7};
    for (float along = Mouth; along < TubeLength; along += 0.6f)
        dust.color(dice.pick(palette::Paints).mixed(palette::White, 0.5f))
            .box(aboutAxis(AxisZ, dice.real(0, 360)) * AxisY * dice.real(3.4f, 5.4f) + AxisZ * along,
                 {0.07f, 0.07f, 1.4f});
    const Object specks = addPart(parent, "Stardust", dust.build(), Vec3{0}, materials::unlit());
    specks.place(beside(lip, AxisY * TubeHeight)).get<MeshRenderer>().castsShadow = false;
    return keepSpinning(specks, -AxisZ, 6).hide();
}

Tube& addTube(Stage& stage, Object player, const Spot& lip, int rolls) {
    const Vec3 across{TrackWidth + 4, 14, 1};
    const bool first = rolls == 1;
    addHoops(stage.place, lip, first ? palette::Purple : palette::Teal);

    const Object mouth = stage.root.addChild("Tube").place(beside(lip, {0, TubeHeight, Mouth}));
    mouth.add<BoxCollider>(Vec3{RampSize.x + 2, 7, 1}).setTrigger(true);
    auto& tube = mouth.add<Tube>();
    tube.player = player;
    tube.rolls = rolls;
    tube.gate = addTrigger(stage.root, "Gate", first ? "force" : "force2", beside(lip, AxisZ * Mouth),
                           across + AxisZ * 8.0f)
                    .hide();
    tube.exit = addTrigger(stage.root, "Exit", first ? "force1" : "force3",
                           beside(lip, AxisZ * (TubeLength + 2)), across + AxisZ * 2.0f)
                    .hide();
    tube.stream = addHint(stage.root.addChild("Stream").hide(), first ? "Weightless!" : "Double roll!");
    soundWhenShown(tube.stream, sounds::whoosh());
    return tube;
}

}  // namespace

void addTubes(Stage& stage, Object player, const std::array<Spot, 2>& lips) {
    const Tube& first = addTube(stage, player, lips[0], 1);
    const Tube& second = addTube(stage, player, lips[1], 2);
    auto& floating = player.add<freez>();
    floating.setEnabled(false);
    floating.player = player;
    floating.camer =
        courses::addSweepingShot(stage, stage.root, player, {{3, 1, -4.5f}, {-1, 1.2f, -7}, FlightTime});
    floating.coll = first.stream;
    floating.coll1 = first.exit;
    floating.coll2 = second.stream;
    floating.coll3 = second.exit;
    floating.use = {addStardust(stage.root, lips[0]), addStardust(stage.root, lips[1])};
}

}  // namespace roadshow::park
