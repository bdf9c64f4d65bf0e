/*
 * Tests clips, which advance with the frames, pose through a callback and send timed messages, and
 * limbs, which bend two joints towards a goal. The clip fixture records the latest pose time and
 * counts the messages that reach its figure. The limb tests measure in the figure's own space and
 * straighten the joints between cases, as a bend would otherwise carry over.
 */
#include "platform/animation/clips.h"
#include "platform/render/camera.h"

#include "tests/support/world_test.h"

namespace {

using namespace platform;

class Cue final : public Component {
public:
    int steps = 0;

    void step() { ++steps; }
    void rest() { self().get<Clips>().play("Idle"); }

    // Messages find their methods by name, so these keys must match the names used in the clip
    // events.
    const Operations& operations() const override {
        static const Operations table{{"step", &Cue::step}, {"rest", &Cue::rest}};
        return table;
    }
};

class ClipsTest : public WorldTest {
protected:
    ClipsTest() {
        const auto record = [this](float time) { posedAt = time; };
        const Message step{figure, "step"}, rest{figure, "rest"};
        // Both events of Trip fall at 0.2 s. The first switches to Idle, so the second must no
        // longer be sent.
        clips.clips = {{"Idle", 1, true},
                       {"Walk", 1, true, record, {{0, step}, {0.5f, step}}},
                       {"Jump", 0.5f, false, record, {{0.5f, step}}},
                       {"Trip", 1, false, record, {{0.2f, rest}, {0.2f, step}}}};
    }

    Object figure = Object::create();
    Cue& cue = figure.add<Cue>();
    Clips& clips = figure.add<Clips>();
    float posedAt = -1;
};

TEST_F(ClipsTest, ALoopSendsEachEventOnceARoundAndIsNotRestartedByPlay) {
    clips.play("Walk");
    run(1.2f);
    clips.play("Walk");
    run(1.1f);
    // 1.2 + 1.1 = 2.3 s leave the loop at 0.3, with steps at 0, 0.5, 1, 1.5 and 2. Had the second
    // play restarted it, the pose would be at 0.1 and the steps 6.
    EXPECT_NEAR(posedAt, 0.3f, 0.01f);
    EXPECT_EQ(cue.steps, 5);
}

TEST_F(ClipsTest, ASingleClipEndsOnItsLastPoseAndEvent) {
    clips.play("Jump");
    run(2);
    // Compared exactly: the last pose is at the clip's length, not at the frame time that passed
    // it. The event at that same moment is still sent.
    EXPECT_EQ(posedAt, 0.5f);
    EXPECT_EQ(cue.steps, 1);
    EXPECT_FALSE(clips.playing("Jump"));
    EXPECT_THROW(clips.play("Fly"), Missing);
}

TEST_F(ClipsTest, AnEventThatChangesTheClipCutsTheOldOneShort) {
    clips.play("Trip");
    run(2);
    EXPECT_TRUE(clips.playing("Idle"));
    EXPECT_EQ(cue.steps, 0);
}

TEST_F(ClipsTest, ShowingTheObjectAgainBeginsTheFirstClip) {
    clips.playsWhenShown = true;
    clips.play("Walk");
    frames();
    EXPECT_TRUE(clips.playing("Walk"));
    figure.hide().show();
    // The first entry of the list begins, not the clip that was running when the figure was
    // hidden.
    EXPECT_TRUE(clips.playing("Idle"));
}

using LimbTest = WorldTest;

TEST_F(LimbTest, ReachesAsFarAsItsWeightAndLengthAllow) {
    // A trunk that is moved and turned shows up any mix of world and local space.
    const Object trunk = Object::create().setPosition({5, 1, 2}).setEuler({10, 70, 0});
    const Object upper = trunk.addChild(), lower = upper.addChild("", -AxisY * 0.4f);
    Limb leg{upper, lower, lower.addChild("", -AxisY * 0.6f), AxisZ, trunk.addChild()};

    const struct {
        // The limb is 0.4 + 0.6 = 1 long, so a goal 3 away is met at 1. Weight blends from the
        // straight limb: half way from -1 to -0.4 is -0.7.
        Vec3 goal;
        float weight;
        Vec3 tip;
    } cases[]{{{0.2f, -0.5f, 0.1f}, 1, {0.2f, -0.5f, 0.1f}},
              {{3, 0, 0}, 1, {1, 0, 0}},
              {{0, -0.4f, 0}, 0.5f, {0, -0.7f, 0}},
              {{0, -0.4f, 0}, 0, {0, -1, 0}}};
    for (const auto& [goal, weight, tip] : cases) {
        upper.setLocalRotation(NoRotation);
        lower.setLocalRotation(NoRotation);
        leg.goal.setLocalPosition(goal);
        leg.positionWeight = weight;
        leg.reach();
        EXPECT_LT(glm::distance(trunk.toLocal(leg.tip.position()), tip), 0.002f);
        EXPECT_GT(trunk.toLocal(lower.position()).z, -0.002f) << "the knee bends forwards";
    }
}

TEST_F(LimbTest, AFigureBendsItsLimbsWhileACameraMayShowItAndWhenItLetsGoOfThem) {
    const Object figure = Object::create().setPosition({0, 0, 500});
    const Object upper = figure.addChild(), lower = upper.addChild("", -AxisY * 0.4f);
    auto& animator = figure.add<Animator>();
    animator.limbs[Animator::LeftFoot] = {
        upper, lower, lower.addChild("", -AxisY * 0.6f), AxisZ, figure.addChild("", {0, -0.5f, 0.3f}), 1, 0};
    const Object tip = animator.limbs[Animator::LeftFoot].tip;
    const auto bent = [&] {
        return glm::distance(figure.toLocal(tip.position()), {0, -0.5f, 0.3f}) < 0.002f;
    };
    // Without this a bend from the step before would pass for a new one.
    const auto straighten = [&] {
        upper.setLocalRotation(NoRotation);
        lower.setLocalRotation(NoRotation);
    };
    frames();
    EXPECT_TRUE(bent()) << "with no camera to tell";

    straighten();
    const Object camera = Object::create();
    camera.add<Camera>();
    frames();
    EXPECT_FALSE(bent()) << "beyond the fog";
    animator.setEnabled(false);
    // Disabling bends the limbs at once, with no frame in between.
    EXPECT_TRUE(bent()) << "let go";

    straighten();
    animator.setEnabled(true);
    camera.setPosition({0, 0, 300});
    frames();
    EXPECT_TRUE(bent()) << "in sight";
    camera.get<Camera>().orthographic = true;
    // The figure is 500 away again, where the perspective camera left it unbent, but distance does
    // not rule it out for an orthographic one.
    camera.setPosition({});
    straighten();
    frames();
    EXPECT_TRUE(bent()) << "seen from above";
    camera.get<Camera>().layers = maskOf(Layer::Overlay);
    straighten();
    frames();
    EXPECT_FALSE(bent()) << "by a camera that draws other layers";
    figure.destroy();
    // One more frame must run with the camera present and the figure gone.
    frames();
}

}  // namespace
