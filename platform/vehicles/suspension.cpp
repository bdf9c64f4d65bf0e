/*
 * Carries a rigid body on Bullet's ray-cast vehicle, with this class as its own ray caster and
 * Bullet's wheel friction switched off. Each `step` refreshes the wheels' geometry, lets Bullet
 * cast the rays and apply the springs, and then takes out speed that would drive the body past its
 * bumpers. The casts also gather the footing, bearing and ground normal that are read afterwards.
 * `poseWheels` shows the resulting spring lengths on the models.
 */
#include "platform/vehicles/suspension.h"

#include "platform/runtime/time.h"

namespace platform {
namespace {

using physics::fromBullet;
using physics::toBullet;

// How far a spring of this frequency gives under the body's weight.
constexpr float Sag = -physics::Gravity.y / (Suspension::Frequency * Suspension::Frequency);
constexpr float Strut = 0.35f;    ///< The rays begin this far above the hubs, so that a hard landing is seen.
constexpr float Travel = 0.1f;    ///< Up from rest, as far as the bumper.
constexpr float NearMiss = 0.3f;  ///< A wheel this far off the ground still grips.
constexpr float DampingRatio = 0.6f;
constexpr float SteepestGround = 0.45f;

}  // namespace

Suspension::Suspension(Object vehicle, physics::Actor& actor, const std::vector<Wheel>& wheels)
    : btRaycastVehicle({}, &actor.rigid, this), vehicle_(vehicle), actor_(actor) {
    setCoordinateSystem(0, 1, 2);
    btVehicleTuning tuning;
    // Bullet multiplies stiffness and damping by the body's mass, so the bounce is the same for a
    // light and a heavy vehicle. Dividing by the number of wheels, of which there must be at least
    // one, makes them share the work.
    tuning.m_suspensionStiffness = Frequency * Frequency / wheels.size();
    tuning.m_suspensionCompression = tuning.m_suspensionDamping =
        2 * DampingRatio * Frequency / wheels.size();
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
    for (const Wheel& wheel : wheels) {
        // The models must stand in their rest pose now, as `poseWheels` later moves them relative
        // to what is stored here.
        corners_.push_back({wheel, wheel.model.localPosition(), wheel.model.localRotation()});
        // The spring is longer than the strut by the sag, so under the vehicle's weight it settles
        // at `Strut`, with the hubs where they were modelled.
        addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, Strut + Sag, wheel.radius, tuning, wheel.steers)
            .m_raycastInfo.m_suspensionLength = Strut;
    }
    measure();
}

void Suspension::measure() {
    scale_ = vehicle_.worldScale();
    layout_ = {};
    const float share = 1.0f / corners_.size();
    for (const Corner& corner : corners_) layout_.middle += corner.hub * scale_ * share;

    float fixedZ = 0, fixedCount = 0;
    for (const Corner& corner : corners_) {
        const Vec3 out = corner.hub * scale_ - layout_.middle;
        layout_.spread += out * out * share;
        if (corner.wheel.steers) continue;
        fixedZ += corner.hub.z * scale_.z;
        ++fixedCount;
    }
    // With fixed wheels at z = -1.2 and steered ones at 1.3, the pivot is -1.2 and the wheelbase
    // 2.5. If all the wheels steer, the middle serves as the pivot.
    layout_.pivotZ = fixedCount > 0 ? fixedZ / fixedCount : layout_.middle.z;
    layout_.wheelbase = 0.3f;
    for (const Corner& corner : corners_)
        layout_.wheelbase = std::max(layout_.wheelbase, std::abs(corner.hub.z * scale_.z - layout_.pivotZ));
}

void Suspension::step() {
    if (!physics::alike(scale_, vehicle_.worldScale())) measure();
    for (int index = 0; index < getNumWheels(); ++index) {
        btWheelInfo& wheel = getWheelInfo(index);
        // Bullet counts from the centre of mass, the hubs from the vehicle's object.
        wheel.m_chassisConnectionPointCS =
            toBullet(corners_[index].hub * scale_ + AxisY * Strut - actor_.centre());
        wheel.m_wheelsRadius = corners_[index].wheel.radius * scale_.y;
    }
    // `castRay` adds to these during `updateVehicle`, so they are cleared before it and the normal
    // is made a unit after it.
    footing_ = bearing_ = 0;
    groundNormal_ = Vec3{0};
    updateVehicle(time::Step);
    groundNormal_ = footing_ > 0 ? unit(groundNormal_) : AxisY;
    stopAtBumpers();
}

void* Suspension::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float length = from.distance(to);
    const Ray ray{fromBullet(from), -(actor_.pose().rotation * AxisY)};
    // The ray begins at its wheel's hard point.
    int wheel = 0;
    while (wheel + 1 < getNumWheels() && getWheelInfo(wheel).m_raycastInfo.m_hardPointWS != from) ++wheel;
    const auto hit =
        corners_[wheel].ray.cast(ray, length + NearMiss, {.ignoring = vehicle_, .movables = false});
    // Ground more than about 63 degrees from square to the vehicle's own up axis is no footing but
    // a wall.
    if (!hit || -glm::dot(hit->normal, ray.direction) < SteepestGround) return nullptr;
    footing_ += 1.0f / corners_.size();
    groundNormal_ += hit->normal;
    // A near miss gives grip but no spring force: with three wheels of four down and the last 0.2
    // above the ground, footing is 1 and bearing 0.75.
    if (hit->distance > length) return nullptr;

    bearing_ += 1.0f / corners_.size();
    result.m_hitPointInWorld = toBullet(hit->point);
    result.m_hitNormalInWorld = toBullet(hit->normal);
    result.m_distFraction = hit->distance / length;
    return this;
}

// Springs alone would let a landing or the foot of a ramp slam the body into the ground.
void Suspension::stopAtBumpers() {
    constexpr int Passes = 4;
    btRigidBody& rigid = actor_.rigid;
    // An impulse at one wheel changes the speed at the others, so each pass takes out half the
    // excess and the passes even it out.
    for (int pass = 0; pass < Passes; ++pass) {
        for (int index = 0; index < getNumWheels(); ++index) {
            const auto& ray = getWheelInfo(index).m_raycastInfo;
            if (!ray.m_isInContact) continue;
            const btVector3 arm = ray.m_contactPointWS - rigid.getCenterOfMassPosition();
            const float room = std::max(ray.m_suspensionLength - (Strut - Travel), 0.0f);
            // The speed into the ground beyond what uses up the remaining room in one step. With
            // 0.05 metres left and a step of 0.02 seconds, say, 2.5 m/s is let through.
            const float excess =
                -rigid.getVelocityInLocalPoint(arm).dot(ray.m_contactNormalWS) - room / time::Step;
            if (excess <= 0) continue;
            const float impulse =
                0.5f * excess / rigid.computeImpulseDenominator(ray.m_contactPointWS, ray.m_contactNormalWS);
            rigid.applyImpulse(ray.m_contactNormalWS * impulse, arm);
        }
    }
}

void Suspension::poseWheels(float distanceRolled, float steeringDegrees) {
    if (scale_.y <= 0) return;
    for (int index = 0; index < getNumWheels(); ++index) {
        Corner& corner = corners_[index];
        if (!corner.wheel.model) continue;
        const float lift =
            std::min(Strut - getWheelInfo(index).m_raycastInfo.m_suspensionLength, 1.5f * Travel);
        // Steered wheels behind the pivot turn the opposite way, so that all follow one curve.
        const float side = corner.hub.z * scale_.z < layout_.pivotZ ? -1.0f : 1.0f;
        corner.spin =
            positiveAngle(corner.spin + glm::degrees(distanceRolled / (corner.wheel.radius * scale_.y)));
        const Quat steered = aboutAxis(AxisY, corner.wheel.steers ? side * steeringDegrees : 0);
        // Applied from right to left: rest pose, roll about the axle, then steering, so that the
        // steering axis stays upright as the wheel rolls.
        corner.wheel.model.setLocalPosition(corner.hub + AxisY * lift / scale_.y)
            .setLocalRotation(steered * aboutAxis(AxisX, corner.spin) * corner.rest);
    }
}

}  // namespace platform
