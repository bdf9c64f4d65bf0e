#include "platform/vehicles/chassis.h"

#include "platform/physics/simulation.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

using physics::fromBullet;
using physics::Gravity;
using physics::toBullet;
using time::Step;

// Accelerations are metres a second squared.
constexpr float Braking = 15;
constexpr float Coasting = 1.3f;
constexpr float Holding = 7;  ///< Below walking pace with no pedal down, so that it parks on a hill.
constexpr float TrailerRolling = 0.5f;
constexpr float SideGrip = 32;
constexpr float StandingSideGrip = 7;  ///< Low, so that a car that is rammed gives way.
constexpr float HillHelp = 0.75f;      ///< The share of a climb that the engine does not feel.
constexpr float WalkingPace = 1.5f;
constexpr float FastestReverse = 8;
/// The share of its speed a second that it loses while it is left, unsteered and at speed, rubbing along a
/// wall: a driver who steers off is let go, and one who leaves it on the barrier grinds along it. A bump at
/// town pace costs no more than the blow.
constexpr float Rubbing = 0.8f;
constexpr float RubbingFrom = 10;  ///< Metres a second; twice as fast, it rubs in full.

constexpr float YawResponse = 16;  ///< Per second.
constexpr float YawGrip = 14;      ///< Radians a second squared.
constexpr float Levelling = 5;     ///< The same, in the air.
constexpr float StrandedTime = 1.2f;
constexpr float PeelingOff = 0.03f;  ///< The sine of the angle at which it leaves a wall that it slid along.
/// Seconds for which a wall that it slid along still turns it away, as its body touches the wall only now
/// and then while it slides.
constexpr float WallMemory = 0.35f;

/// The sideways acceleration that full lock asks for. It grows with speed, but more slowly than a fixed
/// lock's.
float corneringAt(float speed) {
    return 11 + 0.2f * speed;
}

Vec3 along(Vec3 v, Vec3 axis) {
    return axis * glm::dot(v, axis);
}

/// The axis about which one direction turns onto another, as long as the angle in radians.
Vec3 turnBetween(Vec3 from, Vec3 to, Vec3 axisIfOpposed) {
    const Vec3 axis = glm::cross(from, to);
    const float angle = std::atan2(glm::length(axis), glm::dot(from, to));
    return angle > 3 ? axisIfOpposed * angle : unit(axis) * angle;
}

}  // namespace

Chassis::Chassis(const std::vector<Wheel>& wheels, Object vehicle)
    : kept_(vehicle.get<Body>().sharedActor()), actor_(*kept_), suspension_(vehicle, actor_, wheels) {
    // Amid the wheels, so that each bears the same load and the vehicle stands level.
    const Vec3 middle = suspension_.layout().middle / glm::max(vehicle.worldScale(), 1e-4f);
    vehicle.get<Body>().setCentreOfMass({middle.x, 1.3f * middle.y, middle.z});
}

void Chassis::press(float throttle, float brake, int direction) {
    if (direction < 0) std::swap(throttle, brake);
    command.drive = clamp01(throttle) * (1 - clamp01(brake)) * direction;
    command.brake = clamp01(brake);
}

// A tap is a small correction, the more so at speed; letting go straightens at once.
float Chassis::easedSteering(float steer, float wanted) const {
    if ((wanted - steer) * steer < 0) return approach(steer, wanted * steer > 0 ? wanted : 0, 7 * Step);
    return approach(steer, wanted, 6 / (1 + speed() / 22) * Step);
}

float Chassis::speed() const {
    return actor_.frozen() ? 0 : actor_.rigid.getLinearVelocity().length();
}

float Chassis::forwardSpeed() const {
    return actor_.frozen()
               ? 0
               : glm::dot(fromBullet(actor_.rigid.getLinearVelocity()), actor_.pose().rotation * AxisZ);
}

bool Chassis::onGround() const {
    return actor_.frozen() || suspension_.footing() > 0;
}

float Chassis::turningRadiusAt(float speed) const {
    const float tightest =
        suspension_.layout().wheelbase / std::tan(glm::radians(std::clamp(steeringLock, 1.0f, 80.0f)));
    return std::hypot(tightest, speed * speed / corneringAt(std::abs(speed)));
}

void Chassis::onPhysicsStep() {
    if (!actor_.present() || actor_.frozen()) return;
    service<physics::Simulation>().refresh();
    actor_.rebuild();
    actor_.wake();
    actor_.glancing = !fallen && strandedFor_ == 0;
    if (!fallen) suspension_.step();
    rememberWall();

    const Quat rotation = actor_.pose().rotation;
    Motion motion{fromBullet(actor_.rigid.getLinearVelocity()), fromBullet(actor_.rigid.getAngularVelocity()),
                  rotation * AxisX, rotation * AxisY, rotation * AxisZ};
    if (fallen) {
        topple(motion);
    } else if (suspension_.footing() > 0 || (actor_.scraping && motion.up.y > 0.7f)) {
        roll(motion);
    } else if (actor_.gravity) {
        fly(motion);
    }
    if (!fallen && actor_.gravity) getUp(motion);
    actor_.rigid.setLinearVelocity(toBullet(motion.velocity));
    actor_.rigid.setAngularVelocity(toBullet(motion.spin));
}

void Chassis::roll(Motion& motion) {
    const Vec3 normal = suspension_.groundNormal();
    const Vec3 ahead = unit(motion.forward - along(motion.forward, normal));
    const Vec3 across = glm::cross(normal, ahead);
    const Vec3 pull = actor_.gravity ? Gravity : Vec3{0};

    // Steadies the body over the ground; with one axle, or one track, nothing else would.
    const Vec3 tilting = motion.spin - along(motion.spin, normal);
    motion.spin += (turnBetween(motion.up, normal, motion.forward) * 25.0f - tilting * 4.0f) * Step;
    if (kind == Kind::Bike)
        motion.spin += motion.forward * (-10 * motion.right.y - glm::dot(motion.spin, motion.forward));
    if (kind == Kind::Trailer) return trail(motion, ahead, across);

    const float grip = std::clamp(2 * suspension_.footing(), 0.5f, 1.0f);
    const float speed = glm::dot(motion.velocity, ahead);
    const float forwardChange = nextSpeed(speed, glm::dot(pull, ahead), grip) - speed;

    const float lever = actor_.centre().z - suspension_.layout().pivotZ;
    float yawRate = glm::dot(motion.spin, normal);
    const float sideways = glm::dot(motion.velocity, across);
    const float wanted = wantedYawRate(speed, sideways - yawRate * lever, ahead, across);
    const float yawChange = std::clamp((wanted - yawRate) * YawResponse, -YawGrip, YawGrip) * grip * Step;
    yawRate += yawChange;
    const float slip = sideways + glm::dot(pull, across) * Step - yawRate * lever;
    const float sideGrip = std::lerp(StandingSideGrip, SideGrip, clamp01(std::abs(speed) / 10));
    const float sideChange = approach(slip, 0, sideGrip * grip * Step) - slip;

    // Gravity is still to come in this step, and is allowed for in both changes.
    motion.velocity +=
        ahead * (forwardChange - rubbedOff(speed) - glm::dot(pull, ahead) * Step) + across * sideChange;
    motion.spin += normal * yawChange;
    if (actor_.gravity) {
        const float downforce =
            std::min(0.005f * speed * speed, 12.0f);  // Keeps it on the road over a crest.
        motion.velocity -= normal * downforce * (suspension_.footing() - suspension_.bearing()) * Step;
    }
    sway(motion, forwardChange / Step, speed * yawRate);
}

void Chassis::trail(Motion& motion, Vec3 ahead, Vec3 across) const {
    const Vec3 coming = motion.velocity + Gravity * Step;
    const float speed = glm::dot(coming, ahead), slip = glm::dot(coming, across);
    const float resistance = std::abs(speed) < 0.1f ? Coasting : TrailerRolling;
    motion.velocity += ahead * (approach(speed, 0, resistance * Step) - speed);
    motion.velocity += across * (approach(slip, 0, SideGrip * Step) - slip);
    motion.spin -= along(motion.spin, motion.up) * smoothing(3, Step);
}

float Chassis::nextSpeed(float speed, float slopePull, float grip) const {
    const float pedal = std::abs(command.drive);
    const float way = std::copysign(1.0f, pedal > 0 ? command.drive : speed);
    const float pace = speed * way;
    const float limit = way > 0 || pedal == 0
                            ? topSpeed
                            : std::min(std::max(0.4f * topSpeed, std::min(topSpeed, 3.0f)), FastestReverse);
    float next = pace + slopePull * way * Step;

    if (pedal == 0) {
        const float drag = pace < WalkingPace ? Holding : Coasting + 0.03f * pace;
        next = approach(next, 0, std::max(drag, command.brake * Braking) * grip * Step);
    } else if (pace < -0.1f) {
        next = approach(next, 0, std::max(pedal, command.brake) * Braking * grip * Step);
    } else {
        // What a boost has added above the top speed ebbs away.
        const float ceiling =
            approach(std::max(pace, limit), limit, (1 + 0.3f * std::max(pace - limit, 0.0f)) * Step);
        const float share = std::min(pace / std::max(limit, 0.01f), 1.0f);
        const float push = pedal * acceleration * (1 - 0.65f * share * share) - (1 - pedal) * 0.03f * pace;
        next += (push + HillHelp * std::max(-slopePull * way, 0.0f)) * grip * Step;
        next = approach(std::min(next, ceiling), 0, command.brake * Braking * grip * Step);
    }
    return next * way;
}

void Chassis::rememberWall() {
    if (!forgiving) {
        wall_ = actor_.wall;
    } else if (actor_.wall != Vec3{0}) {
        wall_ = actor_.wall;
        sinceWall_ = 0;
    } else if ((sinceWall_ += Step) > WallMemory) {
        wall_ = Vec3{0};
    }
}

// The wall's drag acts low, along the side, and does not pitch the body as the brakes do.
float Chassis::rubbedOff(float speed) const {
    if (!forgiving || actor_.wall == Vec3{0} || command.steer != 0) return 0;
    const float drag = std::abs(speed) * Rubbing * clamp01((std::abs(speed) - RubbingFrom) / RubbingFrom);
    return std::copysign(std::min(drag, Braking), speed) * Step;
}

float Chassis::wantedYawRate(float speed, float slip, Vec3 ahead, Vec3 across) const {
    float rolling = speed, deflection = 0;
    const float peelingOff = forgiving ? PeelingOff : 0;
    if (const float into = -glm::dot(wall_, ahead) * command.drive; wall_ != Vec3{0} && into > -peelingOff) {
        // Driven against a wall it turns along it and a little away, so that it slides off; it can be
        // steered off it even from a standstill.
        if (into > 0 && std::abs(speed) < 2) rolling = std::copysign(std::min(2.0f, topSpeed), command.drive);
        const bool steeredAtWall = command.steer * glm::dot(wall_, across) < 0;
        if (into < 0.85f && !steeredAtWall)
            deflection = std::copysign(3 * (into + peelingOff), glm::dot(wall_, across) * command.drive);
    }
    // Knocked sideways, it swings its nose into the way it is going instead of spinning.
    const float skid =
        std::abs(slip) > 1 && speed > 4 ? 6 * std::atan2(slip - std::copysign(1.0f, slip), speed) : 0;
    return rolling * command.steer / turningRadiusAt(speed) + deflection + skid;
}

// The dive under braking and the roll in a bend are for the eye, and too small to lift a wheel.
void Chassis::sway(Motion& motion, float forwardPush, float sidePush) const {
    const Vec3 spread = suspension_.layout().spread;
    const Vec3 give{std::clamp(-forwardPush / Braking, -1.0f, 1.0f), 0,
                    std::clamp(sidePush / Braking, -1.0f, 1.0f)};
    constexpr float Dip = 0.04f;  // Metres at a wheel.
    const float stiffness =
        actor_.mass * Suspension::Frequency * Suspension::Frequency * suspension_.bearing();
    const auto leverage = [](float square) { return std::min(std::sqrt(square), 1.5f * square); };
    const Vec3 torque =
        (motion.right * give.x * leverage(spread.z) + motion.forward * give.z * leverage(spread.x)) * Dip *
        stiffness;
    motion.spin += fromBullet(actor_.rigid.getInvInertiaTensorWorld() * toBullet(torque * Step));
}

void Chassis::fly(Motion& motion) const {
    const Vec3 wanted = turnBetween(motion.up, AxisY, motion.forward) * 2.0f + AxisY * command.steer * 0.4f;
    motion.spin = approach(motion.spin, wanted, Levelling * Step);
}

// Left on its side or its roof, it hops back onto its wheels: the player is never stranded.
void Chassis::getUp(Motion& motion) {
    const bool overturned = motion.up.y < 0.5f && suspension_.footing() < 0.9f &&
                            (actor_.scraping || strandedFor_ > 0 || speed() < 1);
    strandedFor_ = overturned && rightingFor_ == 0 ? strandedFor_ + Step : 0;
    if (strandedFor_ > StrandedTime) {
        rightingFor_ = 0.8f;
        motion.velocity.y = 5;
    }
    if (rightingFor_ == 0) return;
    rightingFor_ = approach(rightingFor_, 0, Step);
    motion.spin = turnBetween(motion.up, AxisY, motion.forward) * 5.0f;
}

void Chassis::topple(Motion& motion) const {
    if (motion.up.y < 0.6f) return;
    const float side = motion.right.y > 0.01f ? 1.0f : -1.0f;
    motion.spin += motion.forward * (2.5f * side - glm::dot(motion.spin, motion.forward));
}

void Chassis::onAfterFrame() {
    const float speed = forwardSpeed();
    const float curvature = command.steer / turningRadiusAt(speed);
    // At speed the true angle is too small to see.
    const float steering =
        glm::degrees(std::atan(curvature * suspension_.layout().wheelbase)) * 0.8f + 6 * command.steer;
    suspension_.poseWheels(speed * time::frame(), steering);

    if (handlebar) {
        if (!handlebarRest_) handlebarRest_ = handlebar.localRotation();
        handlebar.setLocalRotation(*handlebarRest_ * aboutAxis(AxisY, steering));
    }
    if (!leaning) return;
    const float balance = glm::degrees(std::atan2(speed * speed * curvature, -Gravity.y));
    lean_ = std::lerp(lean_, fallen ? 0 : 0.58f * balance, smoothing(8, time::frame()));
    leaning.setLocalRotation(aboutAxis(AxisZ, -lean_));
}

}  // namespace platform
