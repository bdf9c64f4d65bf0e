/*
 * Advances one clip at a time and sends the events that each frame passes over, and poses figures
 * from named parameters. An event may itself play or stop a clip, so every such change is counted
 * and the frame's work is dropped once the count moves. The Animator poses in any case but puts
 * off the limbs while no camera may show them.
 */
#include "platform/animation/clips.h"

#include <algorithm>
#include <limits>

#include "platform/render/camera.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"

namespace platform {

void Clips::play(std::string_view name) {
    const auto clip = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
    // An empty name also ends here if there are no clips at all.
    if (clip == clips.end()) throw Missing{formatted("no clip \"{}\"", name)};
    const int index = static_cast<int>(clip - clips.begin());
    if (index == current_) return;
    current_ = index;
    time_ = 0;
    ++changes_;
    if (clip->pose) clip->pose(0);
}

void Clips::stop() {
    current_ = None;
    ++changes_;
}

bool Clips::playing(std::string_view name) const {
    return current_ != None && (name.empty() || clips.at(current_).name == name);
}

void Clips::onEnable() {
    if (playsWhenShown && current_ == None && !clips.empty()) play();
}

void Clips::onDisable() {
    stop();
}

void Clips::onFrame() {
    if (current_ == None) return;
    const Clip& clip = clips.at(current_);
    const float before = time_;
    const float after = before + time::frame();
    const bool ends = after >= clip.length;
    const bool repeats = clip.loops && clip.length > 0;

    time_ = repeats ? std::fmod(after, clip.length) : std::min(after, clip.length);
    if (clip.pose) clip.pose(time_);
    // In the last frame the upper bound is lifted, so an event at exactly the clip's length is
    // still sent. With length 2, a looping clip going from 1.9 to 2.1 sends those from 1.9 on,
    // then those from 0 up to 0.1.
    if (!sendEvents(before, ends ? std::numeric_limits<float>::max() : after) || !ends) return;
    if (repeats) {
        sendEvents(0, time_);
    } else {
        stop();
    }
}

/// Returns whether the clip is still playing undisturbed.
bool Clips::sendEvents(float from, float to) {
    const unsigned changes = changes_;
    for (const Clip::Event& event : clips.at(current_).events) {
        if (event.time >= from && event.time < to) event.message.send();
        // After a change current_ and time_ belong to another clip or to none, so the caller must
        // not go on with them either.
        if (changes != changes_) return false;
    }
    return true;
}

void Animator::set(std::string_view name, float value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(name, value);
    }
}

void Animator::setFlag(std::string_view name, bool value) {
    set(name, value ? 1 : 0);
}

float Animator::number(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

bool Animator::flag(std::string_view name) const {
    return number(name) != 0;
}

void Animator::onDisable() {
    // Only when the component itself is switched off on an active object; hiding the whole object
    // leaves the limbs as they are.
    if (std::exchange(behind_, false) && !enabled() && self().active()) reachGoals();
}

void Animator::onAfterFrame() {
    constexpr float FigureSize = 5;  ///< Its limbs lie no farther from its object.
    if (pose) pose(*this);
    behind_ = !Camera::mayShow(self().position(), FigureSize, self().layer());
    if (!behind_) reachGoals();
}

void Animator::reachGoals() const {
    for (const Limb& limb : limbs) limb.reach();
}

}  // namespace platform
