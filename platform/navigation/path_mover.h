#pragma once

#include <vector>

#include "platform/runtime/component.h"

namespace platform {

/// Carries its object along a path, from when it is first enabled.
class PathMover final : public Component {
public:
    struct Event {
        int point{};
        Message message;  ///< Sent on reaching the point.
    };

    std::vector<Vec3> points;  ///< In the parent's space.
    float speed = 1.5f;
    bool loops = false;  ///< Goes on from the last point to the first.
    bool facesTravel = true;
    std::vector<Event> events;

    /// Halts for so many seconds, or with 0 until it is resumed.
    void pause(float duration = 0);
    void resume();
    bool moving() const;

    std::vector<Message> wiredMessages() const override;

private:
    void onStart() override;
    void onFrame() override;
    void reachPoint();
    void turnToTravel(float degrees);

    std::size_t next_ = 0;  ///< The point that it is heading for; past the last once the path has ended.
    float pauseLeft_ = 0;
};

}  // namespace platform
