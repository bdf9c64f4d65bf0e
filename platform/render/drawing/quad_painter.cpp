/*
 * Turns quads into triangles in clip space and draws them in the order given, which blending
 * depends on. The public methods pass quads to add(), which drops what cannot be seen and appends
 * six corners for the rest. Then flush() uploads the corners in one go and makes one draw call for
 * each run of equal texture and fill. It empties both lists, so nothing carries over to the next
 * call.
 */
#include "platform/render/drawing/quad_painter.h"

#include "platform/render/roster.h"

namespace platform {
namespace {

using shaders::QuadFill;

std::vector<QuadRenderer*> farToNear(const View& view) {
    // Whole steps, so that rounding does not shuffle what was put at one distance.
    constexpr float StepsAMetre = 4096;
    const Vec3 forward = view.camera.self().forward();
    std::vector<std::tuple<float, std::uint32_t, QuadRenderer*>> keyed;
    for (QuadRenderer* renderer : service<RenderRoster>().quadRenderers()) {
        if (!view.showsLayer(renderer->self().layer())) continue;
        const float distance = glm::dot(renderer->self().position() - view.eye, forward);
        // Negated, so that an ascending sort puts the far ones first: 10 metres give -40960 and 2
        // give -8192. Ties fall to the id, so they do not hang on the roster's order.
        keyed.emplace_back(-std::round(distance * StepsAMetre), renderer->id(), renderer);
    }
    std::ranges::sort(keyed);

    std::vector<QuadRenderer*> sorted;
    for (const auto& [nearness, id, renderer] : keyed) sorted.push_back(renderer);
    return sorted;
}

std::array<Vec4, 4> project(const Quad& quad, const Mat4& toClip, Vec3 origin) {
    std::array<Vec4, 4> onScreen{};
    std::ranges::transform(quad.corners, onScreen.begin(), [&](Vec3 corner) {
        return toClip * Vec4{corner - origin, 1};
    });
    return onScreen;
}

// A quad is dropped only if its four corners lie beyond the same side, so one that spans the
// screen stays. Without a division by w, corners behind the eye need no special case: x = 0 with w
// = -1 counts as beyond.
bool offScreen(const std::array<Vec4, 4>& corners) {
    for (int axis : {0, 1})
        for (float side : {-1.0f, 1.0f})
            if (std::ranges::all_of(corners,
                                    [&](const Vec4& corner) { return corner[axis] * side > corner.w; }))
                return true;
    return false;
}

bool fillsMuchOfTheScreen(const std::array<Vec4, 4>& corners) {
    constexpr float Share = 0.02f;
    const Vec2 diagonal = Vec2{corners[2] - corners[0]};
    // The screen measures 2 by 2 after division by w, hence the 4. At w = 1 the limit is 0.08, as
    // for 0.4 by 0.2. One corner's w serves for both, which is exact when they are equally deep.
    return std::abs(diagonal.x * diagonal.y) > 4 * Share * corners[0].w * corners[0].w;
}

/// The colour of the bit of picture that a quad shows, if it is all one, as in the stretched middle of a
/// panel.
std::optional<Color> soleColorOf(const Quad& quad) {
    constexpr int MostPixels = 12;
    const Texture& texture = *quad.texture;
    const Vec2 size{texture.width, texture.height};
    Vec2 lowest = quad.uvs[0], highest = lowest;
    for (Vec2 uv : quad.uvs) lowest = glm::min(lowest, uv), highest = glm::max(highest, uv);
    // Pixel centres lie at halves, so this is the range that smooth filtering reads. In 16 pixels,
    // u from 0.25 to 0.75 gives 3 to 12.
    const glm::ivec2 low{glm::floor(lowest * size - 0.5f)}, high{glm::ceil(highest * size - 0.5f)};
    // Past the edge, the colour would depend on whether the picture repeats. A picture without
    // pixels ends here too, since `low` is then -1.
    if (low.x < 0 || low.y < 0 || high.x >= texture.width || high.y >= texture.height) return {};
    if (high.x - low.x > MostPixels || high.y - low.y > MostPixels) return {};
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (texture.at(x, y) != texture.at(low.x, low.y)) return {};
    return texture.at(low.x, low.y).color();
}

}  // namespace

// flush() picks a program by the number of its fill, so these must stand in the order of QuadFill.
QuadPainter::QuadPainter(GpuStore& store)
    : store_(store),
      programs_{shaders::quads(QuadFill::Plain), shaders::quads(QuadFill::Picture),
                shaders::quads(QuadFill::Glyph)} {
    glBindVertexArray(layout_);
    // An attribute remembers the buffer that is bound when it is set up, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::attribute(0, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, onScreen));
    gl::attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    gl::attribute(2, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, uvAndEdge));
}

void QuadPainter::drawRenderers(const View& view) {
    for (QuadRenderer* renderer : farToNear(view)) {
        const auto collect = [&] { renderer->addQuads(quads_, view.camera); };
        guarded(*renderer, std::cref(collect));
    }
    for (const Quad& quad : quads_) {
        // The whole quad takes the fog at its middle, and fades by it instead of taking on the
        // fog's colour.
        const float visibility = 1 - view.fogAt((quad.corners[0] + quad.corners[2]) * 0.5f);
        if (visibility > 0) add(quad, project(quad, view.uniforms.toClip, view.eye), visibility);
    }
    quads_.clear();
    flush();
}

void QuadPainter::drawDistant(const View& view, std::span<const Quad> quads) {
    for (const Quad& quad : quads) {
        std::array<Vec4, 4> onScreen = project(quad, view.uniforms.toClip, Vec3{0});
        // After division by w the depth is 0.999999, just inside the far plane at 1, so the quad
        // is not clipped.
        for (Vec4& corner : onScreen) corner.z = corner.w * 0.999999f;
        add(quad, onScreen, 1);
    }
    flush();
}

void QuadPainter::rehearse() {
    // A software driver compiles a shader anew for textures with a side that is a power of two, which takes a
    // twentieth of a second. The sprites' textures keep off those sizes, so that one shader serves them all.
    const TextureRef texture = std::make_shared<Texture>(6, 6);
    // With its corners in one point a quad covers nothing. It is also too small for add() to swap
    // its picture for a plain colour, so the picture's shader does get used.
    const Vec4 point{0, 0, 0, 1};
    for (bool inWorld : {false, true}) {
        gl::setEnabled(GL_DEPTH_TEST, inWorld);
        for (const Quad& quad : {Quad{}, Quad{.texture = texture}, Quad{.texture = texture, .edge = 0.5f}})
            add(quad, {point, point, point, point}, 1);
        flush();
    }
}

void QuadPainter::add(const Quad& quad, const std::array<Vec4, 4>& onScreen, float visibility) {
    const Color color = quad.color.color();
    const float alpha = (quad.blend == Blend::Opaque ? 1 : color.a) * visibility;
    if (alpha <= 0 || offScreen(onScreen)) return;

    if (quad.texture && quad.edge == 0 && fillsMuchOfTheScreen(onScreen)) {
        if (const std::optional<Color> sole = soleColorOf(quad)) {
            const Color product{color.r * sole->r, color.g * sole->g, color.b * sole->b, color.a};
            // The picture's alpha goes in through the visibility, so that it counts for an opaque
            // quad too, whose own alpha is ignored. The new quad has no texture, so this goes one
            // call deep.
            return add({.color = product, .blend = quad.blend}, onScreen, visibility * sole->a);
        }
    }

    // With an alpha of 0, an additive quad brings light without covering what lies behind it.
    const Pixel premultiplied = color.shaded(alpha).withAlpha(quad.blend == Blend::Additive ? 0 : alpha);
    for (int corner : {0, 1, 2, 0, 2, 3})
        corners_.push_back({onScreen[corner], premultiplied, {quad.uvs[corner], quad.edge}});

    const QuadFill fill = !quad.texture   ? QuadFill::Plain
                          : quad.edge > 0 ? QuadFill::Glyph
                                          : QuadFill::Picture;
    // Only the last run can grow. Joining an earlier one of the same texture would change the
    // order of drawing.
    if (runs_.empty() || runs_.back().texture != quad.texture || runs_.back().fill != fill)
        runs_.push_back({quad.texture, fill, 0});
    runs_.back().end = corners_.size();
}

void QuadPainter::flush() {
    if (runs_.empty()) return;
    gl::setBlending(true);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners_) * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);

    std::size_t first = 0;
    for (const Run& run : runs_) {
        glUseProgram(programs_[static_cast<std::size_t>(run.fill)]);
        if (run.texture) store_.bind(run.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(run.end - first));
        first = run.end;
    }
    corners_.clear();
    runs_.clear();
}

}  // namespace platform
