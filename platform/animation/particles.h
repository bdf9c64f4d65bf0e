#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/runtime/random.h"

namespace platform {

/// Smoke, sparks, spray and rain: sprites that fly from the object along its up axis. They are for the eye
/// only and draw on no random numbers of the game's. Nothing is worked out until they are drawn, and the
/// object's scale does not affect them.
class Particles final : public QuadRenderer {
public:
    TextureRef texture;  ///< Null for a soft dot.
    Blend blend = Blend::Transparent;
    float rate = 20;  ///< A second, while it plays.
    int burst = 0;    ///< At once, when it begins to play.
    int cluster = 1;  ///< So many are born together, in one place and one tint.
    float startLifetime = 1;
    float startSpeed = 2;
    float spread = 20;  ///< Degrees off the axis, up to 180.
    Vec3 volume{0};     ///< The box in which they are born.
    Vec3 acceleration{0};
    float drag = 0;  ///< How fast they lose their speed, a second.
    float startSize = 0.5f;
    float endSize = 1;
    Color startColor;
    Color endColor = colors::White.withAlpha(0);
    std::vector<Color> tints;  ///< If there are any, one of them multiplies each particle's colour.
    float spin = 0;            ///< At most so many degrees a second.
    float streak = 0;          ///< Drawn as long as their way in so many seconds.
    bool playsWhenShown = true;

    void play();
    void stop();           ///< Those in the air live on.
    bool playing() const;  ///< With no `rate`, until its burst has died away.

    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec3 origin;
        Vec3 velocity;
        float spin;
        Color tint;
    };

    /// What has been born so far, brought up to date only when it is to be drawn.
    struct Cloud {
        std::vector<Particle> particles;
        std::optional<double> burstDue;
        double nextBirth = 0;
        std::optional<Vec3> lastPlace;
        double lastTime = 0;
        Dice dice;
    };

    void onEnable() override;
    void onDisable() override;

    void catchUp() const;
    void emit(double birth, Vec3 place) const;
    Quad quadOf(const Particle& particle, Vec3 eye, Quat view) const;

    mutable Cloud cloud_;
    bool emitting_ = false;
    double began_ = 0;
    double stopped_ = 0;
    std::optional<std::uint64_t> hiddenInFrame_;
    bool wasEmitting_ = false;  ///< When it was hidden.
};

}  // namespace platform
