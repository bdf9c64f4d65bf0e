/*
 * Checks props that react to other objects: vehicles, agents, messages, contacts, triggers and
 * child objects. The tests build the few partners a component needs, wire them into its fields,
 * let frames or seconds pass and read back positions, visibility or components. Waits add up
 * within a test, so the expectations after each wait describe the total time since the start.
 * Where physics must bring things together, a weightless moving box plays the visitor.
 */
#include "platform/animation/clips.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/vehicles/car.h"
#include "scenery/boat_effects.h"
#include "scenery/fittings.h"
#include "scenery/street_life.h"
#include "scenery/stunt_props.h"
#include "scenery/tree_utilities.h"
#include "scenery_fixture.h"

namespace roadshow {

using platform::Animator;
using platform::NavigationAgent;

namespace {

class SceneryProps : public SceneryTest {
protected:
    /// A weightless box on its way.
    static Object flying(std::string tag, Vec3 from, Vec3 velocity) {
        const Object box = Object::create().setTag(std::move(tag)).setPosition(from);
        box.add<BoxCollider>();
        Body& body = box.add<Body>();
        // Without gravity the start and the velocity alone decide where the box is at a given
        // time, until something touches it.
        body.setGravity(false);
        body.setVelocity(velocity);
        return box;
    }
};

TEST_F(SceneryProps, TrafficHaltsWhileThePlayerIsClose) {
    auto& traffic = add<trafficdistance>();
    traffic.self().add<PathMover>().points = {{0, 0, 0}, {0, 0, 100}};
    traffic.player = Object::create().setPosition({0, 0, 8});
    run(5);
    // It later covers 3 m in 2 s, so five free seconds would have taken it to about 7.5. It stands
    // at 3 because the player is then 5 m ahead.
    EXPECT_NEAR(traffic.self().position().z, 3, 0.1);
    traffic.player.setPosition({50, 0, 0});
    run(2);
    EXPECT_NEAR(traffic.self().position().z, 6, 0.2);
}

TEST_F(SceneryProps, FollowersReachWhatTheyFollow) {
    // The mesh is one large triangle, and all starting points and both places of the target lie
    // inside it.
    add<platform::NavigationMesh>().triangles = {{-40, 0, -20}, {0, 0, 60}, {40, 0, -20}};
    const Object target = Object::create().setPosition({8, 0, 0});
    auto& dog = add<finding>();
    dog.self().add<NavigationAgent>();
    dog.target = target;
    auto& escort = add<followcar>();
    escort.car = prop<NavigationAgent>().setPosition({-5, 0, 0});
    escort.truck = target;
    run(1);
    // The target moves after the followers have set off, so one that chose its destination just
    // once would end up at the old place.
    target.setPosition({0, 0, 15});
    run(10);
    EXPECT_LT(dog.self().distanceTo(target), 2);
    EXPECT_LT(escort.car.distanceTo(target), 2);
}

TEST_F(SceneryProps, TwoCarsTakeTurns) {
    auto& swapper = add<carbody>();
    swapper.cars = {Object::create(), Object::create().hide()};
    // The waits add up to 19, 21, 49, 51 and 81 s. The first swap therefore falls between 19 and
    // 21 s and the swap back between 49 and 51 s.
    for (const auto& [wait, second] : {std::pair{19, false}, {2, true}, {28, true}, {2, false}, {30, true}}) {
        run(wait);
        EXPECT_EQ(swapper.cars[carbody::First].shown(), !second);
        EXPECT_EQ(swapper.cars[carbody::Second].shown(), second);
    }
}

TEST_F(SceneryProps, ThePropellerSpinsAndSplashesOnlyUnderWayInWater) {
    auto& propeller = add<yroatation>();
    propeller.player = flying("Player", Vec3{0}, AxisZ * 5.0f);
    auto& car = propeller.player.add<CarController>();
    for (const Vec3 hub : {Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{0, 0, -1}})
        car.wheels.push_back({.model = propeller.player.addChild("Wheel", hub)});
    for (int count = 0; count < 4; ++count) propeller.particles.push_back(Object::create().hide());
    // Clears the rotation first, so the result is the turn of this one frame. The signed angle
    // lets a backward turn read as -18 and not as 342.
    const auto turnOfAFrame = [&] {
        propeller.self().setEuler(Vec3{0});
        frames();
        return signedAngle(propeller.self().euler().x);
    };
    // The flags are switched on one by one and stay on. Reverse alone does nothing out of the
    // water; in water it turns the propeller backwards; and when both directions are set, forward
    // wins.
    game().backward = true;
    EXPECT_EQ(turnOfAFrame(), 0);
    game().water = true;
    EXPECT_NEAR(turnOfAFrame(), -18, 1);
    game().forwrad = true;
    EXPECT_NEAR(turnOfAFrame(), 18, 1);
    EXPECT_TRUE(propeller.particles[3].shown());
    // The flags still ask for forward in water, so what stops the propeller and hides the splash
    // now is the lack of speed.
    propeller.player.get<Body>().setVelocity(Vec3{0});
    frames(2);
    EXPECT_EQ(turnOfAFrame(), 0);
    EXPECT_FALSE(propeller.particles[3].shown());
}

TEST_F(SceneryProps, TheMesherMakesAModelSolidAndStillUpToItsMarker) {
    auto mesh = std::make_shared<Mesh>(Mesh{{{{-1, 0, -1}}, {{0, 0, 1}}, {{1, 0, -1}}}, {{0, 1, 2}}});
    auto& pass = add<mesher>();
    pass.XXX = pass.self();
    const Object before = pass.XXX.addChild();
    // The marker hangs below the first part, so that part is still converted, while its later
    // sibling comes after the stop and keeps its animator.
    before.addChild(std::string{mesher::StopName});
    const Object beyond = pass.XXX.addChild();
    for (Object part : {before, beyond}) {
        part.add<MeshRenderer>(mesh, platform::makeMaterial());
        part.add<Animator>();
        part.add<Clips>();
    }
    frames(2);
    EXPECT_EQ(pass.count_objects, 2);
    // Both parts lie in the same place, so the hit shows which one is solid: the ray starts 1 m up
    // and crosses the triangle at the origin.
    const auto hit = castRay({AxisY, -AxisY}, 2);
    EXPECT_TRUE(hit && hit->object == before);
    EXPECT_FALSE(before.has<Animator>() || before.has<Clips>() || beyond.has<platform::Collider>());
    EXPECT_TRUE(beyond.has<Animator>());
}

TEST_F(SceneryProps, TheSorterOrdersByThreeCharactersAndKeepsPlaces) {
    const Object shelf = Object::create("RANDOMT").setPosition({5, 0, 0});
    auto& sorter = add<SortMyWayQarv>();
    sorter.fromThis = sorter.self();
    // The names cover the cases: capitals sort before small letters, Abd2 stays ahead of Abd1
    // because their first three characters are equal and it was added first, and the name that
    // begins with a digit is not moved to the shelf.
    for (const char* name : {"Cab", "abc", "Abd2", "Abd1", "Abc", "1ab", "Gone"})
        sorter.self().addChild(name, AxisY);
    // This child disappears at 2 s, before the order is read at 5.1 s, so the sorter has to cope
    // with the loss.
    find("Gone").destroy(2);
    run(5.1f);
    std::string order;
    for (Object child : shelf.children()) order += child.name() + " ";
    EXPECT_EQ(order, "Abc Abd2 Abd1 Cab abc ");
    // The shelf stands 5 m to the side, so an unchanged world position shows that the new parent
    // did not carry the child along.
    EXPECT_TRUE(isNear(find("Cab").position(), AxisY));
}

TEST_F(SceneryProps, AnObjectGoesOnTimeOrAfterItsChildren) {
    const Object timed = prop<DeleteOverTime>(), patient = prop<DeleteOverTime>();
    timed.get<DeleteOverTime>().deleteAfter = 1;
    patient.get<DeleteOverTime>().deleteAfterChilderen = true;
    // The child goes at 2 s. At 1.9 s the patient object must therefore still exist, and at 2.2 s
    // it must be gone.
    patient.addChild().destroy(2);
    run(0.9f);
    EXPECT_TRUE(timed && patient);
    run(1);
    EXPECT_TRUE(!timed && patient);
    run(0.3f);
    EXPECT_FALSE(patient);
}

TEST_F(SceneryProps, APedalIsLevelledEveryFifthFrame) {
    const Object pedal = prop<pedal_straight>();
    frames(4);
    EXPECT_TRUE(isNear(pedal.up(), AxisY));
    frames();
    EXPECT_NEAR(signedAngle(pedal.euler().z), -178.826f, 0.01);
}

TEST_F(SceneryProps, FittingsHideLevelAndStillTheirParts) {
    auto& jack = add<ok>();
    for (int tyre = 0; tyre < 6; ++tyre) jack.trye.push_back(Object::create());
    auto& boat = add<BarrelEffect>();
    boat.self().setEuler({10, 20, 30});
    boat.partic = Object::create().hide();
    boat.particels = Object::create().hide();
    // The chained assignment gives the component its part and keeps a handle to the same object
    // for the check below.
    const Object flicker = add<boas>().part = Object::create();
    auto& runner = prop<Testscript>().add<Animator>();
    runner.setFlag("Runing", true);
    frames();
    jack.self().send("end");

    EXPECT_EQ(std::ranges::count_if(jack.trye, &Object::shown), 1);
    EXPECT_TRUE(isNear(boat.self().up(), AxisY));
    EXPECT_TRUE(boat.partic.shown() && boat.particels.shown());
    EXPECT_FALSE(flicker.shown());
    EXPECT_FALSE(runner.flag("Runing"));
}

TEST_F(SceneryProps, AGateSnapsByWhatPushesIt) {
    auto& gate = add<collisionmove>();
    const struct {
        const char* tag;
        float from, to;
    } pushes[]{{"move", 100, 90}, {"move", 90, 90}, {"move", 45, 0},   {"win", 45, 90},
               {"win", 110, 110}, {"win", 130, 0},  {"Player", 45, 45}};
    for (const auto& [tag, from, to] : pushes) {
        // The angle is set anew for each row, so rows do not depend on each other. At 45 degrees
        // "move" sends the gate to 0, "win" sends it to 90 and another tag leaves it alone.
        gate.self().setEuler({0, from, 0});
        const Contact contact{Object::create().setTag(tag)};
        // The contact is passed in directly, without a physics step, so the gate meets exactly the
        // angle of the row.
        static_cast<Component&>(gate).onCollisionStay(contact);
        EXPECT_NEAR(gate.self().yaw(), to, 0.01) << tag << " at " << from;
    }
}

TEST_F(SceneryProps, ARampSetsABodySpinning) {
    // Without friction the touch itself gives the body no spin, so the spin measured comes from
    // the component.
    Object::create().setTag("jump").add<BoxCollider>(Vec3{10, 1, 10}).friction = 0;
    const Object top = flying("Player", {0, 2, 0}, -AxisY * 3.0f);
    top.add<newhadel>();
    EXPECT_NEAR(extremes(1, [&] { return top.get<Body>().angularVelocity().y; }).y, 20, 1);
}

TEST_F(SceneryProps, OnlyTheJetSkiSlowsTimeAndOnlyMarkedThingsAreHidden) {
    const Object zone = prop<slow_motion>();
    zone.add<active>();
    zone.add<BoxCollider>(Vec3{4}).setTrigger(true);
    time::setScale(1.3f);
    // The box passes right through the zone, which hides it but leaves the time scale at 1.3.
    const Object marked = flying("Marnu", {0, 0, -4}, AxisZ * 10.0f);
    run(1);
    EXPECT_FALSE(marked.shown());
    EXPECT_EQ(time::scale(), 1.3f);

    const Object jetSki = flying("JET", {0, 0, -4}, AxisZ * 10.0f);
    run(0.9f);
    EXPECT_EQ(time::scale(), 0.2f);
    run(0.3f);
    // The scale goes to 1 after the slow spell, not back to the 1.3 from before it.
    EXPECT_EQ(time::scale(), 1);
    EXPECT_TRUE(jetSki.shown());
}

}  // namespace
}  // namespace roadshow
