#include "scenes/gameplay/wrong_way.h"

#include "core/hud/guidance.h"

namespace roadshow {
namespace {

/// Keeps its object on the road ahead, as a goal for the guide arrow whenever the player faces the wrong way.
/// The barriers are guide enough otherwise.
class RoadAhead final : public Component {
public:
    RoadAhead(Curve route, Object player) : route_(std::move(route)), player_(player) {}

private:
    void onFrame() override {
        const float distance = route_.nearest(player_.position()).distance;
        self().setPosition(route_.point(distance + 60));
        const bool astray = glm::dot(player_.forward(), route_.direction(distance)) < 0.3f;
        self().get<Goal>().setEnabled(astray);
        self().get<Hint>().setEnabled(astray);
    }

    Curve route_;
    Object player_;
};

}  // namespace

void warnOfWrongWay(const Stage& stage, const Curve& route, Object player) {
    const Object ahead = stage.root.addChild("RoadAhead");
    ahead.add<Goal>().setEnabled(false);
    ahead.add<Hint>("Wrong way!").setEnabled(false);
    ahead.add<RoadAhead>(route, player);
}

}  // namespace roadshow
