/*
 * Builds the parts that the errand levels share, from the player's controls and the mission wiring
 * to arches, signs and the traffic warning. The functions keep no state: a level builder passes in
 * its `Stage` or `Hud`, and they hang objects and components on it. Some results depend on order,
 * so a chain of arches is built from its end, and the first-level arrows belong before a level's
 * own targets. `SecondChance`, the one component defined here, follows the game's crash flag frame
 * by frame.
 */
#include "scenes/levels/errands/errand_parts.h"

#include "core/hud/arrows.h"
#include "core/hud/guidance.h"
#include "core/hud/texts.h"
#include "core/level/outcome_triggers.h"
#include "platform/vehicles/car.h"
#include "scenes/gameplay/objectives.h"
#include "scenes/kit/markers.h"
#include "scenes/kit/props.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::errands {

namespace {

/// Holds the rig while a crash has failed the level, and suspends the rule until a while after the continue.
class SecondChance final : public Component {
public:
    SecondChance(const Rig& rig, Component& rule, Object sign) : rig_(rig), rule_(rule), sign_(sign) {}

private:
    static constexpr float Grace = 6;

    void onFrame() override {
        // The exchange stores the new flag and yields the old one, so the rig is frozen or
        // released just on the frame in which the flag flips.
        if (std::exchange(crashed_, game().gameover) != game().gameover) rig_.setFrozen(crashed_);
        // Stays at 6 while the crash lasts and counts down after the continue. It starts at 0, so
        // a level begins with the rule in force.
        graceLeft_ = crashed_ ? Grace : graceLeft_ - time::frame();
        rule_->setEnabled(graceLeft_ <= 0);
        // The sign is left as it is through the crash and the grace, and goes back to frame 0 once
        // the rule is on again.
        if (graceLeft_ <= 0) sign_.get<Sprite>().frame = 0;
    }

    Rig rig_;
    Ref<Component> rule_;
    Object sign_;
    bool crashed_ = false;
    float graceLeft_ = 0;
};

/// A sound that outlasts whatever sets it off.
Object addChime(const Stage& stage, SoundRef sound) {
    return stage.root.addChild("Chime").add<AudioSource>(std::move(sound)).self();
}

}  // namespace

void giveControls(const Hud& hud, bool given) {
    for (const Object control : {hud.forward, hud.backward, hud.left, hud.right, hud.wheel})
        control.setLocalScale(given ? 1 : 0);
    hud.tools.setShown(given);
    hud.map.setShown(given);
    hud.steeringSwitch.setShown(given && game().i_CurrentLevel > 10);
    hud::runClock(given);
}

Object addFrame(const Spot& spot, Vec3 localPosition, Vec3 localEuler) {
    return alignFrame(Object::create("Frame"), spot, localPosition, localEuler);
}

Object addHandBackFrame(float ground) {
    // The mission's fixed height then comes out on the ground: for ground at 7, a local height of
    // `HandBackHeight` is 7 in the world.
    return Object::create("Frame").setPosition(AxisY * (ground - GameWin::HandBackHeight));
}

void addCheckpoints(const Stage& stage, Object parent, const std::vector<Spot>& spots, Object next) {
    constexpr float Radius = 5.5f;
    const Object chime = addChime(stage, sounds::ring());
    // Runs from the last spot to the first, because an arch needs its successor to exist. With
    // three spots, arch 3 leads to the caller's `next`, arch 2 to arch 3 and arch 1 to arch 2.
    for (std::size_t number = spots.size(); number > 0; --number) {
        const Object arch = addTrigger(parent, "Checkpoint", {}, spots[number - 1], {2 * Radius, 6, 2});
        markers::ring(arch, {}, Radius, palette::Yellow);
        markers::beacon(arch, AxisY * (Radius + 0.5f));
        markGoal(arch, formatted("Drive through checkpoint {} of {}", number, spots.size()));
        leadOn(arch, "Player", next, chime);
        next = arch;
    }
}

GameWin& addCheckpointMission(const Stage& stage, Object vehicle) {
    // Spares fill the lists to their full counts, so a level can then assign its own slots by
    // index, as the parcel run does with its stops. Those assignments must come after this call.
    auto& mission = vehicle.add<GameWin>();
    mission.fadeImg = stage.hud.fade;
    mission.controls = stage.drivingControls(
        {stage.hud.tools, stage.hud.steeringSwitch, stage.spare(), stage.spare(), stage.spare()});
    mission.stops = stage.spares(GameWin::StopCount);
    mission.anima = stage.spares(1);
    mission.chart = stage.spares(GameWin::SuccessorCount);
    mission.camers = stage.spares(GameWin::ViewCount);
    mission.map = stage.hud.map;
    mission.timer = addChime(stage, sounds::pickup());
    mission.man = mission.carcamer = mission.liftcontrol = stage.spare();
    return mission;
}

void resumeDriving(const Hud& hud) {
    game().i = platform::drivingControls().useSteeringWheel ? WheelControls : ButtonControls;
    giveControls(hud, true);
}

void typeBriefing(Stage& stage, const std::string& reminder) {
    stage.brief(reminder);
    stage.dialogs.briefing.add<BookReadingScript>().storywrite = stage.dialogs.objective;
}

void addFirstLevelArrows(const Stage& stage, const char* target, const Spot& spot, const char* name,
                         float turnsAt) {
    constexpr float Slide = 2.5f;
    stage.root.add<ArrowHandler>().arrow = stage.guide;
    auto& guide = stage.guide.get<GuideArrow>();
    guide.aimsItself = false;
    guide.pilot = stage.root.addChild(target);

    // The rail puts its local z of `turnsAt` on the spot. For 99, the arrow starts at 96.5 and has
    // 2.5 m to slide.
    const Object rail = addFrame(spot, AxisZ * turnsAt, Vec3{0}).setParentInPlace(stage.root);
    markers::groundArrow(rail, {AxisZ * (turnsAt - Slide)}).setName(name).add<move>();
}

MeshRef signArrow() {
    return cached([] {
        const MeshBuilder::Outline side{{0.8f, 0},       {0.1f, 0.55f},  {0.1f, 0.22f}, {-0.8f, 0.22f},
                                        {-0.8f, -0.22f}, {0.1f, -0.22f}, {0.1f, -0.55f}};
        return MeshBuilder().color(palette::Orange, 1).at({}, {0, 90, 0}).profile(side, 0.2f).build();
    });
}

void addSignpost(Object parent, Vec3 foot, Object place) {
    constexpr float Height = 3;
    addScenery(parent, MeshBuilder().color(palette::White).cylinder({}, AxisY * Height, 0.09f, 6).build(),
               {foot});
    // The pivot does the aiming and the arrow below it has the effect, so the two don't share a
    // transform. The mesh points along x, and -90 about y turns it to the pivot's z.
    const Object pivot = parent.addChild("Signpost", foot + AxisY * Height);
    pivot.setLocalScale(1.5f).add<ArrowLookAt>().point = place;
    addPart(pivot, "Arrow", signArrow())
        .setLocalEuler({0, -90, 0})
        .setLocalScale({0.85f, 1, 1})
        .add<ArrowEffect>();
}

Object warnOfTraffic(Stage& stage, const Rig& rig, Component& rule) {
    for (const auto& words : {stage.dialogs.objective, stage.dialogs.reminder})
        ui::label(words->self().parent(), "Mind the traffic: hitting a car fails the level.", {0, -0.32f},
                  {.size = 0.36f, .color = ui::Gold});
    stage.onFailure("You hit another car. Continue from here?", true);

    const Object plate =
        ui::plate(ui::anchored(stage.hud.readouts, ui::TopLeft), "TrafficWarning", {1.75f, -3.3f}, {3, 0.7f});
    ui::label(plate, "Don't hit cars", {0.3f, 0}, {.size = 0.32f});
    const Object sign = ui::icon(plate, ui::Icon::Car, {-1.05f, 0}, 0.55f, ui::Gold);
    sign.get<Sprite>().frames.set(gameover::CrashFrame, {"crash", ui::iconTexture(ui::Icon::Warning)});
    // A crash counts as well, so the plate stays up even if the clock has stopped.
    showWhile(stage.root, plate, [] { return game().b_IsTimeEnable || game().gameover; });
    stage.root.add<SecondChance>(rig, rule, sign);
    return sign;
}

}  // namespace roadshow::errands
