#include "core/hud/guidance.h"

#include "core/hud/street_map.h"
#include "core/state/game_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/minimap.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"

namespace roadshow {

namespace {

constexpr float DialTilt = 50;
constexpr float ArrivedWithin = 4;
constexpr Vec2 PlateMargin{0.6f, 0.16f};
/// How far along the way the arrow looks: it turns for a corner that is nearer.
constexpr float Lead = 20;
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
    if (label->text == Hint::current()) return;
    label->text = Hint::current();
    const Vec2 words = label->extent();
    plate.setShown(!label->text.empty()).setLocalPosition({0, -words.y / 2, plate.localPosition().z});
    plate.get<Sprite>().size = words + PlateMargin;
}

Vec3 GuideArrow::ahead(Vec3 from, Vec3 goal) {
    return StreetMap::along(from, StreetMap::way(from, goal), Lead);
}

void GuideArrow::onAfterFrame() {
    const Object goal = vehicle && vehicle.active() ? Goal::nearest(vehicle.position()) : Object{};
    const std::vector<Vec3> way =
        goal ? StreetMap::way(vehicle.position(), goal.position()) : std::vector<Vec3>{};
    const Vec3 aim = way.empty() ? Vec3{0} : StreetMap::along(vehicle.position(), way, Lead);
    if (pilot && goal) pilot.setPosition(aim);
    drawWay(way);

    // The boat of a ship level is driven after the win.
    const bool won = game().gamewin && game().cars == 0;
    const bool underWay = goal && goal.distanceTo(vehicle) > ArrivedWithin;
    model.setShown(underWay && game().b_IsTimeEnable && !won && !game().gameover);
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
