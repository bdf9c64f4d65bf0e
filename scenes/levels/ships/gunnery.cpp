#include "scenes/levels/ships/gunnery.h"

#include "combat/ship_battle.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/mesh_builder.h"
#include "scenes/kit/wiring.h"
#include "scenes/sounds/sounds.h"

namespace roadshow {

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
    if (side == Side::Enemy) return shell.setTag("AiMissle");
    shell.add<LevelComplete>().Explosion = effects::explosion(4.5f);
    return shell;
}

/// A dotted arc that ends in a ring. Both keep their size on the screen.
class LineOfFire final : public QuadRenderer {
public:
    void addQuads(std::vector<Quad>& quads, const Camera& camera) const override {
        constexpr float Step = 0.09f;
        const auto& gun = self().parent().get<DeckGun>();
        std::vector<Vec3> arc{gun.pathAt(0)};
        std::optional<RayHit> hit;
        while (!hit && arc.back().y > 0) {
            const Vec3 from = arc.back(), to = gun.pathAt(Step * static_cast<float>(arc.size()));
            hit = castRay({from, unit(to - from)}, glm::distance(from, to),
                          {.layers = ~maskOf(Layer::Projectile)});
            arc.push_back(hit        ? hit->point
                          : to.y > 0 ? to
                                     : flat(glm::mix(from, to, from.y / (from.y - to.y))));
        }

        const bool onTarget = hit && hit->object.has<Helmsman>();
        const Color color = onTarget ? rgb(0x52ff4a) : Yellow;
        for (const Vec3 point : arc) quads.push_back(mark(point, camera, 0.006f, color, ringTexture(0)));
        quads.push_back(mark(arc.back(), camera, 0.04f, color, ringTexture(0.72f)));
    }

private:
    static TextureRef ringTexture(float hole) {
        return cached(std::to_string(hole), [&] {
            constexpr int Side = 60;
            auto ring = std::make_shared<Texture>(Side, Side);
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    const float out = glm::length((Vec2{x, y} + 0.5f) * (2.0f / Side) - 1.0f);
                    ring->at(x, y) = colors::White.withAlpha(20 * std::min(0.97f - out, out - hole));
                }
            return TextureRef{ring};
        });
    }

    /// It is drawn close to the eye, so that neither the water nor the target hides it.
    static Quad mark(Vec3 point, const Camera& camera, float size, Color color, TextureRef texture) {
        constexpr float Distance = 9;
        const Object eye = camera.self();
        const Vec3 centre = eye.position() + unit(point - eye.position()) * Distance;
        const Vec3 right = eye.right() * size * Distance, up = eye.up() * size * Distance;
        return {
            .corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
            .uvs = {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}},
            .color = color,
            .texture = std::move(texture)};
    }
};

}  // namespace

DeckGun& arm(Object muzzle, Side side) {
    muzzle.add<AudioSource>(sounds::cannon()).range = 320;
    auto& gun = muzzle.add<DeckGun>();
    gun.shell = Template{[side] { return cannonball(side); }};
    gun.smoke = effects::smokePuff(side == Side::Player ? 1.3f : 3);
    gun.reloadTime = side == Side::Player ? 2.4f : 4.5f;
    gun.shakesCamera = side == Side::Player;
    return gun;
}

Object addLineOfFire(DeckGun& gun) {
    return gun.self().addChild("LineOfFire").add<LineOfFire>().self();
}

GunController& addMachineGun(Object parent, Vec3 at, Object shooter) {
    const Object mount = parent.addChild("MachineGun", at);
    mount.add<AudioSource>().range = 150;

    const Object emitter = effects::sparks(mount, Vec3{0}, 0.8f);
    auto& flash = emitter.get<Particles>();
    flash.playsWhenShown = false;
    auto& tracers = effects::muzzleFlash(emitter).get<Particles>();
    tracers.rate = 7;
    tracers.startSpeed = 90;
    tracers.spread = 1;
    tracers.endSize = tracers.startSize = 0.3f;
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
