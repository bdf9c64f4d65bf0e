#pragma once

#include "core/state/game_manager.h"
#include "tests/support/near.h"
#include "tests/support/world_test.h"

namespace roadshow {

/// A world for props that each stand on an object of their own.
class SceneryTest : public WorldTest {
protected:
    template <class T>
    static T& add(std::string name = {}) {
        return Object::create(std::move(name)).add<T>();
    }

    template <class T>
    static Object prop() {
        return add<T>().self();
    }

    /// The least and the greatest that a reading is over so much game time.
    Vec2 extremes(float gameSeconds, const std::function<float()>& read) {
        Vec2 range{INFINITY, -INFINITY};
        for (const double end = time::now() + gameSeconds; time::now() < end;) {
            frames();
            range = {std::min(range.x, read()), std::max(range.y, read())};
        }
        return range;
    }
};

}  // namespace roadshow
