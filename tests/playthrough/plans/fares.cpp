#include "tests/playthrough/plans.h"
#include "tests/playthrough/streets.h"

namespace roadshow::plans {

void driveFares(Driver& driver) {
    for (;;) {
        driver.waitForControl();
        driver.waitUntil([&] { return static_cast<bool>(driver.goal()); }, "the next stop");
        const Object stop = driver.goal();
        const int count = game().count;
        parkInTown(driver, {stop.position(), stop.yaw()});
        driver.wait(1.5f);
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
