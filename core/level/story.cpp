#include "core/level/story.h"

#include <memory>

#include "platform/ui/canvas.h"

namespace roadshow {

namespace {
/// A wait ends in the frame that reaches its end, less a rounding error, as delayed calls do.
constexpr double Tolerance = 1e-5;
}  // namespace

Routine until(std::function<bool()> condition, std::function<void()> meanwhile) {
    while (!condition()) {
        if (meanwhile) meanwhile();
        co_await nextFrame();
    }
}

Routine during(float length, std::function<void()> meanwhile) {
    const double end = time::now() + length;
    while (time::now() < end - Tolerance) {
        meanwhile();
        co_await nextFrame();
    }
}

Routine clicked(Object button) {
    // The listener outlives this wait, so it notes the click in a flag that it shares.
    const auto click = std::make_shared<bool>(false);
    button.get<Button>().addClickListener([click] { *click = true; });
    while (!*click) co_await nextFrame();
}

}  // namespace roadshow
