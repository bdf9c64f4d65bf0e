/*
 * Simulates particles only when they are drawn: addQuads first lets catchUp create the births that
 * have fallen due and drop the dead, then works out each quad directly from the particle's age.
 * Nothing is integrated from frame to frame, so a cloud that was out of sight costs nothing until
 * it is seen again. play() and stop() merely record times, which catchUp reads later.
 */
#include "platform/animation/particles.h"

#include "platform/render/camera.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

TextureRef softDot() {
    return cached([] {
        constexpr int Side = 30;
        auto dot = std::make_shared<Texture>(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // Pixel centres are mapped to the range -1 to 1: in a side of 30, pixel 0 lies at
                // about -0.97. The dot is thus centred, and its corners are fully clear.
                const float radius = glm::length((Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f);
                dot->at(x, y) = colors::White.withAlpha(1 - glm::smoothstep(0.35f, 0.98f, radius));
            }
        return TextureRef{dot};
    });
}

/// A direction within so many degrees of the y axis, each as likely as any other.
Vec3 withinCone(float degrees, Dice& dice) {
    // Equal slices of a sphere's height have equal areas, so an even choice of height spreads
    // directions evenly; an even choice of angle would crowd them around the axis.
    const float height = dice.real(std::cos(glm::radians(degrees)), 1);
    return heading(dice.real(0, 360)) * std::sqrt(std::max(0.0f, 1 - height * height)) + AxisY * height;
}

}  // namespace

void Particles::play() {
    // A steady source that is already running goes on undisturbed, but one with only a burst can
    // be fired again.
    if (emitting_ && rate > 0) return;
    emitting_ = true;
    began_ = time::now();
    cloud_.nextBirth = began_;
    if (burst > 0) cloud_.burstDue = began_;
}

void Particles::stop() {
    // Only the first stop counts. A later one would move the end forward and let catchUp add
    // births for the time in between.
    if (emitting_) stopped_ = time::now();
    emitting_ = false;
}

bool Particles::playing() const {
    return emitting_ && (rate > 0 || time::now() < began_ + startLifetime);
}

void Particles::onEnable() {
    QuadRenderer::onEnable();
    // Nobody has seen it go if it is back within the frame, so it carries on as it was.
    if (hiddenInFrame_ == time::frameCount()) {
        // onDisable has already called stop(), so the earlier state comes from wasEmitting_.
        emitting_ = emitting_ || wasEmitting_;
        if (playsWhenShown && !playing()) play();
        return;
    }
    cloud_ = {.dice = Dice{id() + time::frameCount()}};
    // emitting_ is set here if play() was called while disabled. It is cleared first, or play()
    // would return early for a steady source and leave the new cloud without its first birth time.
    if (std::exchange(emitting_, false) || playsWhenShown) play();
}

void Particles::onDisable() {
    QuadRenderer::onDisable();
    hiddenInFrame_ = time::frameCount();
    wasEmitting_ = emitting_;
    stop();
}

void Particles::emit(double birth, Vec3 place) const {
    Dice& dice = cloud_.dice;
    const Quat rotation = self().rotation();
    const Vec3 offset{dice.real(-0.5f, 0.5f), dice.real(-0.5f, 0.5f), dice.real(-0.5f, 0.5f)};
    // Offset and tint are drawn once for the whole cluster; speed, direction, lifetime and spin
    // differ within it.
    const Color tint = tints.empty() ? colors::White : dice.pick(tints);
    for (int count = 0; count < cluster; ++count)
        cloud_.particles.push_back({
            .birth = birth,
            .lifetime = startLifetime * dice.real(0.75f, 1),
            .origin = place + rotation * (offset * volume),
            .velocity = rotation * withinCone(spread, dice) * startSpeed * dice.real(0.7f, 1),
            .spin = dice.real(-spin, spin),
            .tint = tint,
        });
}

void Particles::catchUp() const {
    const double now = time::now();
    const Vec3 place = self().position();
    // Births since the last drawing are spread along the way that the object has come, so a trail has no
    // gaps.
    const auto placeAt = [&](double birth) {
        const double interval = now - cloud_.lastTime;
        // A second camera in the same frame finds no time passed, and this avoids dividing by
        // zero. Otherwise, with 0.1 s since the last drawing, a birth 0.025 s ago lies a quarter
        // of the way back.
        if (!cloud_.lastPlace || interval <= 0) return place;
        return glm::mix(place, *cloud_.lastPlace, clamp01(static_cast<float>((now - birth) / interval)));
    };

    if (const auto due = std::exchange(cloud_.burstDue, std::nullopt))
        for (int count = 0; count < burst; ++count) emit(*due, place);

    if (rate > 0) {
        double& birth = cloud_.nextBirth;
        // Births that would be dead by now are skipped. With a lifetime of 2 and a rate of 10, a
        // minute unseen costs about 20 births instead of 600.
        birth = std::max(birth, now - startLifetime);
        for (const double end = emitting_ ? now : stopped_; birth < end; birth += 1.0 / rate)
            emit(birth, placeAt(birth));
    }

    // Also removes a particle with no lifetime, by which quadOf would divide.
    std::erase_if(cloud_.particles, [&](const Particle& one) { return now - one.birth >= one.lifetime; });
    cloud_.lastPlace = place;
    cloud_.lastTime = now;
}

Quad Particles::quadOf(const Particle& particle, Vec3 eye, Quat view) const {
    const float age = static_cast<float>(time::now() - particle.birth);
    const float share = age / particle.lifetime;
    // Seconds at the starting velocity that cover the same way under drag. The share of that
    // velocity still left is therefore 1 - drag * coasted, as used for streaks below.
    const float coasted = drag > 0 ? smoothing(drag, age) / drag : age;
    const Vec3 centre = particle.origin + particle.velocity * coasted + acceleration * (age * age / 2);
    const float size = glm::mix(startSize, endSize, share);

    const Quat turned = spin > 0 ? view * aboutAxis(AxisZ, particle.spin * (age + 1)) : view;
    Vec3 across = turned * AxisX * (size / 2);
    Vec3 along = turned * AxisY * (size / 2);
    if (streak > 0) {
        const Vec3 velocity = particle.velocity * (1 - drag * coasted) + acceleration * age;
        // At right angles to both the motion and the line of sight, so a streak turns its broad
        // side to the eye.
        across = unit(glm::cross(velocity, centre - eye)) * (size / 2);
        along = (velocity * streak + unit(velocity) * size) / 2.0f;
    }

    // One that drifts up to the eye fades out instead of filling the screen.
    const float clearance = clamp01(glm::distance(centre, eye) / std::max(size, 0.5f) - 1.2f);
    const Color color = startColor.mixed(endColor, share);
    const Color& tint = particle.tint;
    return {
        .corners = {centre - across - along, centre + across - along, centre + across + along,
                    centre - across + along},
        .uvs = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}},
        .color = Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * clearance},
        .blend = blend,
    };
}

void Particles::addQuads(std::vector<Quad>& quads, const Camera& camera) const {
    catchUp();
    if (cloud_.particles.empty()) return;
    const TextureRef picture = texture ? texture : softDot();
    const Vec3 eye = camera.self().position();
    const Quat view = camera.self().rotation();
    for (const Particle& particle : cloud_.particles) {
        Quad quad = quadOf(particle, eye, view);
        // Drops the ones faded out near the eye as well: at size 1 that is any within a distance
        // of 1.2.
        if (quad.color.a == 0) continue;
        quad.texture = picture;
        quads.push_back(std::move(quad));
    }
}

}  // namespace platform
