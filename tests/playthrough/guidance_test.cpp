// Whether a player can find the next goal from the screen: the guide arrow and the goals themselves must stay
// clear of the HUD's panels and buttons.
#include "core/hud/guidance.h"
#include "core/level/outcome.h"
#include "platform/input/touch_area.h"
#include "platform/render/camera.h"
#include "platform/ui/sprite.h"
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

class Guidance : public testing::TestWithParam<LevelEntry> {
protected:
    /// Plays the level, and looks now and then at what the HUD covers.
    std::vector<std::string> play() {
        constexpr int LookEvery = 10;
        constexpr float NearGoal = 12, FarGoal = 60;
        Driver driver;
        driver.openLevel(GetParam().mode, GetParam().level);
        driver.begin();
        int frame = 0;
        std::map<std::string, std::string> seen;
        driver.afterFrame = [&] {
            if (++frame % LookEvery || !driver.hasControl() || !game().b_IsTimeEnable) return;
            const std::string when = formatted("at {:.0f} s", time::now());
            if (const auto arrow = arrowOnScreen())
                for (const auto& [name, panel] : hudPanels(true))
                    if (arrow->meets(panel)) seen.try_emplace("the arrow behind " + name, when);
            const Object goal = driver.goal();
            if (!goal || !goal.active()) return;
            const float distance = goal.distanceTo(driver.vehicle());
            const auto point = Camera::main().worldToScreen(goal.position());
            if (distance < NearGoal || distance > FarGoal || !point) return;
            for (const auto& [name, panel] : hudPanels(false))
                if (panel.holds(*point)) seen.try_emplace(goal.name() + " under " + name, when);
        };
        EXPECT_STREQ(nameOf(driver.play(plans::forLevel(GetParam().mode, GetParam().level))), "won");
        std::vector<std::string> found;
        for (const auto& [what, when] : seen) found.push_back(what + " " + when);
        return found;
    }
};

TEST_P(Guidance, NeitherTheArrowNorTheGoalIsHiddenByTheHud) {
    EXPECT_EQ(play(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(All, Guidance, testing::ValuesIn(allLevels()), levelName);

}  // namespace
}  // namespace roadshow
