#include "core/hud/guidance.h"

#include "core/hud/street_map.h"
#include "core/state/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/minimap.h"
#include "platform/ui/overlay.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"

namespace roadshow {

using platform::aboutAxis;

namespace {

constexpr float DialTilt = 50;
constexpr float ArrivedWithin = 4;
constexpr Vec2 PlateMargin{0.6f, 0.16f};
/// How far along the way the arrow looks, at most, and in what steps it looks nearer where the straight line
/// to that point would cross what stands inside a bend. It looks at the height of a wall, over the kerbs.
constexpr float Lead = 20;
constexpr float LeadStep = 2;
constexpr float SightHeight = 1;
/// A goal this near is pointed at straight where both sides of the vehicle see it, so that a lamp post or a
/// sign in the line does not turn the arrow away from a goal in plain sight; nor do the posts of its own
/// arch, or whatever else stands this near it.
constexpr float SightSpread = 0.5f;
constexpr float AroundTheGoal = 2.5f;
/// The share of the screen's height at its top that the clock and the hint line take, and how far the arrow
/// reaches above its middle.
constexpr float TopBand = 0.2f;
constexpr float ArrowReach = 0.7f;

/// The running components of a kind, oldest first.
template <class T>
std::vector<const T*>& runningOnes() {
    return service<std::vector<const T*>>();
}

}  // namespace

void Goal::onEnable() {
    runningOnes<Goal>().push_back(this);
}
void Goal::onDisable() {
    std::erase(runningOnes<Goal>(), this);
}

Object Goal::nearest(Vec3 from) {
    const auto& goals = runningOnes<Goal>();
    const auto found = std::ranges::min_element(
        goals, {}, [&](const Goal* goal) { return glm::distance(from, goal->self().position()); });
    return found == goals.end() ? Object{} : (*found)->self();
}

void Hint::onEnable() {
    runningOnes<Hint>().push_back(this);
}
void Hint::onDisable() {
    std::erase(runningOnes<Hint>(), this);
}

std::string_view Hint::current() {
    const auto& hints = runningOnes<Hint>();
    return hints.empty() ? std::string_view{} : hints.back()->text;
}

void HintLine::onAfterFrame() {
    const Vec2 free = room();
    if (label->text == Hint::current() && free == fittedTo_) return;
    label->text = Hint::current();
    fittedTo_ = free;
    wrapEvenly(std::min(widest, free.y - free.x - PlateMargin.x));
    const Vec2 words = label->extent();
    // As near the middle as the room allows.
    const float half = (words.x + PlateMargin.x) / 2;
    const float x = std::clamp(0.0f, free.x + half, std::max(free.x + half, free.y - half));
    label->self().setLocalPosition({x, 0, label->self().localPosition().z});
    plate.setShown(!label->text.empty()).setLocalPosition({x, -words.y / 2, plate.localPosition().z});
    plate.get<Sprite>().size = words + PlateMargin;
}

void HintLine::wrapEvenly(float longest) {
    label->wrapWidth = 0;
    const Vec2 oneLine = label->extent();
    label->wrapWidth = longest;
    if (oneLine.x <= longest) return;
    // Lines of about one length read better than full ones over a last word or two.
    const float lines = std::round(label->extent().y / oneLine.y);
    constexpr float Step = 1.05f;
    for (float tried = oneLine.x / lines; tried < longest; tried *= Step) {
        label->wrapWidth = tried;
        if (std::round(label->extent().y / oneLine.y) <= lines) return;
    }
    label->wrapWidth = longest;
}

Vec2 HintLine::room() const {
    constexpr float Gap = 0.15f;
    const float middle = self().position().x;
    Vec2 free{-overlay::halfWidth() + Gap, overlay::halfWidth() - Gap};
    for (const auto& [object, halfWidth] : beside) {
        const float reach = halfWidth * object.worldScale().x;
        if (!object.active() || reach < Gap) continue;
        const float x = object.position().x - middle;
        if (x < 0)
            free.x = std::max(free.x, x + reach + Gap);
        else
            free.y = std::min(free.y, x - reach - Gap);
    }
    return free;
}

Vec3 GuideArrow::ahead(Vec3 from, Vec3 goal, Object vehicle) {
    return headFor(from, StreetMap::way(from, goal), vehicle);
}

Vec3 GuideArrow::headFor(Vec3 from, const std::vector<Vec3>& way, Object vehicle) {
    if (way.size() < 2) return way.empty() ? from : way.back();
    const platform::RayFilter walls{.layers = maskOf(Layer::World), .ignoring = vehicle, .movables = false};
    const auto blocked = [&](Vec3 to, Vec3 side, float spare) {
        const Vec3 leg = flat(to - from);
        const float length = glm::length(leg) - spare;
        return length > 0 &&
               castRay({from + side + AxisY * SightHeight, unit(leg)}, length, walls).has_value();
    };
    const Vec3 goal = way.back(), across = glm::cross(unit(flat(goal - from)), AxisY) * SightSpread;
    // What stands both on the line and beside it is wider than a post.
    const auto walledOff = [&] {
        return blocked(goal, Vec3{0}, AroundTheGoal) &&
               (blocked(goal, across, AroundTheGoal) || blocked(goal, -across, AroundTheGoal));
    };
    if (glm::distance(flat(from), flat(goal)) < Lead && !walledOff()) return goal;
    for (float distance = Lead; distance > LeadStep; distance -= LeadStep) {
        const Vec3 point = StreetMap::along(from, way, distance);
        if (!blocked(point, Vec3{0}, 0)) return point;
    }
    return way.front();
}

void GuideArrow::onAfterFrame() {
    const Object goal = vehicle && vehicle.active() ? Goal::nearest(vehicle.position()) : Object{};
    const std::vector<Vec3> way =
        goal ? StreetMap::way(vehicle.position(), goal.position()) : std::vector<Vec3>{};
    const Vec3 aim = headFor(vehicle.position(), way, vehicle);
    if (pilot && goal) pilot.setPosition(aim);
    drawWay(way);

    // The boat of a ship level is driven after the win.
    const bool won = game().gamewin && game().cars == 0;
    const bool underWay = goal && goal.distanceTo(vehicle) > ArrivedWithin;
    model.setShown(underWay && game().b_IsTimeEnable && !won && !game().gameover);
    standBeacon(model.shown() ? goal : Object{});
    if (!model.shown()) return;
    const float yaw = yawOf(aimsItself ? aim - vehicle.position() : self().forward());
    // It turns on a dial that is tipped toward the camera; level, it would be seen edge on.
    const Quat tipped = aboutAxis(Camera::main().self().right(), -DialTilt);
    // What it sinks by it also moves ahead, so that the vehicle does not hide it instead.
    const float sunk = height - clearHeight();
    const Vec3 ahead = unit(flat(Camera::main().self().forward()));
    self()
        .setPosition(vehicle.position() + AxisY * (height - sunk) + ahead * (2 * sunk))
        .setRotation(tipped * aboutAxis(AxisY, yaw));
}

void GuideArrow::onDisable() {
    standBeacon({});
}

void GuideArrow::standBeacon(Object goal) const {
    if (!beacon) return;
    // A goal may carry a beacon of its own colour, or be one.
    const bool hasOwn = goal && (goal.name() == beacon.name() || goal.findDescendant(beacon.name()));
    beacon.setShown(goal && !hasOwn);
    if (beacon.shown()) beacon.setPosition(goal.position());
}

float GuideArrow::clearHeight() const {
    constexpr int Steps = 8;
    const Camera& camera = Camera::main();
    const float below = static_cast<float>(screen().height) * (1 - TopBand);
    for (int step = 0; step < Steps; ++step) {
        const float tried = height * static_cast<float>(Steps - step) / Steps;
        const Vec3 ahead = unit(flat(camera.self().forward())) * (2 * (height - tried));
        const auto top = camera.worldToScreen(vehicle.position() + ahead + AxisY * (tried + ArrowReach));
        if (!top || top->y < below) return tried;
    }
    return height / Steps;
}

void GuideArrow::drawWay(const std::vector<Vec3>& way) const {
    if (!map) return;
    auto& minimap = map.get<Minimap>();
    minimap.route.clear();
    // A straight way is plain enough from the arrow and the goal's mark.
    if (way.size() < 2) return;
    minimap.route.push_back(vehicle.position());
    std::ranges::copy(way, std::back_inserter(minimap.route));
}

}  // namespace roadshow
