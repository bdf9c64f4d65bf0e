/*
 * Draws a frame: first the upkeep that falls due, then each visible camera in order into one
 * shared target. For a camera, the shadow plan comes first, as the culler's lists depend on it,
 * then the shadow map, the meshes, the sky, the quads and the image effects. The target is kept
 * between frames and made anew only when the screen changes size.
 */
#include "platform/render/drawing/frame_painter.h"

#include "platform/runtime/scene.h"
#include "platform/window/screen.h"

namespace platform {
namespace {

constexpr int FramesBetweenSweeps = 30;

/// Lives in the world, so that a new world's first scene counts as new too.
struct LastDrawn {
    int scene = -1;
};

/// From the topmost camera with a backdrop upwards: it hides those below.
std::vector<Camera*> visibleCameras() {
    std::vector<Camera*> visible;
    for (Camera* camera : Camera::all()) {
        // With the backdrops Sky, None, Color, None in this order, only the last two cameras
        // remain.
        if (camera->backdrop != Camera::Backdrop::None) visible.clear();
        visible.push_back(camera);
    }
    return visible;
}

}  // namespace

RenderTarget& FramePainter::draw() {
    beginFrame();
    const std::vector<Camera*> cameras = visibleCameras();
    // If the first has no backdrop, none has, and the last frame's picture would show through
    // without this clearing.
    if (cameras.empty() || cameras.front()->backdrop == Camera::Backdrop::None) {
        target_->bind();
        clear(colors::Black, GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) drawCamera(*camera);
    return *target_;
}

void FramePainter::beginFrame() {
    const glm::ivec2 size{screen().width, screen().height};
    if (!target_ || target_->size() != size) target_.emplace(size);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    const bool newScene = std::exchange(service<LastDrawn>().scene, scene::loadCount()) != scene::loadCount();
    // After a sweep the count starts from 0, so the next comes 30 frames later, or sooner with a
    // new scene.
    if (newScene || ++framesSinceSweep_ >= FramesBetweenSweeps) {
        framesSinceSweep_ = 0;
        culler_.sweep();
        store_.sweep();
        effects_.sweep();
    }
    if (newScene) {
        target_->bind();
        quads_.rehearse();
        meshRehearsalDue_ = true;
    }
    culler_.beginFrame(newScene);
}

void FramePainter::drawCamera(const Camera& camera) {
    const bool sameCamera = lastShadowCentre_ && lastShadowCentre_->first == camera.id();
    View view{camera, sameCamera ? std::optional{lastShadowCentre_->second} : std::nullopt};
    const bool shadowed = view.shadows != Shadows::None;
    // A camera without shadows leaves the note alone. Two cameras with shadows overwrite each
    // other's, so neither then finds its own.
    if (shadowed) lastShadowCentre_.emplace(camera.id(), view.shadowCentre);
    const StillShadows stillShadows =
        shadowed ? shadowMap_.plan(view, culler_.stillEdition()) : StillShadows::Direct;
    // Must be set before the uniforms are uploaded below.
    view.uniforms.inStillMap = shadowMap_.inStillMap(stillShadows);
    const DrawList& list = culler_.list(view, stillShadows, shadowMap_.stillMapPlace());
    const bool hasMeshes = !list.opaque.empty() || !list.blended.empty();
    const bool hasDepth = hasMeshes || camera.backdrop == Camera::Backdrop::Sky;
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::ViewBinding, viewUniforms_);
    if (hasDepth) glBufferData(GL_UNIFORM_BUFFER, sizeof view.uniforms, &view.uniforms, GL_STREAM_DRAW);
    if (hasMeshes && shadowed) shadowMap_.draw(view, list, stillShadows);

    target_->bind();
    clear(camera.color, (camera.backdrop == Camera::Backdrop::Color ? GL_COLOR_BUFFER_BIT : 0) |
                            (hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
    gl::setEnabled(GL_DEPTH_TEST, hasDepth);
    // The flag stays set until a camera has meshes to draw, which may be some frames after the
    // scene began.
    if (hasMeshes && std::exchange(meshRehearsalDue_, false)) meshes_.rehearse(view);

    meshes_.draw(view, list.opaque);
    if (camera.backdrop == Camera::Backdrop::Sky) sky_.draw(view);
    // Blended pieces mix with the colours already there, so what lies behind them has to be drawn
    // first.
    meshes_.draw(view, list.blended);
    quads_.drawRenderers(view);
    effects_.draw(camera, *target_);
}

void FramePainter::clear(Color color, GLbitfield buffers) {
    // `glClear` leaves depth alone while depth writes are off, as `gl::setBlending(true)` leaves
    // them.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

}  // namespace platform
