/*
 * Builds particle emitters from small tables of numbers. The looping effects go through addSpray,
 * or through addPuffs, which calls it and adds a lumpy texture, and then set their own forces on
 * the Particles that they get back. The one-off templates start from a parentless object that
 * carries the sound and a time to live, hang emitters beneath it and turn each into a single burst
 * with makeBurst. Speeds, sprite sizes and accelerations are multiplied by the size while times,
 * rates and angles are not, so a larger effect keeps its shape and rhythm.
 */
#include "scenes/kit/effects.h"

#include "platform/animation/particles.h"
#include "platform/render/camera.h"
#include "scenes/kit/palette.h"
#include "scenes/sounds/sounds.h"

namespace roadshow::effects {
namespace {

using namespace palette;

constexpr Color Flame = rgb(0xffe14d);
constexpr Color Ember = rgb(0xf03c14);

/// The numbers that every effect needs. Effects are kept to a few dozen sprites, since each is blended.
struct Spray {
    float rate;
    float lifetime;
    float speed;
    float spread;
    Vec2 size;  ///< At birth and at death.
    Color from;
    Color to;
};

/// A lumpy ball, lit from above, to suit the faceted world.
TextureRef puffTexture() {
    return cached([] {
        constexpr int Side = 48;
        auto puff = std::make_shared<Texture>(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // Takes the middle of the pixel to the range -1 to 1: column 0 gives 0.5 / 24 - 1
                // = -0.98 and column 47 gives 0.98.
                const Vec2 point = (Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f;
                // The absolute sine makes five lobes in a turn. It is 1 at both ends of the range
                // of atan2, so the outline closes without a step, where the plain sine would jump
                // between -1 and 1.
                const float edge = 0.88f + 0.1f * std::abs(std::sin(2.5f * std::atan2(point.y, point.x)));
                // The edge lies between 0.88 and 0.98 from the middle, so the cover has all but
                // gone at the border and the texture's square does not show.
                const float cover = 1 - glm::smoothstep(edge - 0.25f, edge, glm::length(point));
                puff->at(x, y) = colors::White.shaded(0.92f + 0.08f * point.y).withAlpha(cover);
            }
        return TextureRef{puff};
    });
}

// Without a parent the emitter becomes an object of its own, and `at` is then its place in the
// world. The reference that comes back lets the caller set what a Spray does not hold.
Particles& addSpray(Object parent, std::string name, Vec3 at, float scale, const Spray& spray) {
    const Object object = parent ? parent.addChild(std::move(name)) : Object::create(std::move(name));
    auto& particles = object.setLocalPosition(at).add<Particles>();
    particles.rate = spray.rate;
    particles.startLifetime = spray.lifetime;
    // Lifetime stays as it is, so the distance covered grows with the scale: 1.6 m/s for 0.75 s is
    // 1.2 m at scale 1, and 3.2 m/s gives 2.4 m at scale 2.
    particles.startSpeed = spray.speed * scale;
    particles.spread = spray.spread;
    particles.startSize = spray.size.x * scale;
    particles.endSize = spray.size.y * scale;
    particles.startColor = spray.from;
    particles.endColor = spray.to;
    return particles;
}

Particles& addPuffs(Object parent, std::string name, Vec3 at, float scale, const Spray& spray) {
    Particles& puffs = addSpray(parent, std::move(name), at, scale, spray);
    puffs.texture = puffTexture();
    puffs.spin = 70;
    puffs.volume = Vec3{0.6f, 0.1f, 0.6f} * scale;
    return puffs;
}

// Replaces whatever rate the emitter was given, so an effect made to loop, such as sparks, can
// serve as a burst too.
void makeBurst(Particles& particles, int count, float drag) {
    particles.rate = 0;
    particles.burst = count;
    particles.drag = drag;
}

// The lifetime has to outlast the longest-lived sprite beneath the object, or the effect is cut
// off: the explosion allows 2.5 s for smoke that lasts 1.8 s, and the smoke puff 1.2 s for 1 s.
Object oneOff(std::string name, SoundRef sound, float volume, float lifetime) {
    const Object object = Object::create(std::move(name));
    auto& source = object.add<AudioSource>(std::move(sound));
    source.playsWhenShown = true;
    source.volume = volume;
    source.range = 200;
    object.destroy(lifetime);
    return object;
}

/// Keeps the rain above and ahead of the eye, where the view will be by the time that it has fallen.
class RainCloud final : public Component {
    void onAfterFrame() override {
        // With no camera there is nothing to follow, and the cloud stays where it was.
        if (Camera::all().empty()) return;
        const Object eye = Camera::main().self();
        // Only the yaw of the eye is used, so looking up or down does not move the cloud. The
        // pitch of 172 degrees turns the emitter's up axis to point down, 8 degrees off the
        // vertical, and as it is set in the world the slant does not turn with the camera.
        self().setPosition(eye.position() + heading(eye.yaw()) * 15.0f + AxisY * 6.0f).setEuler({172, 0, 0});
    }
};

}  // namespace

Object fire(Object parent, Vec3 at, float size) {
    Particles& flames = addPuffs(parent, "Fire", at, size,
                                 {26, 0.75f, 1.6f, 14, {0.95f, 0.2f}, Flame, Ember.withAlpha(0.6f)});
    // Upward, so that the flames quicken as they rise. It takes the size as the speed does, to
    // keep the proportions of the plume.
    flames.acceleration = AxisY * 2.5f * size;
    return flames.self();
}

Object smoke(Object parent, Vec3 at, float size) {
    return addPuffs(parent, "Smoke", at, size,
                    {7, 2.2f, 1.7f, 14, {0.6f, 1.8f}, Charcoal.withAlpha(0.75f), Grey.withAlpha(0)})
        .self();
}

Object dust(Object parent, Vec3 at, float size) {
    Particles& cloud = addPuffs(parent, "Dust", at, size,
                                {12, 1.2f, 1.6f, 65, {0.5f, 1.4f}, Dirt.withAlpha(0.7f), Sand.withAlpha(0)});
    cloud.drag = 1.5f;
    return cloud.self();
}

Object sparks(Object parent, Vec3 at, float size) {
    Particles& shower = addSpray(parent, "Sparks", at, size, {50, 0.6f, 6, 65, {0.09f, 0.04f}, Flame, Ember});
    shower.acceleration = -AxisY * 10.0f * size;
    shower.streak = 0.05f;
    return shower.self();
}

Object splash(Object parent, Vec3 at, float size) {
    Particles& drops = addPuffs(parent, "Splash", at, size,
                                {36, 0.7f, 3.8f, 32, {0.2f, 0.45f}, White, SkyBlue.withAlpha(0.1f)});
    drops.acceleration = -AxisY * 10.0f * size;
    return drops.self();
}

Object wake(Object parent, Vec3 at, float size) {
    Particles& foam = addPuffs(parent, "Wake", at, size,
                               {22, 1.2f, 0.9f, 90, {0.45f, 1}, White.withAlpha(0.8f), White.withAlpha(0)});
    foam.acceleration = -AxisY * 0.8f * size;
    return foam.self();
}

Object fireworks(Object parent, Vec3 at, float size) {
    // The emitter itself is raised 9 m for each unit of size, so callers pass the place on the
    // ground.
    Particles& stars = addSpray(parent, "Fireworks", at + AxisY * 9.0f * size, size,
                                {2.2f, 1.5f, 10, 180, {0.4f, 0.14f}, White, White.withAlpha(0.3f)});
    stars.cluster = 45;
    stars.tints = {Red, Yellow, Lime, SkyBlue, Pink, Orange};
    stars.volume = Vec3{14, 4, 8} * size;
    stars.acceleration = -AxisY * 2.0f * size;
    stars.drag = 2.4f;
    stars.streak = 0.15f;
    return stars.self();
}

Object confetti(Object parent, Vec3 at, float size) {
    Particles& paper =
        addSpray(parent, "Confetti", at, size, {60, 2.2f, 11, 35, {0.15f, 0.12f}, White, White});
    // Plain white squares in place of the lumpy puff, so that each scrap has straight edges and
    // takes its colour from the tints alone.
    paper.texture = cached([] { return TextureRef{std::make_shared<Texture>(3, 3, colors::White)}; });
    paper.tints.assign(Paints.begin(), Paints.end());
    paper.acceleration = -AxisY * 2.2f * size;
    paper.drag = 2;
    paper.spin = 500;
    return paper.self();
}

Object muzzleFlash(Object parent, Vec3 at, float size) {
    Particles& flash =
        addSpray(parent, "MuzzleFlash", at, size, {45, 0.08f, 11, 9, {0.6f, 0.25f}, LampLight, Orange});
    flash.streak = 0.03f;
    // Sprites leave along the emitter's up axis, which a quarter turn about x lays along the
    // parent's forward axis.
    return flash.self().setLocalEuler({90, 0, 0});
}

Object rain(Object parent) {
    constexpr Color Drop = rgb(0xd5e4f5, 0.55f);
    // At 20 m/s for 0.6 s a drop covers 12 m, from about 6 m above the eye to 6 m below it. The
    // rate keeps some 800 * 0.6 = 480 drops alive.
    Particles& drops = addSpray(parent, "Rain", Vec3{0}, 1, {800, 0.6f, 20, 2, {0.035f, 0.035f}, Drop, Drop});
    drops.volume = {28, 3, 32};
    drops.streak = 0.05f;
    drops.self().add<RainCloud>();
    return drops.self();
}

Template explosion(float size) {
    // The size is captured by value because the function runs when the template is used, after
    // this call has returned.
    return {[size] {
        const Object blast = oneOff("Explosion", sounds::explosion(), 1, 2.5f);
        makeBurst(addPuffs(blast, "Smoke", Vec3{0}, size,
                           {0, 1.8f, 6, 80, {1.2f, 2.8f}, Charcoal, Grey.withAlpha(0)}),
                  8, 2);
        makeBurst(addPuffs(blast, "Ball", Vec3{0}, size,
                           {0, 0.65f, 9, 110, {1.3f, 2.2f}, Flame, Ember.withAlpha(0)}),
                  12, 5);
        // The sparks come as a looping effect of twice the size; the burst sets their rate of 50
        // to 0 and lets 24 go at once.
        makeBurst(sparks(blast, Vec3{0}, size * 2).get<Particles>(), 24, 0);
        return blast;
    }};
}

Template smokePuff(float size) {
    return {[size] {
        const Object puff = oneOff("SmokePuff", sounds::whoosh(), 0.4f, 1.2f);
        makeBurst(addPuffs(puff, "Smoke", Vec3{0}, size,
                           {0, 1, 2.5f, 120, {0.5f, 1.4f}, White.withAlpha(0.8f), Grey.withAlpha(0)}),
                  6, 3);
        return puff;
    }};
}

}  // namespace roadshow::effects
