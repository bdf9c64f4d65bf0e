/*
 * Sets up the camera that shows the overlay, and does the immediate-mode drawing and anchoring on
 * it. `create` and visible draw calls first open the `OverlayLayer` service, which builds a stage
 * that outlives scenes. Draw calls queue a `Drawing` there, `ImmediateRenderer` makes quads of the
 * queue, and the next input step empties it. A label or picture must therefore be drawn again each
 * frame to stay on screen.
 */
#include "platform/ui/overlay.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/runtime/service.h"
#include "platform/ui/flat_quad.h"
#include "platform/ui/font.h"
#include "platform/ui/text_layout.h"
#include "platform/window/screen.h"

namespace platform {
namespace overlay {
namespace {

constexpr float CameraDistance = 100;
constexpr float Reach = 95;
// In front of ordinary content, which ends at -90, yet within the camera's -95 to 95.
constexpr float ImmediateZ = -92;

/// A label, or a picture if it has no font size, drawn for one frame.
struct Drawing {
    Rect area;
    Color color;
    TextureRef texture;
    std::string text;
    int fontSize = 0;
};

/// The overlay's camera, and this frame's immediate-mode drawing.
class OverlayLayer final : public System {
public:
    void open();

    std::vector<Drawing> drawings;

private:
    void onInput() override { drawings.clear(); }

    Object root_;
};

/// Shows the immediate-mode drawing in front of everything else on the overlay.
class ImmediateRenderer final : public QuadRenderer {
public:
    void addQuads(std::vector<Quad>& quads, const Camera&) const override {
        // Makes one unit a pixel, with the origin at the top left: 10 / 1080 overlay units on a
        // screen 1080 high. Y still points up, so rectangles are placed with theirs negated.
        const Mat4 pixels = glm::scale(glm::translate(Mat4{1}, {-halfWidth(), HalfHeight, ImmediateZ}),
                                       Vec3{2 * HalfHeight / screen().size().y});
        for (const Drawing& drawing : service<OverlayLayer>().drawings) {
            const Mat4 space = glm::translate(pixels, {drawing.area.x, -drawing.area.y, 0});
            if (drawing.fontSize > 0) {
                const auto size = static_cast<float>(drawing.fontSize);
                // The space is scaled to lines of text, so the width has to be as well: 200 pixels
                // at font size 20 wrap at 10.
                TextLayout{drawing.text, drawing.area.width / size}.addQuads(
                    quads, glm::scale(space, Vec3{size}), Align::Left, drawing.color, font::Edge);
            } else {
                Quad& quad =
                    quads.emplace_back(flatQuad(space, {0, -drawing.area.height}, {drawing.area.width, 0}));
                quad.color = drawing.color;
                quad.texture = drawing.texture;
            }
        }
    }
};

void OverlayLayer::open() {
    // Callers open the layer before each use, and only the first call builds the stage.
    if (root_) return;
    root_ = Object::create("Overlay stage").setLayer(Layer::Overlay);
    root_.keepAcrossScenes();
    root_.addChild("Immediate drawing", {0, 0, ImmediateZ}).add<ImmediateRenderer>();

    auto& camera = root_.addChild("Overlay camera", {0, 0, -CameraDistance}).add<Camera>();
    camera.depth = 100;
    camera.layers = maskOf(Layer::Overlay);
    camera.backdrop = Camera::Backdrop::None;
    camera.orthographic = true;
    camera.halfHeight = HalfHeight;
    camera.nearest = CameraDistance - Reach;
    camera.farthest = CameraDistance + Reach;
}

void draw(Drawing drawing) {
    if (drawing.color.a <= 0) return;
    service<OverlayLayer>().open();
    service<OverlayLayer>().drawings.push_back(std::move(drawing));
}

}  // namespace

float halfWidth() {
    return HalfHeight * screen().aspect();
}

Object create(std::string name) {
    service<OverlayLayer>().open();
    return Object::create(std::move(name)).setLayer(Layer::Overlay);
}

void drawLabel(Rect area, const std::string& text, int fontSize, Color color) {
    // Size 0 marks a picture in the queue, so a label without a size is dropped rather than drawn
    // as a rectangle.
    if (fontSize > 0) draw({.area = area, .color = color, .text = text, .fontSize = fontSize});
}

void drawTexture(Rect area, TextureRef texture, Color tint) {
    draw({.area = area, .color = tint, .texture = std::move(texture)});
}

}  // namespace overlay

void Anchor::onEnable() {
    // Takes its place at once, rather than only after the first frame.
    place();
}

void Anchor::onAfterFrame() {
    // Repeated because the screen's shape can change while the object is enabled.
    place();
}

void Anchor::place() const {
    const Vec3 now = self().localPosition();
    // This is a local position, so it meets the screen's edge only under a parent that is unscaled
    // at the overlay's origin. At 16:9 a side of (1, -1) gives (8.89, -5).
    const Vec3 wanted{side * Vec2{overlay::halfWidth(), overlay::HalfHeight}, now.z};
    if (now != wanted) self().setLocalPosition(wanted);
}

}  // namespace platform
