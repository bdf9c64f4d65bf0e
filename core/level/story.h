// A level's story: its steps in the order they come, as one routine that awaits each in turn.
#pragma once

#include <functional>

#include "core/state/engine.h"

namespace roadshow {

/// Tells a level's story. Stood on the level's root, it begins in the first frame of play and ends with the
/// level, and a pause holds it where it stands. A part that has a story of its own in every level it sails
/// in, such as the gunboat's sinking, carries it on its own object, and it ends when that is hidden.
///
///     Routine craneYard(Story* story, Yard yard) {
///         co_await until([=] { return yard.magnet->done(); });
///         ...
///     }
///     stage.root.add<Story>([=](Story* story) { return craneYard(story, yard); });
class Story final : public Component {
public:
    using Teller = std::function<Routine(Story*)>;

    explicit Story(Teller teller) : teller_(std::move(teller)) {}

    /// Begins a strand that goes on beside the story in its own time, such as a machine winding down.
    void meanwhile(Routine strand) { runRoutine(std::move(strand)); }

private:
    void onStart() override { runRoutine(teller_(this)); }

    Teller teller_;
};

/// Waits for the first frame in which the condition holds, doing `meanwhile` in each frame before it.
Routine until(std::function<bool()> condition, std::function<void()> meanwhile = {});
/// Waits so long in game time, doing `meanwhile` in each frame of it.
Routine during(float length, std::function<void()> meanwhile);
/// Waits for the next click of the button on this object.
Routine clicked(Object button);

}  // namespace roadshow
