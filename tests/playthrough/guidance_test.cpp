// Whether a player can find the next goal from the screen: the goals, the pickups and the guide arrow stay
// clear of the HUD's panels and buttons at a narrow and a wide screen, the arrow leads along open ways, and a
// goal that buildings hide is marked by a beacon that rises over them.
#include "core/hud/guidance.h"
#include "combat/pickups.h"
#include "core/level/outcome.h"
#include "missions/coins.h"
#include "platform/input/touch_area.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"
#include "platform/window/screen.h"
#include "tests/playthrough/entries.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/referee.h"

namespace roadshow {
namespace {

/// On the screen, in pixels.
struct Box {
    Vec2 low{std::numeric_limits<float>::infinity()}, high{-std::numeric_limits<float>::infinity()};

    void take(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool meets(const Box& other) const {
        return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
    }
    bool holds(Vec2 point) const {
        return glm::all(glm::lessThan(low, point)) && glm::all(glm::lessThan(point, high));
    }
};

/// How the cameras show a box in an object's space.
Box onScreen(const Camera& camera, Object object, Vec3 centre, Vec3 size) {
    Box box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1};
        if (const auto point = camera.worldToScreen(object.toWorld(centre + (share - 0.5f) * size)))
            box.take(*point);
    }
    return box;
}

const Camera& overlayCamera() {
    return find("Overlay camera").get<Camera>();
}

/// The panels that words and numbers are read from, and the buttons that a thumb covers. A level's own
/// buttons count for the arrow but not for the goals, whose bays lie where some machines' levers must be.
std::vector<std::pair<std::string, Box>> hudPanels(bool levelButtons) {
    std::vector<std::pair<std::string, Box>> panels;
    for (const char* name : {"TimerBg", "HintPlate"}) {
        const Object plate = find(name);
        if (!plate) continue;
        const auto& sprite = plate.get<Sprite>();
        const Vec2 middle = (Vec2{0.5f} - sprite.pivot) * sprite.size;
        panels.emplace_back(name, onScreen(overlayCamera(), plate, {middle, 0}, {sprite.size, 0}));
    }
    const Object levels = levelController().controls[GameController::LevelButtons];
    for (const Object button : reachableButtons()) {
        if (!levelButtons && button.isWithin(levels)) continue;
        const auto& area = button.get<TouchArea>();
        panels.emplace_back(button.name(), onScreen(overlayCamera(), button, area.centre, area.size));
    }
    return panels;
}

/// The guide arrow's model, as the main camera shows it.
std::optional<Box> arrowOnScreen() {
    const Object guide = find("1");
    if (!guide || !guide.get<GuideArrow>().model.active()) return std::nullopt;
    const Object model = guide.get<GuideArrow>().model;
    return onScreen(Camera::main(), model, {0, 0, 0.05f}, {1.35f, 0.25f, 1.8f});
}

/// What the player drives to: the goals, and the coins and supplies that lie about.
Objects thingsToReach() {
    Objects things;
    for (const Goal* goal : findAll<Goal>())
        if (goal->self().active()) things.push_back(goal->self());
    for (const Coin* coin : findAll<Coin>())
        if (coin->self().active()) things.push_back(coin->self());
    for (const weaponcollect* collector : findAll<weaponcollect>())
        for (const Objects* kind : {&collector->missile, &collector->fire, &collector->health})
            for (const Object pickup : *kind)
                if (pickup && pickup.active()) things.push_back(pickup);
    return things;
}

/// How much of a thing, as the box of its trigger shows it, a panel covers: a big ring that frames the hint
/// line is still seen.
float coveredShare(Object thing, const Box& panel) {
    Vec3 centre{0}, size{1};
    if (const auto* box = thing.tryGet<BoxCollider>()) centre = box->centre, size = box->size;
    if (const auto* ball = thing.tryGet<SphereCollider>())
        centre = ball->centre, size = Vec3{2 * ball->radius};
    const Box seen = onScreen(Camera::main(), thing, centre, size);
    const Vec2 overlap = glm::max(glm::min(seen.high, panel.high) - glm::max(seen.low, panel.low), Vec2{0});
    const Vec2 whole = glm::max(seen.high - seen.low, Vec2{1});
    return overlap.x * overlap.y / (whole.x * whole.y);
}

/// Whether the camera sees the point, past the vehicle and anything that moves.
bool inSight(Vec3 point, Object vehicle) {
    const Vec3 eye = Camera::main().self().position();
    return !castRay({eye, unit(point - eye)}, glm::distance(eye, point) - 1.5f,
                    {.ignoring = vehicle, .movables = false});
}

/// A beacon stands on the goal: the guide's, or the goal's own.
bool beaconOn(Object goal) {
    const Object own = goal.name() == "Beacon" ? goal : goal.findDescendant("Beacon");
    return (own && own.active()) || find("GoalBeacon").findChild("Beacon").active();
}

struct Size {
    int width, height;
};

class Guidance : public testing::TestWithParam<std::tuple<LevelEntry, Size>> {
protected:
    static constexpr int LookEvery = 10;
    static constexpr float NearThing = 12, FarThing = 60;

    /// Plays the level, and looks now and then at what the screen shows.
    std::vector<std::string> play() {
        const auto& [entry, size] = GetParam();
        Driver driver;
        screen().width = size.width;
        screen().height = size.height;
        driver.openLevel(entry.mode, entry.level);
        driver.begin();
        int frame = 0;
        driver.afterFrame = [&] {
            if (++frame % LookEvery || !driver.hasControl() || !game().b_IsTimeEnable) return;
            when_ = formatted("at {:.0f} s", time::now());
            lookAtTheHud(driver.vehicle());
            lookForTheGoal(driver.goal(), driver.vehicle());
        };
        EXPECT_STREQ(nameOf(driver.play(plans::forLevel(entry.mode, entry.level))), "won");
        // A glance across a corner, as the vehicle swings round, is no fault; leading into walls is.
        constexpr float Glances = 0.05f;
        if (static_cast<float>(intoWalls_) > Glances * static_cast<float>(std::max(pointings_, 1)))
            note(formatted("the arrow into walls {} times of {}, as", intoWalls_, pointings_));
        std::vector<std::string> found;
        for (const auto& [what, when] : seen_) found.push_back(what + " " + when);
        return found;
    }

private:
    void note(const std::string& what) { seen_.try_emplace(what, when_); }

    /// Neither the arrow nor what there is to reach lies behind the HUD.
    void lookAtTheHud(Object vehicle) {
        if (const auto arrow = arrowOnScreen())
            for (const auto& [name, panel] : hudPanels(true))
                if (arrow->meets(panel)) note("the arrow behind " + name);
        constexpr float Hidden = 0.75f;
        for (const Object thing : thingsToReach()) {
            const float distance = thing.distanceTo(vehicle);
            if (distance < NearThing || distance > FarThing ||
                !Camera::main().worldToScreen(thing.position()))
                continue;
            for (const auto& [name, panel] : hudPanels(false))
                if (coveredShare(thing, panel) > Hidden) note(thing.name() + " under " + name);
        }
    }

    /// A goal ahead that buildings hide has a beacon, and the arrow heads for open ground.
    void lookForTheGoal(Object goal, Object vehicle) {
        if (!goal || goal.distanceTo(vehicle) < NearThing) return;
        const auto point = Camera::main().worldToScreen(goal.position());
        const bool ahead = point && point->x > 0 && point->x < static_cast<float>(screen().width);
        if (ahead && !inSight(goal.position(), vehicle) && !beaconOn(goal))
            note(goal.name() + " hidden, no beacon");

        const Vec3 way =
            flat(GuideArrow::ahead(vehicle.position(), goal.position(), vehicle) - vehicle.position());
        if (glm::length(way) < 2) return;
        ++pointings_;
        constexpr float Looks = 15, AtTheGoal = 6, OverTheKerbs = 1.8f;
        const platform::RayFilter walls{
            .layers = maskOf(Layer::World), .ignoring = vehicle, .movables = false};
        const auto hit = castRay({vehicle.position() + AxisY * OverTheKerbs, unit(way)},
                                 std::min(glm::length(way), Looks), walls);
        if (hit && glm::distance(hit->point, goal.position()) > AtTheGoal) ++intoWalls_;
    }

    std::string when_;
    std::map<std::string, std::string> seen_;  ///< What was wrong, and when it was first seen.
    int pointings_ = 0, intoWalls_ = 0;
};

TEST_P(Guidance, LeadsToGoalsThatTheHudLeavesInSight) {
    EXPECT_EQ(play(), std::vector<std::string>{});
}

std::string sizedName(const testing::TestParamInfo<std::tuple<LevelEntry, Size>>& info) {
    const auto& [entry, size] = info.param;
    return formatted("Mode{}Level{}At{}x{}", entry.mode, entry.level, size.width, size.height);
}

INSTANTIATE_TEST_SUITE_P(All, Guidance,
                         testing::Combine(testing::ValuesIn(allLevels()),
                                          testing::Values(Size{1280, 720}, Size{1680, 720})),
                         sizedName);

}  // namespace
}  // namespace roadshow
