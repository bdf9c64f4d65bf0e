/*
 * Keeps objects moving along a route: sendRound works out a new place on a curve in each frame,
 * while goRound leaves the moving to a PathMover.
 */
#include "scenes/kit/parade.h"

#include "platform/navigation/path_mover.h"
#include "scenes/kit/model.h"
#include "scenes/kit/wiring.h"

namespace roadshow {

Object sendRound(Object object, const Curve& circuit, float distance, float lane, float speed) {
    const float way = lane > 0 ? 1 : -1;
    everyFrame(object, [=]() mutable {
        // fmod keeps the sign of its dividend, so one length is added for the backward way: on a
        // 100 m circuit, -0.1 becomes 99.9.
        distance = std::fmod(distance + way * speed * time::frame() + circuit.length(), circuit.length());
        object.place(beside(circuit.spot(distance, lane), {}, way > 0 ? 0 : 180));
    });
    return object;
}

Object goRound(Object object, std::vector<Vec3> points, float speed) {
    auto& mover = object.add<PathMover>();
    mover.points = std::move(points);
    mover.speed = speed;
    mover.loops = true;
    return object;
}

}  // namespace roadshow
