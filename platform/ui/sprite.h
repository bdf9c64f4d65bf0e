#pragma once

#include <string>
#include <string_view>

#include "platform/render/renderer.h"

namespace platform {

struct SpriteFrame {
    std::string name;
    TextureRef texture;  ///< Null for plain colour.
    /// The share of the texture at each edge that is not stretched, for panels; see `Sprite::corner`.
    float border = 0;
};

/// A flat picture in its object's x-y plane, seen from -z: on the overlay, or anywhere in the world.
class Sprite : public QuadRenderer {
public:
    List<SpriteFrame> frames;  ///< With none it is a plain rectangle.
    int frame = 0;
    Vec2 size{1};
    Vec2 pivot{0.5f};
    Color color;
    Rect clip;         ///< The part that shows, in shares of its size.
    float corner = 0;  ///< The size at which a frame's border is drawn.
    float margin = 0;  ///< How far the picture reaches beyond `size` on every side, for a shadow.

    /// -1 if there is no such frame.
    int frameNamed(std::string_view name) const;
    /// Shows the left part only, as a fill bar.
    void setClipWidth(float share) { clip = {0, 0, share, 1}; }

    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override;
};

/// The canvas's picture: a sprite with a fill amount that stays within 0 to 1.
class Image final : public Sprite {
public:
    float fill() const { return clip.width; }
    void setFill(float share) { setClipWidth(clamp01(share)); }
    void setTexture(TextureRef texture);
};

/// Steps the sprite on its object through its frames.
class SpriteAnimator final : public Component {
public:
    float framesPerSecond = 8;
    bool playing = false;

    void play();
    void stop();

private:
    void onFrame() override;

    float elapsed_ = 0;  ///< Share of the frame on show that has gone by.
};

}  // namespace platform
