/*
 * Poses the camera, lends game values and builds the small pieces that the exhibits share. What
 * must end with the visit hangs on the lens or the controls, while mounts, posts and dogs are
 * added to whatever parent the caller passes. Dogs need no telling that they move: their legs
 * watch the body's position.
 */
#include "scenes/yard/booth.h"

#include "core/controls/sprite_button.h"
#include "scenes/kit/wiring.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::yard {
namespace {

/// Puts a value back as it found it when it stops running.
class Loan final : public Component {
public:
    // Keeps a reference and reads nothing yet, so the value must outlive this component.
    Loan(int& value, std::optional<int> meanwhile) : value_(value), meanwhile_(meanwhile) {}

private:
    // With no `meanwhile_` the value stays as it is and is just remembered. With a value of 3 and
    // a `meanwhile_` of 0, `before_` becomes 3 and the value 0.
    void onEnable() override { before_ = std::exchange(value_, meanwhile_.value_or(value_)); }
    void onDisable() override { value_ = before_; }

    int& value_;
    std::optional<int> meanwhile_;
    int before_ = 0;
};

}  // namespace

void Booth::lookFrom(Vec3 eye, Vec3 at) const {
    // Both points are in the stage's coordinates, because the viewpoint is its child.
    viewpoint.setLocalPosition(eye).setLocalRotation(platform::facing(at - eye));
}

void Booth::borrow(int& value, std::optional<int> meanwhile) const {
    lens.add<Loan>(value, meanwhile);
}

Object Booth::addButton(const std::string& words, float x, std::function<void()> pressed) const {
    const Object button = ui::textButton(controls, words, words, {x, 0.8f}, {},
                                         {.color = ui::Purple, .size = 0.95f, .width = 3.1f});
    button.get<SpriteButton>().ButtonPressedEvent.push_back([pressed](SpriteButton&) { pressed(); });
    return button;
}

Object addMount(Object parent, Vec3 at, float yaw, float scale) {
    return parent.addChild("Mount", at).setLocalEuler({0, yaw, 0}).setLocalScale(scale);
}

void addPost(Object parent, Vec3 foot, float height, Color color) {
    addPart(parent, "Post", MeshBuilder().color(color).cylinder({}, AxisY * height, 0.08f, 6).build(), foot);
}

Object addDog(Object parent, Vec3 at, Color coat) {
    MeshBuilder body, leg;
    body.color(coat.shaded(0.6f)).box({0.17f, 0.78f, 0.42f}, {0.06f, 0.26f, 0.14f});
    body.color(palette::Black).box({0.08f, 0.84f, 0.64f}, Vec3{0.05f}).mirrorX();
    body.box({0, 0.77f, 0.84f}, Vec3{0.08f}).color(palette::Red).box({0, 0.62f, 0.38f}, {0.34f, 0.3f, 0.08f});
    body.color(coat).bevelledBox({0, 0.5f, 0}, {0.34f, 0.32f, 0.85f}, 0.07f);
    body.bevelledBox({0, 0.78f, 0.5f}, Vec3{0.3f}, 0.05f).box({0, 0.72f, 0.72f}, {0.16f, 0.14f, 0.22f});
    body.cone({0, 0.58f, -0.38f}, {0, 0.9f, -0.6f}, 0.06f, 0.02f, 5);
    // The leg hangs from its origin, spanning 0 to -0.4, so that it swings from the hip and its
    // foot meets the ground.
    const MeshRef legMesh = leg.color(coat).box({0, -0.2f, 0}, {0.1f, 0.4f, 0.1f}).build();

    const Object dog = addPart(parent, "Dog", body.build(), at);
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Object limb = addPart(dog, "Leg", legMesh, {0.11f * corner.x, 0.4f, 0.3f * corner.y});
        everyFrame(limb, [=, last = at, stride = 0.0f]() mutable {
            // The stride grows with the distance covered, not with time, so a dog at rest holds
            // its pose. Moving 0.45 adds about 3.15 radians, half a swing.
            stride += 7 * glm::distance(std::exchange(last, dog.localPosition()), dog.localPosition());
            // The product of the corner's signs is 1 on one diagonal and -1 on the other, so
            // diagonal legs swing together.
            limb.setLocalEuler({30 * corner.x * corner.y * std::sin(stride), 0, 0});
        });
    }
    return dog;
}

}  // namespace roadshow::yard
