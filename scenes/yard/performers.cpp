/*
 * Builds a dog show, a chase round a hedge and a magic show, whose performers are moved by
 * components, paths and navigation agents. The chase pairs leaders on fixed ovals with followers
 * that find their way over a mesh laid out here. Elsewhere small callbacks look at the state of a
 * tween, a flag or a performer's visibility and choose the clip or effect to match, so the movers
 * need not know about them.
 */
#include "core/state/game_manager.h"
#include "platform/animation/clips.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "scenery/fittings.h"
#include "scenery/level_props.h"
#include "scenery/street_life.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/parade.h"
#include "scenes/kit/people.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/wiring.h"
#include "scenes/vehicles/vehicles.h"
#include "scenes/yard/exhibits.h"

namespace roadshow::yard {

using platform::Animator;

namespace {

using namespace palette;

constexpr Vec2 Hedge{5, 1};

/// The dogs have their own coordinates: the ramp rises from z = -23 to z = -8.
void addDogRamp(Object stage) {
    // The slope roughly matches the ramp, whose rise of 1.93 over 15 is about 7.3 degrees. At this
    // scale, from a mount at x = 7.8 turned to run along x, the foot lies at x = -4.85 and the top
    // at x = 3.4, both on the floor.
    constexpr float Foot = -23, Top = -8, Height = 1.93f, Scale = 0.55f, Slope = -7, Large = 2;
    const Object course = addMount(stage, {7.8f, 0, 2}, 90, Scale);
    MeshBuilder ramp;
    ramp.color(Blue).wedge({1.3f, Height / 2, (Foot + Top) / 2}, {5, Height, Top - Foot});
    addPart(course, "Ramp", ramp.color(Yellow).block({1.3f, 0, Top + 1.5f}, {5, Height, 3}).build());

    const Object climber =
        addDog(course, {0, 0.07f, Foot}, Wood).setLocalEuler({Slope, 0, 0}).setLocalScale(Large);
    climber.add<dogmove>();
    // Turned round by 180, this dog needs the opposite pitch to keep its nose down the slope.
    const Object descender =
        addDog(course, {2.63f, Height, Top}, White).setLocalEuler({-Slope, 180, 0}).setLocalScale(Large);
    auto& descent = descender.add<dogdown>();
    descent.dog = descender;
    // The second dog stands on the ground just beyond the platform, which ends at z = -5.
    descent.dog1 = addDog(course, {2.63f, 0, -3.9f}, Charcoal).setLocalEuler({0, 90, 0}).setLocalScale(Large);
}

/// They stroll the last ten metres of the way to z = 610, and then applaud.
void addOwners(const Booth& booth) {
    booth.borrow(game().i_CurrentLevel, 10);
    // The mount is set back so far that z = 600 falls at x = -5 and z = 610 at x = 5, and the
    // stroll crosses the booth.
    const Object couple = addMount(booth.stage, {-605, 0, -2.4f}, 90).addChild("Couple", AxisZ * 600.0f);
    const Object man = addPerson(couple, {}, {4}), lady = addPerson(couple, {{0.7f, 0, 0.5f}}, {7});
    couple.add<walk>().lady = lady.hide();
    // The clip follows the tween on the couple itself, so they cheer whenever none is running
    // there.
    everyFrame(couple, [=] {
        for (const Object person : {man, lady})
            person.get<Clips>().play(tween::running(couple) ? "walk" : "cheer");
    });
}

/// The floor, less the hedge in its middle.
void addFloorMesh(Object stage) {
    auto& mesh = stage.add<platform::NavigationMesh>();
    mesh.clearance = 0.5f;
    const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const auto corner = [&](Vec2 size, int number) {
        // The corners are turned into world coordinates once, so the stage must already be in
        // place and stay there. Taking the number modulo 4 joins the fourth side back to the
        // first.
        return stage.toWorld(corners[number % 4] * Vec3{size.x / 2, 0, size.y / 2});
    };
    // Each side is a strip from the floor's edge to the hedge's, split into two triangles, which
    // leaves the middle uncovered.
    for (int side = 0; side < 4; ++side)
        mesh.triangles.insert(mesh.triangles.end(),
                              {corner(Floor, side), corner(Floor, side + 1), corner(Hedge, side + 1),
                               corner(Floor, side), corner(Hedge, side + 1), corner(Hedge, side)});
}

// Twelve points 30 degrees apart form the circuit. Its reach must stay between the hedge's half
// size, 2.5 by 0.5, and the floor's, 6 by 4.
Object lead(Object leader, Vec2 reach, float speed) {
    std::vector<Vec3> oval;
    for (int step = 0; step < 12; ++step) oval.push_back(heading(30.0f * step) * Vec3{reach.x, 0, reach.y});
    return goRound(leader, std::move(oval), speed);
}

// No goal is set here: the callers name the leader through `finding` or `followcar`. Both give a
// speed below the leader's, so that the follower trails behind.
Object makeAgent(Object follower, float speed) {
    auto& agent = follower.add<platform::NavigationAgent>();
    agent.speed = speed;
    agent.stoppingDistance = 1.8f;
    return follower;
}

void addVanishingAct(Object stage) {
    constexpr Vec3 Cabinet{-1, 0, -1};
    MeshBuilder frame;
    frame.color(Purple).block({0, 0, 0.7f}, {1.6f, 2.5f, 0.1f}).block(AxisY * 2.5f, {1.8f, 0.3f, 1.6f});
    frame.color(Gold)
        .block({0.8f, 0, -0.7f}, {0.1f, 2.5f, 0.1f})
        .block({-0.8f, 0, -0.7f}, {0.1f, 2.5f, 0.1f});
    addScenery(stage, frame.build(), {Cabinet});
    // The trigger starts at x = -0.75 and the assistant's collider reaches 0.25 ahead, so they
    // touch as she passes x = -1, the middle of the cabinet. Her path goes on to x = 0 to be sure
    // of crossing it.
    addTrigger(stage, "Cabinet", "Cabinet", {Cabinet + AxisX * 0.4f}, {0.3f, 2, 1}).add<active>();

    const Object assistant = addPerson(stage, {{-5.3f, 0, -1}, 90}, {7}, Stance::Walk).setTag("Marnu");
    assistant.add<BoxCollider>(Vec3{0.5f, 1.8f, 0.5f}, AxisY * 0.9f);
    auto& mover = assistant.add<PathMover>();
    mover.points = {assistant.localPosition(), Cabinet + AxisX};
    mover.speed = 1.1f;
    // The watch is kept by the stage, not by the assistant, whose being hidden is what it waits
    // for.
    showWhile(stage, effects::confetti(stage, Cabinet + AxisY, 0.5f).hide(),
              [=] { return !assistant.shown(); });
}

void addLivingStatue(Object stage, Vec3 foot) {
    addScenery(stage, MeshBuilder().color(Steel).block({}, {1.1f, 1, 1.1f}).build(), {foot});
    const Object statue = addPerson(stage, {foot + AxisY, Outwards}, {.look = 1, .shirt = Steel});
    auto& animator = statue.add<Animator>();
    animator.setFlag("Runing", true);
    // The pose turns the flag into a clip, so the flag's spelling must be the same here as where
    // it is set.
    animator.pose = [statue](const Animator& state) {
        statue.get<Clips>().play(state.flag("Runing") ? "run" : "idle");
    };
    statue.add<Testscript>();
}

void addHatTrick(Object stage, Vec3 foot) {
    addPost(stage, foot, 0.9f, Gold);
    addPerson(stage, {foot + Vec3{0.7f, 0, 0.6f}, Outwards + 15}, {.look = 2, .shirt = Black}, Stance::Wave);
    MeshBuilder hat, rabbit;
    // The red disc is the table top. The hat stands on its crown, with the brim added last at the
    // upper end.
    hat.color(Red).cylinder({}, AxisY * 0.06f, 0.55f).color(Black).cylinder({}, AxisY * 0.55f, 0.27f);
    const Object table =
        addPart(stage, "Hat", hat.cylinder(AxisY * 0.52f, AxisY * 0.56f, 0.42f).build(), foot + AxisY * 0.9f);
    rabbit.color(White).sphere({0.08f, 0.3f, 0}, {0.05f, 0.2f, 0.05f}).mirrorX().sphere({}, 0.18f);
    // The rabbit's body, 0.18 in radius, is centred at 0.7, so its underside is level with the
    // brim at 0.52.
    table.add<boas>().part = addPart(table, "Rabbit", rabbit.build(), AxisY * 0.7f).hide();
}

}  // namespace

void buildDogShow(const Booth& booth) {
    addPatch(booth.stage, Surface::Grass, {}, Floor - 0.6f);
    addDogRamp(booth.stage);
    addOwners(booth);
}

void buildFollowMyLeader(const Booth& booth) {
    constexpr float Toy = 0.35f;
    const Object stage = booth.stage;
    booth.lookFrom({0, 5.8f, -12}, {0, 2.8f, 0});
    addFloorMesh(stage);
    // Dividing the length by the scale gives a hedge 5 long, the same as the gap in the navigation
    // mesh.
    put(stage, nature::hedge(Hedge.x / 0.7f), {}, 0.7f);

    const Object runner = lead(addPerson(stage, {AxisZ * 3.3f}, {5}, Stance::Run), {5.3f, 3.3f}, 3);
    makeAgent(addDog(stage, {-4, 0, -2}, Wood), 2.4f).add<finding>().target = runner;

    auto& pursuit = stage.add<followcar>();
    pursuit.truck =
        lead(buildVehicleProp(VehicleKind::Van, stage).setLocalPosition(AxisZ * 2.2f), {4.2f, 2.2f}, 1.6f);
    pursuit.car = makeAgent(buildVehicleProp(VehicleKind::Police, stage).setLocalPosition({3, 0, -2}), 1.5f);
    for (const Object vehicle : {pursuit.truck, pursuit.car}) vehicle.setLocalScale(Toy);
}

void buildMagicShow(const Booth& booth) {
    const Object stage = booth.stage;
    addVanishingAct(stage);
    addLivingStatue(stage, {-3.8f, 0, 2.2f});
    addHatTrick(stage, {0.9f, 0, -2.6f});
    // The plinth's 0.6 shrinks to 0.51 at this scale, enough to reach the floor from a height of
    // 0.5. The cars stand on its top, at the mount's origin.
    const Object plinth = addMount(stage, {3.7f, 0.5f, 0.6f}, 235, 0.85f);
    addPart(plinth, "Plinth", MeshBuilder().color(Navy).cylinder(AxisY * -0.6f, {}, 2.5f, 16).build());
    // The second car starts hidden, so that the two do not stand inside one another.
    plinth.add<carbody>().cars = {buildVehicleProp(VehicleKind::Hatchback, plinth),
                                  buildVehicleProp(VehicleKind::Supercar, plinth).hide()};
}

}  // namespace roadshow::yard
