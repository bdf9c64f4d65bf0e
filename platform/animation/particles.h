#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// Smoke, sparks, spray and rain: sprites that fly from the object along its up axis. They are for the eye
/// only and draw on no random numbers of the game's.
class Particles final : public QuadRenderer {
public:
    TextureRef texture;
    Blend blend = Blend::Transparent;
    float rate = 20;  ///< A second, while it plays.
    int burst = 0;    ///< At once, when it begins to play.
    float startLifetime = 1;
    float startSpeed = 2;
    float spread = 20;  ///< Degrees off the axis, up to 180.
    Vec3 volume{0};     ///< The box in which they are born.
    Vec3 acceleration{0};
    float startSize = 0.5f;
    float endSize = 1;
    Color startColor;
    Color endColor = colors::White.withAlpha(0);
    float streak = 0;  ///< Drawn as long as their way in so many seconds.
    bool playsWhenShown = true;

    void play();
    void stop();  ///< Those in the air live on.
    bool playing() const;

    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override;
};

}  // namespace platform
