#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "missions/stop_points.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/streets.h"

namespace roadshow::plans {

namespace {

/// Degrees that the vehicle must still turn to face the way of a stop's arrows, as its hint says.
float turnLeft(const Driver& driver, Object stop) {
    return signedAngle(stop.yaw() - driver.vehicle().yaw());
}

/// What a driver does whom the hint tells to straighten up: from a standstill, turns the front wheels the
/// way that the nose has to go, and creeps on in short touches of the pedal, forward or back where the box
/// ends ahead, until the arrows are green.
void straightenUp(Driver& driver, Object stop) {
    constexpr float Margin = 0.5f;
    const auto along = [&] { return stop.toLocal(driver.vehicle().position()).z; };
    const float way = StopPoint::Box.y - along() > 1.5f ? 1 : -1;
    const bool noseRight = turnLeft(driver, stop) > 0;
    const Objects& controls = levelController().controls;
    driver.hold(controls[noseRight == (way > 0) ? hud::SteerRight : hud::SteerLeft]);
    driver.wait(0.4f);
    const Object pedal = controls[way > 0 ? hud::Forward : hud::Backward];
    for (int touches = 0; touches < 24 && driver.hasControl(); ++touches) {
        driver.decideAfresh();
        const float turn = driver.judged(turnLeft(driver, stop));
        if (std::abs(turn) < StopPoint::HeadingTolerance / 2 || (turn > 0) != noseRight) break;
        if (way * along() > StopPoint::Box.y - Margin) break;
        // The shortest touch that moves it: in reverse the brake has to stay down a moment first.
        const double end = time::realNow() + (way > 0 ? 0.15f : 0.35f);
        driver.hold(pedal);
        while (time::realNow() < end) driver.step();
        driver.hold(pedal, false);
        // It rolls to a halt before the driver looks again.
        driver.wait(0.6f);
    }
    driver.letGo();
}

}  // namespace

void driveFares(Driver& driver) {
    for (;;) {
        driver.waitForControl();
        driver.waitUntil([&] { return static_cast<bool>(driver.goal()); }, "the next stop");
        const Object stop = driver.goal();
        const int count = game().count;
        parkInTown(driver, {stop.position(), stop.yaw()});
        driver.wait(1.5f);
        const auto askew = [&] {
            return stop && std::abs(turnLeft(driver, stop)) > StopPoint::HeadingTolerance;
        };
        for (int tries = 0; tries < 3 && askew(); ++tries) {
            straightenUp(driver, stop);
            driver.wait(1.5f);
        }
        driver.snap(formatted("stop{}", count));
        driver.waitUntil([&] { return !stop; }, "the stop's bar to fill", 6);
        driver.wait(1.5f);
        driver.snap(formatted("scene{}", count));
        driver.waitForControl();
        driver.wait(0.5f);
        driver.snap(formatted("onward{}", count));
    }
}

}  // namespace roadshow::plans
