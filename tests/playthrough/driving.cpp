// How the driver drives.
#include "core/hud/guidance.h"
#include "core/level/outcome.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/places/traffic.h"
#include "tests/playthrough/driver.h"

namespace roadshow {

namespace {

constexpr float SteeringLead = 0.22f;  ///< Seconds of the present turn that it counts as made already.
constexpr float SteeringSlack = 1.5f;  ///< Degrees off that it puts up with.
constexpr float Crawl = 4;             ///< km/h.

/// A route in even steps, with the speed that each allows.
class Line {
public:
    static constexpr float Spacing = 0.5f;

    // Walks from corner to corner in steps of half a metre. A corner counts as reached within one
    // step, so bends are cut by up to that much, while the last point is added exactly. The route
    // must not be empty.
    Line(Vec3 start, const Route& route, const Pace& pace) : points_{flat(start)} {
        for (const Vec3 corner : route)
            while (glm::distance(points_.back(), flat(corner)) > Spacing)
                points_.push_back(platform::approach(points_.back(), flat(corner), Spacing));
        points_.push_back(flat(route.back()));
        // Taken over the last three steps, not one, because the final step may be very short.
        ending_ = unit(points_.back() - points_[std::max(last() - 3, 0)]);

        constexpr int Span = 12;
        speeds_.assign(points_.size(), pace.top / KmhPerMetreSecond);
        if (pace.stops) speeds_.back() = 0;
        // Goes from the end backwards, since each speed depends on the one after it.
        for (int index = last() - 1; index >= 0; --index) {
            float& speed = speeds_[index];
            if (index >= Span) {
                const float turn =
                    signedAngle(yawOf(at(index + Span) - at(index)) - yawOf(at(index) - at(index - Span)));
                // Compares the headings of the 6 m before and after a point. A turn of 90 degrees
                // gives a radius of 6 / 1.57 = 3.8 m and, with a cornering of 4, about 3.9 m/s or
                // 14 km/h. The floor on the angle keeps a straight from dividing by zero.
                const float radius = Span * Spacing / std::max(glm::radians(std::abs(turn)), 1e-4f);
                speed = std::min(speed, std::sqrt(pace.cornering * radius));
            }
            // The most speed that can still be braked off in one step. Before a stop, with a
            // braking of 4, the points allow 2 m/s, then 2.8, and so on backwards.
            speed = std::min(speed,
                             std::sqrt(speeds_[index + 1] * speeds_[index + 1] + 2 * pace.braking * Spacing));
        }
    }

    /// Moves on to the point that is level with the vehicle.
    void track(Vec3 position) {
        position = flat(position);
        constexpr int Window = 24;
        // Searches no more than 12 m on and never goes back, so a route that returns past itself
        // does not make the vehicle skip the part between. The end of the search is fixed before
        // reached_ starts to move.
        for (int index = reached_, end = reached_ + Window; index <= std::min(end, last()); ++index)
            if (glm::distance(at(index), position) < glm::distance(at(reached_), position)) reached_ = index;
        // Close to the end it measures along the final direction instead of counting steps, which
        // is finer and turns negative once the vehicle has passed the end.
        left_ = reached_ + 2 < last() ? static_cast<float>(last() - reached_) * Spacing
                                      : glm::dot(points_.back() - position, ending_);
    }

    float metresLeft() const { return left_; }
    Vec3 ahead(float metres) const { return at(reached_ + static_cast<int>(metres / Spacing)); }
    float kmhAhead(float metres) const {
        return speeds_[std::min(reached_ + static_cast<int>(metres / Spacing), last())] * KmhPerMetreSecond;
    }

private:
    int last() const { return static_cast<int>(points_.size()) - 1; }
    /// Past its end the line runs straight on.
    Vec3 at(int index) const {
        return index <= last() ? points_[index]
                               : points_.back() + ending_ * (static_cast<float>(index - last()) * Spacing);
    }

    Route points_;
    std::vector<float> speeds_;
    Vec3 ending_{0};
    int reached_ = 0;
    float left_ = 0;
};

/// The speed in km/h at which a vehicle can still stop short of the traffic that is on its line, or about to
/// cross it.
float kmhInTraffic(Object vehicle, const Line& line) {
    constexpr float Sight = 26, Braking = 4;
    const Vec3 half = vehicle.get<BoxCollider>().size * vehicle.worldScale() / 2.0f;
    float room = 1000;
    for (Object car : findTagged("TrafficCar")) {
        if (car.distanceTo(vehicle) > 2 * Sight) continue;
        const PathMover* mover = car.tryGet<PathMover>();
        // Counts as crossing when the two headings are more than about 45 degrees apart; a car
        // going roughly the same way is taken where it stands.
        const bool crossing = mover && mover->moving() && glm::dot(car.forward(), vehicle.forward()) < 0.7f;
        const float sweep = crossing ? mover->speed * 2.5f : 0;
        // Feels along the line from the vehicle's nose in steps of one metre. In place of moving a
        // crossing car forward, it moves the tested point back by as much, up to 2.5 times the
        // car's speed. Room already lost to one car shortens the search for the next.
        for (float ahead = half.z; ahead < std::min({Sight, room, line.metresLeft() + half.z}); ++ahead)
            for (float coming = 0; coming <= sweep; coming += 3)
                if (gapTo(car, line.ahead(ahead) - car.forward() * coming) < half.x + 0.7f) room = ahead;
    }
    // Leaves 4 m before the obstacle. With half a length of 2 m and something 24 m ahead, 18 m
    // remain, which gives 12 m/s or 43 km/h. With no car in the way the room of 1000 m yields a
    // speed far above any normal pace.
    return std::sqrt(2 * Braking * std::max(room - half.z - 4, 0.0f)) * KmhPerMetreSecond;
}

Object button(hud::DrivingSlot slot) {
    return levelController().controls[slot];
}

}  // namespace

Object Driver::vehicle() const {
    return levelController().cars[0];
}

float Driver::speed() const {
    // Takes the part of the velocity along the nose, so sliding sideways does not count as speed.
    return glm::dot(vehicle().get<Body>().velocity(), vehicle().forward()) * KmhPerMetreSecond;
}

float Driver::metresASecond() const {
    return std::abs(speed()) / KmhPerMetreSecond;
}

Object Driver::goal() const {
    return Goal::nearest(vehicle().position());
}

bool Driver::hasControl() const {
    // A pedal that is active but shrunk to nothing counts as taken away, as does a vehicle whose
    // body is frozen.
    const Object pedal = button(hud::Forward);
    return pedal.active() && pedal.worldScale().x > 0 && vehicle().active() &&
           !vehicle().get<Body>().frozen();
}

void Driver::waitForControl(float timeout) {
    letGo();
    waitUntil([this] { return hasControl(); }, "the driving controls", timeout);
}

float Driver::bearingTo(Vec3 point) const {
    return signedAngle(yawOf(point - vehicle().position()) - yawOf(vehicle().forward()));
}

void Driver::steerTowards(Vec3 point, bool backingUp) {
    const float turning = glm::degrees(vehicle().get<Body>().angularVelocity().y);
    // It steers for the heading that the vehicle will have when its touch lands, as a player who knows
    // their own hand comes to do.
    const float lead = SteeringLead + reaction();
    // With the point 10 degrees to the right and a turn of 45 degrees a second, a plain driver
    // counts 9.9 as made already and lets the wheel go. Backing up swaps the sides.
    const float off = judged(bearingTo(point) - turning * lead) * (backingUp ? -1.0f : 1.0f);
    const bool steering = std::abs(off) > SteeringSlack;
    // A turn that is begun is a decision; its error holds until the wheel is straight again.
    if (steering && !std::exchange(steering_, steering)) decideAfresh();
    steering_ = steering;
    hold(button(hud::SteerLeft), off < -SteeringSlack);
    hold(button(hud::SteerRight), off > SteeringSlack);
}

void Driver::holdSpeed(float kmh) {
    // Leaves a band in which neither pedal is held, so they do not alternate every frame. For 50
    // km/h it drives below 50 and brakes above 54; for -12 it backs up above -12 and presses
    // forward below -14.
    hold(button(hud::Forward), speed() < kmh - (kmh < 0 ? 2 : 0));
    hold(button(hud::Backward), speed() > kmh + (kmh < 0 ? 0 : 2 + kmh * 0.04f));
}

void Driver::driveTowards(Vec3 point, float kmh) {
    const float off = std::abs(bearingTo(point));
    // Time counts as stuck only while the vehicle could move and is asked to; any frame that
    // breaks this starts the count again.
    stuckFor_ = hasControl() && std::abs(speed()) < 1 && kmh > 1 ? stuckFor_ + time::frame() : 0;
    const BoxCollider* hull = vehicle().tryGet<BoxCollider>();
    const float room = hull ? hull->size.z * vehicle().worldScale().z * 2 : 0;
    // A point well to the side and nearer than two vehicle lengths would be circled without end.
    // With no box collider the room is 0 and this does not apply.
    const bool tooTight = off > 75 && glm::length(flat(point - vehicle().position())) < room;
    if (time::now() > backUpUntil_ && (stuckFor_ > 1.5f || tooTight)) {
        backUpUntil_ = time::now() + 1.6;
        stuckFor_ = 0;
    }

    const bool backingUp = time::now() < backUpUntil_;
    // The steering is reversed only once the vehicle really rolls backwards, not while it is still
    // slowing down.
    steerTowards(point, backingUp && speed() < 0);
    holdSpeed(backingUp ? -12 : off > 50 ? std::min(kmh, 22.0f) : kmh);
    step();
}

void Driver::follow(const Route& route, const Pace& pace) {
    if (route.empty()) return step();
    Line line{vehicle().position(), route, pace};
    float heldUpFor = 0;
    while (hasControl()) {
        line.track(vehicle().position());

        // Ends a little early, by 0.15 m and 0.12 s of travel: at 10 m/s that is 1.35 m.
        if (line.metresLeft() < 0.15f + metresASecond() * 0.12f) break;
        // The floor of a crawl keeps the vehicle moving up to a stop, where the planned speed
        // falls to zero. The limit for traffic comes after it, so that one can still bring the
        // vehicle to a halt.
        float kmh = std::max(line.kmhAhead(metresASecond() * 0.3f), std::min(Crawl, pace.top));
        if (pace.mindsTraffic) kmh = std::min(kmh, kmhInTraffic(vehicle(), line));
        // The car that it waits for may be waiting for it.
        heldUpFor = kmh < 1 ? heldUpFor + time::frame() : 0;
        // After five seconds of standing it backs up for two, through the same deadline that
        // driveTowards() uses when stuck.
        if (heldUpFor > 5) backUpUntil_ = time::now() + 2, heldUpFor = 0;
        driveTowards(line.ahead(pace.lookAhead + metresASecond() * 0.45f), kmh);
    }
    // A way that does not stop leaves the pedals as they are, so the next one is entered at speed.
    if (pace.stops || !hasControl()) brake();
}

void Driver::park(Route route, const Spot& spot, Pace pace) {
    constexpr float RunIn = 12;
    // The added point lies 12 m before the spot along its heading, so the last stretch is straight
    // and the vehicle arrives facing the right way.
    route.push_back(spot.position - heading(spot.yaw) * RunIn);
    route.push_back(spot.position);
    pace.stops = true;
    pace.braking = std::min(pace.braking, 2.0f);
    follow(route, pace);
}

void Driver::brake() {
    letGo();
    // The direction is settled once, so the opposite pedal is let go below 1.5 km/h and does not
    // drive the vehicle off the other way.
    const float way = speed() < 0 ? -1 : 1;
    for (; hasControl() && speed() * way > 1.5f; step()) hold(button(way > 0 ? hud::Backward : hud::Forward));
    letGo();
}

}  // namespace roadshow
