#include "scenes/kit/props.h"
#include "platform/physics/collider.h"
#include "scenes/kit/nature.h"
#include "tests/support/world_test.h"

namespace roadshow {
namespace {

struct Prop {
    const char* name;
    Model (*model)();

    friend void PrintTo(const Prop& prop, std::ostream* out) { *out << prop.name; }
};

/// Props that a vehicle may run into, with a thin pole or a part that stands out.
const Prop ThinProps[] = {
    {"lamp", props::lamp},
    {"floodlight", props::floodlight},
    {"traffic light", props::trafficLight},
    {"stop sign", [] { return props::sign(props::Sign::Stop); }},
    {"bend sign", [] { return props::sign(props::Sign::BendLeft); }},
    {"billboard", [] { return props::billboard("FRUIT FARM"); }},
    {"parasol", [] { return props::parasol(); }},
    {"tree", [] { return nature::tree(2); }},
    {"pine", [] { return nature::pine(3); }},
    {"palm", [] { return nature::palm(4); }},
    {"cactus", [] { return nature::cactus(4); }},
};

constexpr float Tolerance = 0.15f;   ///< Metres, any way.
constexpr float Spacing = 0.04f;     ///< Between lines side by side.
constexpr std::size_t Reaching = 3;  ///< The lines on either side that are within the tolerance.

using Reach = std::optional<float>;

/// How far along a level line a vehicle's body goes before it meets something: the least over the heights
/// of a body from its bumper to its bonnet.
Reach reach(Vec3 from, Vec3 way) {
    Reach nearest;
    for (float height = 0.2f; height < 1.15f; height += 0.03f)
        if (const auto hit = castRay({from + AxisY * height, way}, 10))
            nearest = std::min(nearest.value_or(hit->distance), hit->distance);
    return nearest;
}

/// Whether what one of a row of side-by-side lines meets agrees with another row: a line that meets nothing
/// has a line of the other near it that meets nothing too; a line that meets something has one near it that
/// meets something as far ahead, or, near an edge, where a front turns away and the distance ahead grows
/// fast, that meets anything at all.
bool agrees(const std::vector<Reach>& row, const std::vector<Reach>& other, std::size_t i) {
    const std::size_t first = i - std::min(i, Reaching), last = std::min(i + Reaching, row.size() - 1);
    bool edge = false, met = false;
    for (std::size_t j = first; j <= last; ++j) {
        edge = edge || !row[j] || !other[j];
        met = met || other[j];
        if (row[i].has_value() == other[j].has_value() &&
            (!row[i] || std::abs(*row[i] - *other[j]) < Tolerance))
            return true;
    }
    return row[i] && edge && met;
}

class ThinProp : public WorldTest, public testing::WithParamInterface<Prop> {};

// A thin prop that is solid where nothing is drawn is an invisible snag, and one that is drawn where it is
// not solid is driven through in plain sight. Its colliders are compared with its drawn triangles, made solid
// elsewhere, along level lines from every side.
TEST_P(ThinProp, IsSolidJustWhereItIsDrawn) {
    constexpr Vec3 Apart{50, 0, 0};
    const Model model = GetParam().model();
    put(Object::create("Street"), model);
    Object::create("Drawn").setPosition(Apart).add<platform::MeshCollider>(model.mesh);
    frames();

    int wrong = 0, solid = 0;
    for (float bearing = 0; bearing < 360; bearing += 15) {
        const Vec3 way = heading(bearing), across = heading(bearing + 90);
        std::vector<Reach> colliders, drawn;
        for (float offset = -3; offset <= 3; offset += Spacing) {
            const Vec3 from = across * offset - way * 5.0f;
            colliders.push_back(reach(from, way));
            drawn.push_back(reach(from + Apart, way));
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            solid += colliders[i].has_value();
            if (agrees(colliders, drawn, i) && agrees(drawn, colliders, i)) continue;
            if (++wrong <= 3)
                ADD_FAILURE() << "from " << bearing << " degrees, " << (i * Spacing - 3)
                              << " m to the side: solid " << colliders[i].value_or(-1) << " m ahead, drawn "
                              << drawn[i].value_or(-1) << " m";
        }
    }
    EXPECT_GT(solid, 0) << "passed through";
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Kit, ThinProp, testing::ValuesIn(ThinProps), [](const auto& prop) {
    std::string name = prop.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace roadshow
