/*
 * Makes the shells and guns that ships fight with, and draws the player's aim. arm gives a muzzle
 * a DeckGun with a template that builds its shells, and each shell carries further templates for
 * its burst and splash. The line of fire hangs under the muzzle and the lead marks under the line,
 * so they reach the gun through their parents and the marks are hidden with the line.
 */
#include "scenes/levels/ships/gunnery.h"

#include "combat/ship_battle.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

using platform::Quad;
using platform::QuadRenderer;

namespace {

using namespace palette;

constexpr float ShellRadius = 0.45f;

/// A column of water, which removes itself.
Object waterspout() {
    const Object spout = Object::create("Waterspout");
    auto& drops = effects::splash(spout, Vec3{0}, 4).get<Particles>();
    drops.rate = 40;
    drops.spread = 10;
    drops.startSize = 2;
    drops.endSize = 3.4f;
    drops.endColor = White.withAlpha(0.35f);
    drops.startSpeed = 19;
    drops.startLifetime = 1.7f;
    drops.acceleration = -AxisY * 19.0f;
    // The last drops start at 0.9 s and live for 1.7 s, until 2.6 s. The spout is destroyed at 2.7
    // s, so a longer life or a later stop needs a later end as well.
    afterShown(spout, 0.9f, [drops = Ref{drops}] { drops->stop(); });
    soundWhenShown(spout, sounds::splash()).get<AudioSource>().range = 260;
    spout.destroy(2.7f);
    return spout;
}

Object cannonball(Side side) {
    const Object shell = Object::create("Shell").setLayer(Layer::Projectile);
    addPart(shell, "Ball", cached([] { return MeshBuilder().color(Black).sphere({}, ShellRadius).build(); }));
    auto& trail = effects::smoke(shell, Vec3{0}, 0.7f).get<Particles>();
    trail.rate = 45;
    trail.startLifetime = 0.6f;
    trail.startColor = side == Side::Player ? LampLight : Orange;
    shell.add<Body>(4.0f).setFast(true);
    shell.add<SphereCollider>(ShellRadius);
    auto& flight = shell.add<CannonShell>();
    flight.burst = effects::explosion(side == Side::Player ? 2.2f : 1.1f);
    flight.splash = Template{waterspout};
    // An enemy shell is finished here, told apart by its tag; only the player's goes on to get
    // LevelComplete.
    if (side == Side::Enemy) return shell.setTag("AiMissle");
    shell.add<LevelComplete>().Explosion = effects::explosion(4.5f);
    return shell;
}

TextureRef ringTexture(float hole) {
    // The hole is the key, so each width is drawn once and then shared.
    return cached(std::to_string(hole), [&] {
        constexpr int Side = 60;
        auto ring = std::make_shared<Texture>(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const float out = glm::length((Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f);
                // The alpha is 0 at both rims and reaches 1 at 0.05 inside them, which softens the
                // edges. With a hole of 0.72, a pixel at 0.74 gets 0.4, and one outside the band a
                // negative value. A hole of 0 gives a dot.
                ring->at(x, y) = colors::White.withAlpha(20 * std::min(0.97f - out, out - hole));
            }
        return TextureRef{ring};
    });
}

/// A mark of a size on the screen. It is drawn close to the eye, so that neither the water nor the
/// target hides it.
Quad markOnScreen(Vec3 point, const Camera& camera, float size, Color color, TextureRef texture) {
    constexpr float Distance = 9;
    const Object eye = camera.self();
    // The mark moves along the line of sight to 9 from the eye, and its half-width is scaled by
    // the same 9, so it looks the same size at any range: 0.04 becomes 0.36. The point must not be
    // at the eye itself, where there is no direction to take.
    const Vec3 centre = eye.position() + unit(point - eye.position()) * Distance;
    const Vec3 right = eye.right() * size * Distance, up = eye.up() * size * Distance;
    return {.corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
            .uvs = {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .color = color,
            .texture = std::move(texture)};
}

/// A dotted arc that ends in a ring where the shell would come down: green when the shell would meet a
/// ship that has a lead mark.
class LineOfFire final : public QuadRenderer {
public:
    std::vector<Ref<LeadMark>> marks;

    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override {
        const auto& gun = self().parent().get<DeckGun>();
        // One flight serves the colour test, the dots and the final ring, so these agree. It must
        // hold at least one point, as the last is read unconditionally.
        const std::vector<Vec3> flight = gun.flight();
        const bool onTarget =
            std::ranges::any_of(marks, [&](const auto& mark) { return mark->covers(flight); });
        const Color color = onTarget ? rgb(0x52ff4a) : Yellow;
        for (const Vec3 point : flight)
            quads.push_back(markOnScreen(point, camera, 0.006f, color, ringTexture(0)));
        quads.push_back(markOnScreen(flight.back(), camera, 0.04f, color, ringTexture(0.72f)));
    }
};

/// A wide, thin ring round the point where the gun must be laid: the player's ring goes inside it.
class LeadRing final : public QuadRenderer {
public:
    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override {
        // The ring's inner edge is at 0.86 * 0.062, about 0.053, which leaves room for the
        // player's ring with its rim at about 0.039.
        if (self().get<LeadMark>().inReach())
            quads.push_back(markOnScreen(self().position(), camera, 0.062f, White, ringTexture(0.86f)));
    }
};

}  // namespace

DeckGun& arm(Object muzzle, Side side) {
    muzzle.add<AudioSource>(sounds::cannon()).range = 320;
    auto& gun = muzzle.add<DeckGun>();
    // The side is captured by value because the template makes shells after arm has returned.
    gun.shell = Template{[side] { return cannonball(side); }};
    gun.smoke = effects::smokePuff(side == Side::Player ? 1.3f : 3);
    gun.reloadTime = side == Side::Player ? 2.4f : 4.5f;
    gun.shakesCamera = side == Side::Player;
    return gun;
}

Object addLineOfFire(DeckGun& gun) {
    return gun.self().addChild("LineOfFire").add<LineOfFire>().self();
}

Object addLeadMark(Object lineOfFire, Object target) {
    const Object mark = lineOfFire.addChild("LeadMark");
    auto& lead = mark.add<LeadMark>();
    lead.gun = lineOfFire.parent().get<DeckGun>();
    lead.target = target;
    mark.add<LeadRing>();
    // Only marks on this list can turn the line green; one left off would still draw its ring.
    lineOfFire.get<LineOfFire>().marks.push_back(lead);
    return mark;
}

GunController& addMachineGun(Object parent, Vec3 at, Object shooter) {
    const Object mount = parent.addChild("MachineGun", at);
    mount.add<AudioSource>().range = 150;

    const Object emitter = effects::sparks(mount, Vec3{0}, 0.8f);
    auto& flash = emitter.get<Particles>();
    flash.playsWhenShown = false;
    auto& tracers = effects::muzzleFlash(emitter).get<Particles>();
    // Equal to the gun's fireRate below; change both together to keep the tracers in step with the
    // shots.
    tracers.rate = 7;
    tracers.startSpeed = 90;
    tracers.spread = 1;
    tracers.endSize = tracers.startSize = 0.3f;
    // The flash does not start on being shown, and the tracers are shown only while it plays, so
    // an idle gun shows neither.
    showWhile(mount, tracers.self(), [flash = Ref{flash}] { return flash->playing(); });

    const Object glow = mount.addChild("Glow");
    glow.add<Light>().color = Orange;

    auto& gun = mount.add<GunController>();
    gun.shooter = shooter;
    gun.muzzleTip = mount;
    gun.fireRate = 7;
    gun.fireRange = 60;
    gun.baseDamage = 0.8f;
    gun.clipSize = 8;
    gun.reloadTime = 2.2f;
    gun.shotSound = sounds::shot();
    gun.hitParticle = Template{[] { return effects::sparks({}, Vec3{0}, 1.2f); }};
    gun.traceFire = tracers;
    gun.shootingEmitter = emitter.add<GunParticles>();
    gun.shotLight = glow.add<ShotLight>();
    return gun;
}

}  // namespace roadshow
