#include "scenes/kit/buildings.h"
#include "scenes/kit/nature.h"
#include "scenes/kit/props.h"

#include "tests/support/world_test.h"

namespace roadshow {
namespace {

bool screened(const Model& model, Vec3 point) {
    return std::ranges::any_of(model.screens, [&](const Bounds& box) {
        return glm::all(glm::lessThanEqual(glm::abs(point - box.centre), box.size * 0.5f));
    });
}

// What a vehicle passes under hides it from the camera above; the way under it stays clear, so that the
// camera can come in after the vehicle.
using Models = WorldTest;

TEST_F(Models, AwningsAndCrownsHideWhatIsBehindThemButNotTheWayUnderThem) {
    struct Case {
        const char* what{};
        Model model;
        Vec3 screen{0}, under{0};
    };
    const float front = buildings::ShopSize.y / 2;
    const Case cases[] = {
        {"a shop's awning", buildings::shop(1), {0, 2.8f, front + 1}, {0, 1.2f, front + 1}},
        {"a shop's awning at its edge", buildings::shop(3), {5, 2.7f, front + 1.6f}, {5, 1.2f, front + 1.6f}},
        {"a stall's awning", props::marketStall(), {0, 2.8f, 1.5f}, {0, 1.2f, 2}},
        {"a broadleaf's crown", nature::tree(), {0, 4.5f, 0}, {2, 1.2f, 0}},
        {"a palm's crown", nature::palm(0), {0, 6.5f, 0}, {2, 1.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(screened(c.model, c.screen));
        EXPECT_FALSE(screened(c.model, c.under));
    }
    EXPECT_FALSE(screened(buildings::shop(1), {0, 8, front + 3})) << "nor the air in front of the wall";
}

}  // namespace
}  // namespace roadshow
