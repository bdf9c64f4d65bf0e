#include "scenes/levels/machines/arm_coach.h"

#include "core/hud/guidance.h"
#include "platform/tween/tween.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

using ui::Icon;

enum Move { SwingLeft, SwingRight, ReachIn, ReachOut, Lower, Raise, MoveCount, Arrived = MoveCount };

constexpr std::array<const char*, MoveCount> Advice{"Swing left",        "Swing right",    "Pull the arm in",
                                                    "Reach further out", "Lower the boom", "Raise the boom"};
constexpr float SwingLow = 1.5f;     ///< A swing that is longer than this is made with the tool raised.
constexpr float HoverHeight = 1.4f;  ///< The reach is set this far above the goal, as lowering changes it.

class Coach final : public Component {
public:
    ArmRig rig;
    std::array<Object, MoveCount> buttons;
    Object highlight;
    Object shadow, plumbLine;

private:
    void onAfterFrame() override {
        const Vec3 tool = rig.tool.position();
        shadow.setPosition(flat(tool));
        plumbLine.setLocalScale({1, tool.y, 1});

        const std::optional<ArmTask> task = rig.task();
        move_ = task ? nextMove(*task, tool - rig.base.position()) : Arrived;
        lastTool_ = tool - rig.base.position();
        const Object button = !task ? Object{} : move_ == Arrived ? task->button : buttons.at(move_);
        self().get<Hint>().text = !task ? "" : move_ == Arrived ? task->hint : Advice.at(move_);
        if (highlight.setShown(static_cast<bool>(button)).shown() && highlight.parent() != button)
            highlight.setParent(button);
    }

    /// How far the tool is to the right of the goal, and how far short of it, from the base.
    static Vec2 offGoal(Vec3 tool, Vec3 goal) {
        const float radius = glm::length(flat(goal));
        return {glm::radians(signedAngle(yawOf(goal) - yawOf(tool))) * radius,
                radius - glm::length(flat(tool))};
    }

    Move nextMove(const ArmTask& task, Vec3 tool) const {
        const Vec3 goal = task.at - rig.base.position();
        const Vec2 off = offGoal(tool, goal), before = offGoal(lastTool_, goal);
        const float aside = off.x, beyond = off.y;
        // A move that has begun is advised a little longer, so that the advice does not flicker; but while
        // the tool closes in, it is called off as soon as the tool is near enough, since a hand lets go late.
        const auto done = [&](int axis, Move first, Move last) {
            const bool going = move_ >= first && move_ <= last;
            const bool closing = std::abs(off[axis]) < std::abs(before[axis]) - 1e-4f;
            return std::abs(off[axis]) <= (going && !closing ? task.within / 2 : task.within);
        };
        const float spare = move_ == Raise ? 0.2f : 0;

        if (tool.y < task.low + spare) return Raise;
        if (std::abs(aside) > SwingLow && tool.y < rig.travelHeight + spare) return Raise;
        if (!done(0, SwingLeft, SwingRight)) return aside < 0 ? SwingLeft : SwingRight;
        if (tool.y > task.high + HoverHeight + (move_ == Lower ? 0 : 0.6f)) return Lower;
        if (!done(1, ReachIn, ReachOut)) return beyond < 0 ? ReachIn : ReachOut;
        return tool.y > task.high ? Lower : Arrived;
    }

    Vec3 lastTool_{0};  ///< From the base, a frame ago.
    Move move_ = Arrived;
};

/// Takes back any frame's movement that would put the arm into something solid. Rising is always
/// allowed, so that there is a way out of every corner.
class Buffer final : public Component {
public:
    ArmRig rig;

private:
    void onAfterFrame() override {
        const float height = rig.tool.position().y;
        if (lastClear_.empty() || height > lastHeight_ + 0.001f || !rig.obstructed()) {
            lastHeight_ = height;
            lastClear_ = pose();
            return;
        }
        // An arm that stands still where it is stuck is left alone, or the move that would free it, which
        // begins a moment after its press, could never begin.
        if (pose() == lastClear_) return;
        for (std::size_t index = 0; index < lastClear_.size(); ++index)
            tween::stop(rig.joints[index].setLocalEuler(lastClear_[index]));
        self().get<AudioSource>().play();
    }

    std::vector<Vec3> pose() const {
        std::vector<Vec3> angles;
        for (const Object joint : rig.joints) angles.push_back(joint.localEuler());
        return angles;
    }

    std::vector<Vec3> lastClear_;
    float lastHeight_ = 0;
};

Object addHighlight(Object panel) {
    const Object ring = ui::group(panel, "NextMove").hide().setLocalPosition({0, 0, 0.01f});
    ui::panel(ring, "Glow", Vec2{0}, Vec2{1.7f}, {.color = ui::Gold, .corner = 0.85f, .raised = false})
        .setLocalPosition(Vec3{0});
    tween::scale(ring,
                 {.x = 1.1f, .y = 1.1f, .time = 0.45f, .ease = Ease::InOutSine, .loop = Loop::BackAndForth});
    return ring;
}

Object addUnlit(Object parent, const MeshBuilder& mesh) {
    const Object part = addPart(parent, "Plumb", mesh.build(), Vec3{0}, materials::halo());
    part.get<MeshRenderer>().castsShadow = false;
    return part;
}

}  // namespace

void addArmControls(Object owner, Object panel, const ArmRig& rig) {
    const Object left = ui::anchored(panel, ui::BottomLeft), right = ui::anchored(panel, ui::BottomRight);
    const auto& [swing, reach, boom] = rig.messages;
    const Lever levers[] = {{.caption = "SWING",
                             .first = {"SwingLeft", Icon::RotateLeft, swing.less, {Key::Left, Key::A}},
                             .second = {"SwingRight", Icon::RotateRight, swing.more, {Key::Right, Key::D}},
                             .release = swing.release,
                             .color = ui::Blue},
                            {.caption = "REACH",
                             .first = {"ReachIn", Icon::Minus, reach.less, {Key::S}},
                             .second = {"ReachOut", Icon::Plus, reach.more, {Key::W}},
                             .release = reach.release,
                             .color = ui::Blue},
                            {.caption = "BOOM",
                             .first = {"BoomDown", Icon::Down, boom.less, {Key::Down}},
                             .second = {"BoomUp", Icon::Up, boom.more, {Key::Up}},
                             .release = boom.release,
                             .color = ui::Blue}};
    addLever(left, {1.95f, 1.15f}, rig.base, levers[0]);
    addLever(left, {1.95f, 3.3f}, rig.base, levers[1]);
    addLever(right, {-1.95f, 1.15f}, rig.base, levers[2]);
    ui::title(ui::touchPad(left, "ViewPad", {1.15f, 5.5f}, 0.7f, "Horizontl", "Verticl"), "VIEW", {0, 1},
              0.36f);

    const Object coaching = addHint(owner.addChild("Coach"), "");
    auto& buffer = coaching.add<Buffer>();
    buffer.rig = rig;
    coaching.add<AudioSource>(sounds::bump());

    auto& coach = coaching.add<Coach>();
    coach.rig = rig;
    for (int move = 0; move < MoveCount; ++move) {
        const Lever& lever = levers[move / 2];
        coach.buttons.at(move) = panel.findDescendant((move % 2 ? lever.second : lever.first).name);
    }
    coach.highlight = addHighlight(panel);
    const Color beam = palette::SkyBlue;
    coach.shadow = addUnlit(coaching, MeshBuilder().color(beam).disc(AxisY * 0.12f, AxisY, 0.7f, 16, 0.5f));
    coach.plumbLine =
        addUnlit(coach.shadow, MeshBuilder().color(beam.withAlpha(0.6f)).cylinder(Vec3{0}, AxisY, 0.04f, 4));
}

}  // namespace roadshow
