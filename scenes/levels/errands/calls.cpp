/*
 * Stages the stops at which porters load or unload a vehicle. addLoadingScene puts the porters
 * beside the bay and makes a hidden scene whose single clip starts when it is shown. callAt waits
 * for the player to enter the bay, freezes the rig, shows that scene for its length and then opens
 * the next goal. The clip works out each porter's pose from the time alone, and the goods' own
 * visibility records whether they have changed hands.
 */
#include "scenes/levels/errands/calls.h"

#include "platform/animation/clips.h"
#include "scenes/kit/markers.h"
#include "scenes/levels/errands/errand_parts.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::errands {

namespace {

constexpr float Waiting = 4.1f, AtTheBed = 1.5f;  ///< To the right of the bay's middle.
constexpr float Stagger = 0.35f, Walk = 1.3f, Reach = 0.25f;
// Long enough for three porters: the last sets out at 0.7, is home 2.85 later at 3.55 and has
// turned round by 3.8. A fourth would still be turning until 4.15.
constexpr float SceneLength = 3.9f;
constexpr std::size_t Armful = 2;

/// Walks to the vehicle and back, with an armful one way.
struct Porter {
    Object person;
    Object armful;
    Objects goods;
    Spot home;
    bool unloads;

    /// Returns whether the goods changed hands just now.
    bool pose(float time) const {
        const float out = clamp01(time / Walk), back = clamp01((time - Walk - Reach) / Walk);
        // A loading porter carries until the handover at 1.425, an unloading one from then until
        // home.
        const bool handedOver = time > Walk + Reach / 2, carrying = handedOver == unloads && back < 1;
        const float turned = clamp01((time - Walk) / Reach) - clamp01((time - 2 * Walk - Reach) / Reach);
        person.place(beside(home, AxisZ * (out - back) * (Waiting - AtTheBed), 180 * turned));
        person.get<Clips>().play(back == 1 ? "cheer" : carrying ? "carry" : time > 0 ? "walk" : "idle");
        armful.setShown(carrying);
        // Compared before the goods are updated, so only the pose that makes the change reports
        // it. The goods must start hidden for loading and shown for unloading, or the first pose
        // would report a change too.
        const bool aboard = handedOver != unloads, changed = goods[0].shown() != aboard;
        for (const Object item : goods) item.setShown(aboard);
        return changed;
    }
};

Porter addPorter(Object parent, const Loading& loading, std::size_t number) {
    // The one furthest from the camera sets out first, or they would hide each other.
    const float apart = std::copysign(0.95f, -loading.camera.z);
    const float along = (static_cast<float>(loading.goods.size() / Armful - 1) / 2 - number) * apart;
    const Spot home = beside(loading.bay, {Waiting, loading.kerb, along - loading.bedBehind}, -90);
    const int look = static_cast<int>(number + std::abs(home.position.x));
    const Object person = addPerson(parent, {}, {look, loading.outfit}, Stance::Wave).place(home);
    const Object armful = person.addChild("Armful", {0, 0.95f, 0.52f}).hide();
    const MeshRef mesh = loading.goods[0].get<MeshRenderer>().mesh;
    addPart(armful, "Goods", mesh);
    for (const float height : {0.0f, 0.42f}) addScenery(parent, mesh, beside(home, {0, height, -0.95f}));
    // Porter 0 takes goods 0 and 1, porter 1 takes 2 and 3, and so on.
    const auto first = loading.goods.begin() + number * Armful;
    return {person, armful, Objects(first, first + Armful), home, loading.unloads};
}

}  // namespace

Object addBay(Object parent, std::string name, std::string tag, const Spot& spot, std::string hint) {
    const Object bay = addTrigger(parent, std::move(name), std::move(tag), spot, {4.6f, 3, 5}).hide();
    markers::bay(bay, {}, {4.2f, 8});
    markers::beacon(bay, AxisY * 5.5f);
    return markGoal(bay, std::move(hint));
}

Object addLoadingScene(const Stage& stage, const Rig& rig, const Loading& loading) {
    const Object scene = stage.root.addChild("Loading").place(loading.bay).hide();
    addHint(scene, loading.caption);
    const Vec3 bed = AxisZ * -loading.bedBehind;
    addShot(scene, bed + loading.camera, bed + Vec3{1, 1, 1.2f}, 46);
    scene.add<AudioSource>(sounds::pickup()).ignoresListener = true;

    std::vector<Porter> porters;
    for (std::size_t number = 0; number < loading.goods.size() / Armful; ++number)
        porters.push_back(addPorter(stage.place, loading, number));
    auto& clips = scene.add<Clips>();
    clips.playsWhenShown = true;
    clips.clips.push_back({"load", SceneLength, false, [=, bay = loading.bay](float time) {
                               rig.park(bay);
                               for (const Porter& porter : porters) {
                                   if (porter.pose(time)) scene.get<AudioSource>().play();
                                   // Each further porter sees a clock 0.35 behind the last; while
                                   // it is negative, the porter stands at home.
                                   time -= Stagger;
                               }
                           }});
    return scene;
}

Routine callAt(Call call) {
    // The reference stays good across the waits because call is a by-value parameter, kept in the
    // coroutine's frame.
    const auto hold = [&call](bool held) {
        call.rig.setFrozen(held);
        giveControls(call.hud, !held);
    };
    co_await touched(call.bay, "Player");
    call.bay.hide();
    hold(true);
    // Even a wait of no time would put the scene off to the next frame.
    if (call.delay > 0) co_await seconds(call.delay);
    call.scene.show();
    co_await seconds(SceneLength + 0.3f);
    call.scene.hide();
    call.next.show();
    hold(false);
}

}  // namespace roadshow::errands
