#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/limb.h"
#include "platform/runtime/component.h"

namespace platform {

struct Clip {
    struct Event {
        float time{};
        Message message;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::function<void(float time)> pose;  ///< Puts the animated objects as they are so many seconds in.
    std::vector<Event> events;
};

/// The named animations of an object, played one at a time in game time.
class Clips final : public Component {
public:
    std::vector<Clip> clips;
    bool playsWhenShown = false;  ///< The first clip.

    /// A clip that is playing already goes on. With no name it is the first; an unknown one throws `Missing`.
    void play(std::string_view name = {});
    void stop();
    bool playing(std::string_view name) const;

private:
    static constexpr int None = -1;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    bool sendEvents(float from, float to);

    int current_ = None;
    float time_ = 0;
    unsigned changes_ = 0;  ///< Counts plays and stops, which an event may cause in mid-frame.
};

/// Poses a figure every frame from named parameters, then bends its limbs to their goals: only while a camera
/// may show it, for the bends cost much and only the picture reads them. Disabled, as when a rider is thrown
/// and the limbs go their own way, it bends them first if it has let them fall behind.
class Animator final : public Component {
public:
    enum LimbSlot { LeftHand, RightHand, LeftFoot, RightFoot, LimbCount };

    std::function<void(const Animator&)> pose;
    std::array<Limb, LimbCount> limbs;  ///< Optional.

    void set(std::string_view name, float value);
    void setFlag(std::string_view name, bool value);
    float number(std::string_view name) const;  ///< 0 if never set.
    bool flag(std::string_view name) const;

private:
    void onDisable() override;
    void onAfterFrame() override;
    void reachGoals() const;

    std::map<std::string, float, std::less<>> parameters_;
    bool behind_ = false;  ///< The limbs have not been bent since the figure was last posed.
};

}  // namespace platform
