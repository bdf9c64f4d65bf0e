/*
 * Builds the pieces that a close-up with dragged money is put together from. addCloseUp makes a
 * hidden view with its own camera, and the other builders hang layers, catches, chimes and
 * banknotes on it. Depth is shared through BehindDrags: the view lies that far behind the plane of
 * the drags, so a child moved forward by the same amount is level with what is dragged. An object
 * goes through makeHandheld before slideByKey, which changes the touch area made there. From then
 * on a key release starts a Slide and a contact ends it.
 */
#include "scenes/levels/shop/close_up.h"

#include "core/hud/arrows.h"
#include "missions/drags.h"
#include "platform/animation/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

namespace {

constexpr float BehindDrags = 3;
constexpr float CameraDistance = 8;

/// Carries its object to a place, and stops on touching it.
class Slide final : public Component {
public:
    explicit Slide(Object to) : to_(to) {}

    bool pressedByKey = false;
    bool sliding = false;

private:
    static constexpr float Speed = 10;

    // The direction is worked out anew each frame from world positions, so the object covers 10
    // units a second towards the middle of its target. There is no test for arrival: contact ends
    // the slide, so the target needs a collider.
    void onAfterFrame() override {
        if (sliding)
            self().setPosition(self().position() +
                               unit(to_.position() - self().position()) * Speed * time::frame());
    }
    void onCollision(const Contact&) override { sliding = false; }
    void onDisable() override { sliding = false; }

    Object to_;
};

// The limits belong to the upper band: 99 is orange, 100 is already green, and 500 is purple.
Color inkOf(int value) {
    return value < 100 ? rgb(0xe58a3c) : value < 500 ? rgb(0x3fa45b) : rgb(0x8b5cc9);
}

}  // namespace

Object addCloseUp(Stage& stage, std::string name, Vec2 centre, Color backdrop) {
    const Object view = stage.root.addChild(std::move(name), {centre, PlaneDrag::Plane + BehindDrags});
    // The camera sits 8 units in front of the view and so 5 in front of the drag plane. Being
    // orthographic, it shows layers at different depths in the same scale.
    auto& camera =
        view.hide().setLayer(Layer::Inset).addChild("Camera", -AxisZ * CameraDistance).add<Camera>();
    camera.depth = 6;
    camera.layers = maskOf(Layer::Inset);
    camera.backdrop = Camera::Backdrop::Color;
    camera.color = backdrop;
    camera.orthographic = true;
    camera.halfHeight = overlay::HalfHeight;
    camera.farthest = 40;
    return view;
}

Object inFront(Object parent, float distance, Vec2 at) {
    return parent.addChild("Layer", {at, -distance});
}

void makeHandheld(Object object, std::string tag, Vec2 size) {
    object.setTag(std::move(tag)).add<TouchArea>(Vec3{size * 1.25f, 0.2f});
    object.add<BoxCollider>(Vec3{size, 1});
    // Without gravity and with all six axes locked, a collision cannot push or turn the object;
    // code moves it by setting its position.
    auto& body = object.add<Body>(1);
    body.setGravity(false);
    body.setLocks(Body::MoveX | Body::MoveY | Body::MoveZ | Body::TurnX | Body::TurnY | Body::TurnZ);
}

void slideByKey(Draggable& handheld, Object to) {
    const Object object = handheld.self();
    object.get<TouchArea>().keys = {Key::Space};
    const Ref<Slide> slide = object.add<Slide>(to);
    // It sets off when the key comes up, for until then that finger holds it.
    handheld.ActionDownEvent.push_back([slide] { slide->pressedByKey = input::keyHeld(Key::Space); });
    // A release by finger stores false here, since pressedByKey was sampled when the hold began.
    // Only a hold begun with Space ends in a slide.
    handheld.ActionUpEvent.push_back([slide] { slide->sliding = slide->pressedByKey; });
}

Object addCatch(Object parent, std::string name, Vec2 at, Vec2 size) {
    const Object object = parent.addChild(std::move(name), {at, -BehindDrags});
    object.add<BoxCollider>(Vec3{size, 2});
    return object;
}

Object addChime(Object parent, Vec2 at) {
    // One unit nearer the camera than the drag plane, so the sparkles start in front of a dragged
    // object.
    const Object chime = inFront(parent, BehindDrags + 1, at);
    chime.add<AudioSource>(sounds::cash());
    auto& sparkles = chime.add<Particles>();
    sparkles.playsWhenShown = false;
    sparkles.rate = 0;
    sparkles.burst = 40;
    sparkles.startSpeed = 3;
    sparkles.spread = 180;
    sparkles.startSize = 0.5f;
    sparkles.endSize = 0.15f;
    sparkles.tints = {ui::Gold, ui::White, ui::Orange};
    return chime;
}

Object addBanknote(Object parent, int value, Vec2 size) {
    const Color ink = inkOf(value), paper = ink.mixed(ui::White, 0.72f);
    // Borders, text and stars scale with the shorter side. For 5.6 by 2.8 the unit is 2.8, and
    // toEnd is (1.848, 0), which puts the stars left and right of the value.
    const float unit = std::min(size.x, size.y);
    const Object note = ui::panel(parent, "Note", Vec2{0}, size, {ink, 0.06f * unit, false});
    const Object face = ui::panel(note, "Face", Vec2{0}, size - 0.14f * unit, {paper, 0.04f * unit, false});
    ui::label(face, formatted("${}", value), Vec2{0}, {.size = 0.45f * unit, .color = ink.shaded(0.7f)});
    const Vec2 toEnd = (size - unit) * 0.66f;
    for (const float side : {-1.0f, 1.0f}) ui::icon(face, ui::Icon::Star, toEnd * side, 0.3f * unit, ink);
    return note;
}

void addDragHint(Stage& stage, ui::Icon direction, Vec2 at, std::function<bool()> condition) {
    const Object arrow =
        ui::panel(stage.hud.readouts, "DragHint", at, Vec2{1.1f}, {ui::Orange, 0.55f}).hide();
    ui::icon(arrow, direction, Vec2{0}, 0.75f);
    if (direction == ui::Icon::Down) {
        arrow.add<DownArrowEffect>();
    } else {
        arrow.add<LeftArrowEffect>();
    }
    showWhile(stage.root, arrow, std::move(condition));
}

}  // namespace roadshow
