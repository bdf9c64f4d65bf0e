/*
 * Runs small worlds frame by frame and checks when components are called, what ends routines and
 * delayed calls, and how objects, scenes, holds and time behave. Probe and LifeCycle write what
 * happens to them into a trace, which a test compares with the exact order it expects. Tests that
 * provoke dropped callbacks set expectedDrops to their number. Worlds move on only through frames,
 * run or world.frame, so what a test sets up between those calls takes effect together.
 */
#include "platform/tween/tween.h"
#include "tests/support/world_test.h"

using namespace platform;

namespace {

using Trace = std::vector<std::string>;

/// Writes down what is called, and runs what the test gives it.
class Probe final : public Component {
public:
    using Component::after;
    using Component::runRoutine;

    Trace calls;
    // Starts as a function that does nothing, since calling an empty std::function would throw.
    std::function<void()> everyFrame = [] {};
    std::function<void()> onPing = [] {};
    // Points at a child of the same object in the template test, where a copy must point at its
    // own child instead.
    Object part;
    Message wired;

    // Writes the call down before passing it on, so the trace holds it even if onPing throws.
    void ping() {
        calls.push_back("ping");
        onPing();
    }
    void number(int value) { calls.push_back(std::to_string(value)); }

    // Waits one second of game time in a nested routine, then half a second of real time. The
    // function is taken by value, because the routine outlives the call that started it and a
    // reference could dangle. If it throws, neither "resumed" nor "finished" is written.
    Routine steps(std::function<void()> between) {
        calls.push_back("begun");
        co_await pauseThen(between);
        co_await realSeconds(0.5f);
        calls.push_back("finished");
    }

    const Operations& operations() const override {
        // The names that a Message may use to reach a Probe; "pong" is absent, which the scene
        // test relies on.
        static const Operations table{{"ping", &Probe::ping}, {"number", &Probe::number}};
        return table;
    }
    std::vector<Message> wiredMessages() const override { return {wired}; }

private:
    Routine pauseThen(std::function<void()> call) {
        co_await seconds(1);
        call();
        calls.push_back("resumed");
    }

    void onFrame() override { everyFrame(); }
};

// Writes into a trace owned by the test, which has to outlive the component, since the last entry
// comes with its destruction.
class LifeCycle final : public Component {
public:
    explicit LifeCycle(Trace& trace) : trace_(trace) {}

private:
    void onCreate() override { trace_.push_back("create"); }
    void onEnable() override { trace_.push_back("enable"); }
    void onStart() override { trace_.push_back("start"); }
    void onPhysicsStep() override { trace_.push_back("step"); }
    void onFrame() override { trace_.push_back("frame"); }
    void onAfterFrame() override { trace_.push_back("after"); }
    void onDisable() override { trace_.push_back("disable"); }
    void onDestroy() override { trace_.push_back("destroy"); }

    Trace& trace_;
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using Runtime = WorldTest;

TEST_F(Runtime, AComponentStartsOnceAndOnlyWhenItFirstRuns) {
    Trace trace;
    const Object parent = Object::create().hide();
    parent.addChild().add<LifeCycle>(trace);
    frames(2);
    // Under a hidden parent the component is created but neither enabled nor started. The exchange
    // empties the trace, so the next check sees new entries only.
    EXPECT_EQ(std::exchange(trace, {}), Trace{"create"});

    parent.show();
    world.frame(time::Step);
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"enable", "start", "frame", "after"}));

    // Hiding and showing take effect at once, with no second start. Destruction waits, so the
    // component still gets its step, frame and after before it goes.
    parent.hide().show().destroy();
    world.frame(time::Step);
    EXPECT_EQ(trace, (Trace{"disable", "enable", "step", "frame", "after", "disable", "destroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Runtime, SomethingMissingDropsThatCallbackOnly) {
    redirectLog([](Severity, const std::string&) {});
    const Object dead = Object::create();
    dead.destroy();
    // The frame completes the destruction and frees the slot. The old handle must then fail and
    // not reach the new object, which is why that one is checked to be still shown.
    frames();
    const Object reusesTheSlot = Object::create("Here");
    const std::function<void()> faults[] = {
        [&] { dead.hide(); },
        [] { find("Nowhere").hide(); },
        [&] { reusesTheSlot.get<Probe>(); },
        [] { Objects{}[0]; },
        [] {
            Ref<Probe> {
                } -> ping();
        },
    };
    // One object for each fault, in the order of the array, so report 1 is about "Nowhere" and
    // report 2 about the missing Probe.
    for (const auto& fault : faults) Object::create("Faulty").add<Probe>().everyFrame = fault;
    int sound = 0;
    // Created after the faulty ones, so it runs only if their failures do not stop the frame.
    Object::create().add<Probe>().everyFrame = [&] { ++sound; };
    frames();

    expectedDrops = 5;
    EXPECT_EQ(sound, 1);
    EXPECT_TRUE(reusesTheSlot.shown());
    EXPECT_EQ(world.dropReports()[2], "Probe on \"Faulty\": no Probe on \"Here\"");
    EXPECT_NE(world.dropReports()[1].find("Nowhere"), std::string::npos);
}

TEST_F(Runtime, AnyOtherFailureIsAFaultThatNamesTheInnermostCallbackAndEndsTheRun) {
    Probe& receiver = Object::create("Receiver").add<Probe>();
    receiver.onPing = [] { throw std::bad_alloc(); };
    const struct {
        std::function<void(Probe&)> wire;
        std::string where;
        std::string original;
    } cases[] = {
        {[](Probe& probe) { probe.everyFrame = [] { throw std::out_of_range("slot 3 of 2"); }; }, "Faulty",
         "slot 3 of 2"},
        {[&](Probe& probe) { probe.everyFrame = [&] {
                                 Message{receiver.self(), "ping"}.send();
                             }; },
         "Receiver", "std::bad_alloc"},
        {[](Probe& probe) {
             probe.runRoutine(probe.steps([] { throw std::logic_error("a lap counted twice"); }));
         },
         "Faulty", "a lap counted twice"},
    };
    for (const auto& [wire, where, original] : cases) {
        Probe& faulty = Object::create("Faulty").add<Probe>();
        wire(faulty);
        try {
            // Two seconds, because the routine throws only after its wait of one second.
            run(2);
            ADD_FAILURE() << "nothing failed on " << where;
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.what(), "Probe on \"" + where + "\": " + original);
            // The fault carries the original exception nested inside it, so its type is not lost.
            EXPECT_THROW(std::rethrow_if_nested(fault), std::exception);
        }
        // Hidden at once, since the frame that would have destroyed it never reached its end.
        faulty.self().hide().destroy();
    }
}

TEST_F(Runtime, DelayedCallsFollowGameTimeOutliveHidingAndEndWithTheComponent) {
    Probe& probe = Object::create().add<Probe>();
    int late = 0;
    probe.after(1, &Probe::ping);
    probe.after(3, [&] { ++late; });
    probe.self().hide();
    // At double speed the one second is over after half a second, which is 15 frames of 1/30 s:
    // nothing after 14, the ping with the next.
    time::setScale(2);
    frames(14);
    EXPECT_TRUE(probe.calls.empty());
    frames();
    EXPECT_EQ(probe.calls, Trace{"ping"});

    const Ref<Probe> reference = probe;
    probe.remove();
    // Long enough for the second call to fall due, had the component not been removed.
    run(3);
    EXPECT_FALSE(reference);
    EXPECT_EQ(late, 0);
}

TEST_F(Runtime, RoutinesSurviveDisablingButNotHidingEvenFromWithin) {
    redirectLog([](Severity, const std::string&) {});
    Probe& disabled = Object::create().add<Probe>();
    Probe& hidden = Object::create().add<Probe>();
    Probe& failing = Object::create().add<Probe>();
    // Stops game time from within the routine. The remaining half second is real time, so the
    // routine still finishes.
    disabled.runRoutine(disabled.steps([] { time::setScale(0); }));
    disabled.setEnabled(false);
    // The routine runs on to its next wait and writes "resumed", but hiding has ended it, and
    // showing the object again does not bring it back.
    hidden.runRoutine(hidden.steps([&] { hidden.self().hide().show(); }));
    failing.runRoutine(failing.steps([] { Object{}.show(); }));
    frames(50);

    EXPECT_EQ(disabled.calls, (Trace{"begun", "resumed", "finished"}));
    EXPECT_EQ(hidden.calls, (Trace{"begun", "resumed"}));
    EXPECT_EQ(failing.calls, Trace{"begun"});
    expectedDrops = 1;
}

TEST_F(Runtime, TheEarliestDestructionHoldsAndFindSeesActiveObjectsOnly) {
    const Object first = Object::create().addChild("Twin");
    const Object second = Object::create("Twin");
    EXPECT_EQ(find("Twin"), first);
    first.parent().hide();
    EXPECT_EQ(find("Twin"), second);

    // The shortest delay wins whatever the order: 1 replaces 5, and the later 3 does not put it
    // off.
    second.destroy(5);
    second.destroy(1);
    second.destroy(3);
    // The child and its parent fall due together, so the child must not be destroyed twice.
    first.destroy(1);
    first.parent().destroy(1);
    run(0.9f);
    EXPECT_TRUE(second);
    run(0.2f);
    EXPECT_FALSE(find("Twin"));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Runtime, PosesFollowTheHandednessAndTheParents) {
    const Object parent = Object::create().setPosition({10, 0, 0}).setEuler({0, 90, 0}).setLocalScale(2);
    const Object child = parent.addChild("", {0, 0, 1});
    // A yaw of 90 degrees turns z into x, and the scale doubles the offset of 1: 10 + 2 = 12.
    expectNear(child.position(), {12, 0, 0});
    expectNear(child.right(), {0, 0, -1});
    // Without a parent, the local pose takes over what the world pose was, scale included.
    child.setParentInPlace({});
    expectNear(child.localPosition(), {12, 0, 0});
    expectNear(child.localScale(), Vec3{2});

    // Angles come back between 0 and 360, so -20 reads as 340 and -100 as 260.
    expectNear(toEuler(fromEuler({-20, -100, 30})), {340, 260, 30});
    expectNear(child.setLocalEuler({-90, 0, -37}).localEuler(), {270, 0, 323});
    // From (12, 0, 0) the target is 5 up and 5 ahead, a pitch of -45 degrees, read as 315.
    expectNear(child.face({12, 5, 5}).euler(), {315, 0, 0});
    // A scale of zero cannot be undone by division, so the answer must be zero and not infinite.
    expectNear(parent.setLocalScale(0).toLocal({1, 2, 3}), Vec3{0});
}

TEST_F(Runtime, CopiesOfATemplatePointIntoThemselves) {
    const Template recipe{[] {
        const Object root = Object::create();
        root.add<Probe>().part = root.addChild("Part");
        return root;
    }};
    const Object original = recipe.spawn({1, 2, 3});
    const Object copy = copyOf(original);
    EXPECT_TRUE(copy.get<Probe>().running());
    EXPECT_EQ(copy.get<Probe>().part.parent(), copy);
    expectNear(copy.position(), {1, 2, 3});
}

TEST_F(Runtime, ALoadKeepsOnlySurvivorsReportsProgressAndChecksButtons) {
    redirectLog([](Severity, const std::string&) {});
    // The survivor is the child and its parent is not kept, so it has to outlive the object above
    // it.
    const Object survivor = Object::create().addChild();
    const Object mortal = survivor.parent();
    survivor.add<Probe>();
    survivor.keepAcrossScenes();
    int prepared = 0;
    const auto build = [&] {
        Object::create("Good").add<Probe>().wired = {survivor, "ping"};
        Object::create("Bad").add<Probe>().wired = {survivor, "pong"};
    };
    scene::define(4, {build, {[&] { ++prepared; }}});
    scene::loadInBackground(4);
    frames();
    // With the load half done, the old scene still stands.
    EXPECT_TRUE(mortal);
    EXPECT_EQ(scene::loadProgress(), 0.5f);
    frames(2);

    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(scene::current(), 4);
    EXPECT_FALSE(mortal);
    EXPECT_EQ(world.dropReports(), Trace{"Probe on \"Bad\": no receiver for \"pong\""});
    expectedDrops = 1;
    // Loading only checks the wired buttons without pressing them, so this is the survivor's first
    // call.
    Message{survivor, "number", 7}.send();
    EXPECT_EQ(survivor.get<Probe>().calls, Trace{"7"});
}

TEST_F(Runtime, AHoldStopsTheSceneWhereItStandsButNotWhatRunsThroughIt) {
    // Each side calls once a second in, waits half a second of real time after that, slides for two seconds
    // and loses a part at one and a half.
    struct Side {
        Probe& probe;
        Object part;
        int frames = 0;
    };
    const auto side = [](Object object) {
        Side made{object.add<Probe>(), object.addChild()};
        made.probe.after(1, &Probe::ping);
        made.probe.runRoutine(made.probe.steps([] {}));
        tween::move(object, {.x = 10, .time = 2});
        made.part.destroy(1.5f);
        return made;
    };
    Side scene = side(Object::create());
    Side free = side(Object::create().runThroughHolds());
    // Set only once both sides are in their final place, since the functions keep pointers to
    // them.
    for (Side* each : {&scene, &free}) each->probe.everyFrame = [each] { ++each->frames; };
    const Trace done{"begun", "ping", "resumed", "finished"};
    // 36 frames are 1.2 s: the calls due at 1 s are over, while the last wait and the part have
    // 0.3 s left.
    frames(36);

    time::setHeld(true);
    const Vec3 stood = scene.probe.self().position();
    const int sceneFrames = scene.frames;
    frames(90);
    EXPECT_EQ(scene.probe.calls, (Trace{"begun", "ping", "resumed"}));
    EXPECT_EQ(scene.probe.self().position(), stood);
    EXPECT_EQ(scene.frames, sceneFrames);
    EXPECT_TRUE(scene.part);
    EXPECT_EQ(free.probe.calls, done);
    EXPECT_EQ(free.probe.self().position().x, 10);
    EXPECT_FALSE(free.part);
    EXPECT_EQ(free.frames, sceneFrames + 90);

    // Letting go, the scene goes on with the time that it had left.
    time::setHeld(false);
    // Six more frames make 1.4 s, just short of 1.5, and the next six make 1.6. The slide, due at
    // 2 s, ends within the last 18.
    frames(6);
    EXPECT_EQ(scene.probe.calls.size(), 3u);
    EXPECT_TRUE(scene.part);
    frames(6);
    EXPECT_EQ(scene.probe.calls, done);
    EXPECT_FALSE(scene.part);
    EXPECT_LT(scene.probe.self().position().x, 10);
    frames(18);
    EXPECT_EQ(scene.probe.self().position().x, 10);
}

TEST_F(Runtime, AStallCausesNoLeap) {
    // A frame of five seconds counts as the longest one allowed, so game time does not jump.
    world.frame(5);
    EXPECT_FLOAT_EQ(time::frame(), time::LongestFrame);
}

TEST(Worlds, ShareNothingAndRepeatBySeed) {
    const auto roll = [](std::uint64_t seed) {
        const World world{seed};
        // A service belongs to its world, so the counter starts at 0 each time; if it were shared,
        // the second roll would find 1.
        EXPECT_EQ(service<int>()++, 0);
        return dice().integer(0, 1'000'000);
    };
    EXPECT_EQ(roll(1), roll(1));
    EXPECT_NE(roll(1), roll(2));
}

}  // namespace
