#include "core/controls/stunts.h"

#include "core/level/outcome.h"
#include "platform/physics/body.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace roadshow {

bool force::boostsAt(float yaw) {
    // With a hair to spare, since a heading does not read back exactly as it was set.
    constexpr float Window = 10.001f;
    return std::abs(std::remainder(yaw, 90.0f)) <= Window;
}

void force::onCollision(const Contact& contact) {
    if (contact.other.hasTag("force")) self().get<Body>().addForce(self().right() * Bump);
}

void force::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("force") && boostsAt(self().yaw())) {
        self().get<Body>().addForce(self().forward() * Boost);
    } else if (contact.other.hasTag("slow")) {
        time::setScale(0.1f);
        after(SlowTime, &force::wait);
    }
}

void force::wait() {
    time::setScale(1);
    // The quaternion's part, taken as degrees, leaves it within one of heading 0.
    if (game().i_CurrentLevel == 1) self().setLocalEuler({0, self().localRotation().y, 0});
}

void freez::onTrigger(const Contact& contact) {
    const std::string& gate = contact.other.tag();
    if (gate == "force") {
        takeOff(0, coll);
    } else if (gate == "force1") {
        comeDown(0, coll, coll1);
    } else if (gate == "force2") {
        takeOff(1, coll2);
    } else if (gate == "force3") {
        game().down = true;
        comeDown(1, coll2, coll3);
    }
}

void freez::takeOff(int section, Object colliders) {
    auto& body = player.get<Body>();
    body.setGravity(false);
    colliders.show();
    body.setAngularDrag(Drag);
    body.addTorque(player.forward() * Twist * time::frame());
    camer.show();
    use[section].show();
}

void freez::comeDown(int section, Object colliders, Object gate) {
    gate.hide();
    colliders.hide();
    auto& body = player.get<Body>();
    body.setMass(LandingMass);
    body.setGravity(true);
    body.setLocks(0);
    camer.hide();
    use[section].hide();
}

const Operations& freez::operations() const {
    static const Operations table{{"wait", &freez::wait}};
    return table;
}

void damager::onTrigger(const Contact& contact) {
    auto& body = self().get<Body>();
    if (contact.other.hasTag("jump")) {
        jump = true;
        body.addForce(self().up() * JumpForce);
        body.setAngularVelocity(Vec3{5});
    } else if (contact.other.hasTag("up")) {
        body.setAngularVelocity(Vec3{1});
        takeHit(contact.other);
    }
    if (barprogress > 0) return;
    man.hide();
    fir = true;
    wreck(3);
}

void damager::onCollision(const Contact& contact) {
    const std::string& obstacle = contact.other.tag();
    if (obstacle == "down") self().get<Body>().setAngularVelocity({2, 2, 0});
    if (obstacle == "force" || obstacle == "Head" || obstacle == "down") takeHit(contact.other);
    if (barprogress <= 0) wreck(0.5f);
}

void damager::takeHit(Object by) {
    // One crash is one hit. A vehicle that bounces back onto a trap, or is pinned by a moving one, touches
    // it again and again in a moment; only a fresh run at it, or another trap, costs another quarter.
    constexpr double SameCrash = 1;
    const bool fresh = by != lastHitBy || time::now() > lastBump + SameCrash;
    lastHitBy = by;
    lastBump = time::now();
    if (!fresh) return;
    barprogress -= 0.25f;
    bar.get<Sprite>().setClipWidth(clamp01(barprogress));
}

void damager::wreck(float failDelay) {
    // Rolling into something beyond the finish must not turn a win into a loss, and a wreck ends the level
    // once: a fail step left over from a later bump would end it again after a continue.
    if (game().gamewin || game().gameover) return;
    hidecontrols();
    game().gameover = true;
    after(failDelay, &damager::wait);
}

void damager::hidecontrols() {
    bar1.hide();
    hud::showClockAndPause(false);
    hud::scaleDrivingButtons(controls, 0);
}

void damager::onFrame() {
    if (std::exchange(fir, false)) fire.show();
    if (!std::exchange(jump, false)) return;
    moveLines(true);
    after(2, &damager::wait1);
}

void damager::wait1() {
    moveLines(false);
}

void damager::moveLines(bool up) {
    const auto move = [up](Object object, float raised, float lowered) {
        tween::move(object, up ? Tween{.y = raised, .speed = 5, .delay = 0.1f, .local = true}
                               : Tween{.y = lowered, .speed = 2.5f, .local = true});
    };
    if (game().i_CurrentLevel == 6) move(line1, -7.5f, -9.26f);
    if (game().i_CurrentLevel == 10) {
        move(line2, 4.5f, 2.03f);
    } else {
        move(line, -7.56f, LineAtRest);
    }
}

void damager::wait() {
    latchingFailStep();
}

}  // namespace roadshow
