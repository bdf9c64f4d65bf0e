#include "scenes/kit/wiring.h"

#include <memory>

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "platform/window/screen.h"
#include "scenes/gameplay/dialogs.h"

namespace roadshow {

using platform::Message;

namespace {

constexpr float ShotDepth = 5;

class TouchEvent final : public Component {
public:
    std::string tag;
    std::function<void()> call;
    Message message;

    std::vector<Message> wiredMessages() const override { return {message}; }

private:
    void onCollision(const Contact& contact) override { onTrigger(contact); }
    void onTrigger(const Contact& contact) override {
        if (!contact.other.hasTag(tag)) return;
        if (call) call();
        message.send();
    }
};

class ShowEvent final : public Component {
public:
    ShowEvent(std::function<void()> call, float delay) : call_(std::move(call)), delay_(delay) {}

private:
    void onEnable() override { after(delay_, call_); }
    void onDisable() override { cancelDelayedCalls(); }

    std::function<void()> call_;
    float delay_;
};

class FrameEvent final : public Component {
public:
    explicit FrameEvent(std::function<void()> call) : call_(std::move(call)) {}

private:
    void onAfterFrame() override { call_(); }

    std::function<void()> call_;
};

}  // namespace

Object addTrigger(Object parent, std::string name, std::string tag, const Spot& spot, Vec3 size) {
    const Object trigger = parent.addChild(std::move(name), spot.position).setLocalEuler({0, spot.yaw, 0});
    trigger.add<BoxCollider>(size, AxisY * (size.y / 2)).setTrigger(true);
    return trigger.setTag(std::move(tag));
}

void whenTouched(Object object, std::string tag, std::function<void()> call) {
    auto& event = object.add<TouchEvent>();
    event.tag = std::move(tag);
    event.call = std::move(call);
}

void whenTouched(Object object, std::string tag, Message message) {
    auto& event = object.add<TouchEvent>();
    event.tag = std::move(tag);
    event.message = std::move(message);
}

Routine touched(Object object, std::string tag) {
    // The trigger outlives this wait, so it notes the touch in a flag that it shares.
    const auto touch = std::make_shared<bool>(false);
    whenTouched(object, std::move(tag), [touch] { *touch = true; });
    while (!*touch) co_await nextFrame();
}

void whenShown(Object object, std::function<void()> call) {
    afterShown(object, 0, std::move(call));
}

void afterShown(Object object, float seconds, std::function<void()> call) {
    object.add<ShowEvent>(std::move(call), seconds);
}

Object soundWhenShown(Object object, SoundRef sound) {
    object.add<AudioSource>(std::move(sound)).playsWhenShown = true;
    return object;
}

Object hideAfter(Object object, float seconds) {
    afterShown(object, seconds, [object] { object.hide(); });
    return object;
}

void everyFrame(Object owner, std::function<void()> call) {
    owner.add<FrameEvent>(std::move(call));
}

void showWhile(Object owner, Object object, std::function<bool()> condition) {
    everyFrame(owner, [object, condition = std::move(condition)] {
        if (object) object.setShown(condition());
    });
}

Object alignFrame(Object frame, const Spot& spot, Vec3 localPosition, Vec3 localEuler) {
    const Quat rotation =
        platform::aboutAxis(AxisY, spot.yaw) * glm::inverse(platform::fromEuler(localEuler));
    return frame.setRotation(rotation).setPosition(spot.position - rotation * localPosition);
}

BesidePanel besideEndPanel() {
    const float aspect = screen().size().x / std::max(screen().size().y, 1.0f);
    // In the overlay's units: room for a vehicle seen from a few metres off.
    constexpr float Subject = 2.8f;
    // A little nearer the bottom than the top of the band under the panel, as its tallest part is on top.
    const float foot = std::lerp(EndDialogFoot, -overlay::HalfHeight, 0.6f);
    const float halfWidth = overlay::HalfHeight * aspect;
    const float margin = halfWidth - EndDialogHalfWidth;
    // On a wide screen, a little right of the middle of the room to the left of the panel, since a vehicle
    // seen from behind its shoulder reaches out further to the left; on a narrow one, where the
    // panel leaves only a sliver at the sides, in the band along the bottom, under the panel.
    if (margin >= Subject) return {{-(halfWidth - 0.6f * margin) / halfWidth, 0}, false};
    return {{-0.4f, foot / overlay::HalfHeight}, true};
}

void keepSubjectLeft(Object lens, float pitch) {
    everyFrame(lens, [lens, pitch] {
        const float halfHeight = std::tan(glm::radians(lens.get<Camera>().fieldOfView / 2));
        const float aspect = screen().size().x / std::max(screen().size().y, 1.0f);
        const BesidePanel place = besideEndPanel();
        const float tilt =
            place.below ? std::min(pitch, glm::degrees(std::atan(place.at.y * halfHeight))) : pitch;
        lens.setLocalEuler({tilt, glm::degrees(std::atan(-place.at.x * halfHeight * aspect)), 0});
    });
}

Object addShot(Object parent, Vec3 from, Vec3 at, float fieldOfView) {
    const Object shot = parent.addChild("Shot", from).setLocalRotation(platform::facing(at - from));
    auto& camera = shot.add<Camera>();
    camera.depth = ShotDepth;
    camera.fieldOfView = fieldOfView;
    camera.focus = glm::distance(from, at);
    return shot;
}

}  // namespace roadshow
