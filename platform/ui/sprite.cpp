/*
 * Builds a sprite's quads, at most nine, and steps its frames over time. `slices` divides an axis
 * into border, middle and border, so that a panel's corners keep their size while the middle
 * stretches, and cuts each to the clip. `addQuads` pairs the columns with the rows. The animator
 * only moves `frame`, which picks the texture when the sprite is next drawn.
 */
#include "platform/ui/sprite.h"

#include "platform/runtime/time.h"
#include "platform/ui/flat_quad.h"

namespace platform {
namespace {

/// A stretch of a sprite along one axis, and the stretch of the texture on it.
struct Slice {
    float from = 0, to = 0;
    float uvFrom = 0, uvTo = 0;

    bool empty() const { return to <= from; }
};

/// The two borders and the middle of a side, each cut down to the part that shows.
std::array<Slice, 3> slices(float length, float corner, float border, float clipFrom, float clipShare) {
    // Without a border the outer slices vanish and the middle shows the whole texture. On a side
    // shorter than two corners, each shrinks to half of it.
    const float edge = border > 0 ? std::min(corner, length / 2) : 0;
    const std::array stops{0.0f, edge, length - edge, length};
    const std::array uvs{0.0f, border, 1 - border, 1.0f};
    std::array<Slice, 3> result;
    for (std::size_t index = 0; index < result.size(); ++index) {
        // With length 4, corner 0.5, border 0.25 and the first half showing, the middle ends at 2
        // instead of 3.5, its uvs run from 0.25 to 0.5, and the last slice stays empty.
        const float from = std::max(stops[index], clipFrom * length);
        const float to = std::min(stops[index + 1], (clipFrom + clipShare) * length);
        // Also skips stretches of no length, by which `uvAt` would divide.
        if (!(from < to)) continue;
        const auto uvAt = [&](float at) {
            return glm::mix(uvs[index], uvs[index + 1],
                            (at - stops[index]) / (stops[index + 1] - stops[index]));
        };
        result[index] = {from, to, uvAt(from), uvAt(to)};
    }
    return result;
}

}  // namespace

int Sprite::frameNamed(std::string_view name) const {
    const auto found = std::ranges::find(frames, name, &SpriteFrame::name);
    return found == frames.end() ? -1 : static_cast<int>(found - frames.begin());
}

void Sprite::addQuads(std::vector<Quad>& quads, const Camera&) const {
    if (color.a <= 0) return;
    // A frame number out of range shows plain colour.
    const SpriteFrame* shown = frame >= 0 && frame < std::ssize(frames) ? &frames[frame] : nullptr;
    const float border = shown ? shown->border : 0;
    const Vec2 whole = size + 2 * margin;
    // The pivot leaves the margin out, while the clip counts it in. Size 2 with margin 0.1 and a
    // central pivot spans -1.1 to 1.1.
    const Vec2 origin = -pivot * size - margin;
    const auto columns = slices(whole.x, corner, border, clip.x, clip.width);
    for (const Slice& y : slices(whole.y, corner, border, clip.y, clip.height)) {
        for (const Slice& x : columns) {
            if (x.empty() || y.empty()) continue;
            Quad& quad = quads.emplace_back(flatQuad(self().matrix(), origin + Vec2{x.from, y.from},
                                                     origin + Vec2{x.to, y.to}, {x.uvFrom, y.uvFrom},
                                                     {x.uvTo, y.uvTo}));
            quad.color = color;
            if (shown) quad.texture = shown->texture;
        }
    }
}

void Image::setTexture(TextureRef texture) {
    frames = {{.texture = std::move(texture)}};
    frame = 0;
}

void SpriteAnimator::play() {
    playing = true;
}

void SpriteAnimator::stop() {
    playing = false;
}

void SpriteAnimator::onFrame() {
    if (!playing) return;
    elapsed_ += time::frame() * framesPerSecond;
    // At 8 frames a second, 0.3 seconds make 2.4: two steps now, and 0.4 kept for the next frame.
    const int steps = static_cast<int>(elapsed_);
    elapsed_ -= static_cast<float>(steps);
    Sprite& sprite = self().get<Sprite>();
    if (!sprite.frames.empty())
        sprite.frame = (sprite.frame + steps) % static_cast<int>(sprite.frames.size());
}

}  // namespace platform
