#include "combat/naval_guns.h"
#include "platform/physics/body.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/seamanship.h"

namespace roadshow::plans {

namespace {

constexpr float FightingRange = 105, LongestShot = 150;

DeckGun& cannonOf(Driver& driver) {
    return *driver.vehicle().allBelow<DeckGun>().front();
}

/// The bearing to the goal, bent away from the nearest mine that lies close to that line.
float safeBearing(Object craft, Vec3 goal, const std::vector<SeaMine*>& mines) {
    constexpr float Berth = 10, LookOut = 60;
    const Vec3 here = craft.position(), ahead = unit(flat(goal - here)), right = glm::cross(AxisY, ahead);
    float nearest = LookOut;
    for (const SeaMine* mine : mines) {
        const Vec3 at = mine->self().position();
        const float along = glm::dot(at - here, ahead), across = glm::dot(at - here, right);
        if (!mine->running() || along < 0 || along > nearest || std::abs(across) > Berth) continue;
        nearest = along;
        goal = at + right * (across > 0 ? -Berth : Berth) + ahead * 5.0f;
    }
    return yawOf(goal - here);
}

}  // namespace

void sailUntil(Driver& driver, const std::function<bool()>& done) {
    const auto mines = findAll<SeaMine>();
    for (; !done(); driver.step()) {
        const Object craft = driver.vehicle(), goal = driver.goal();
        if (!goal) continue;
        driver.hold("Ahead");
        driver.steerTowards(craft.position() + heading(safeBearing(craft, goal.position(), mines)) * 50.0f);
    }
    driver.letGo();
}

Object closeIn(Driver& driver, float range) {
    sailUntil(driver, [&] { return driver.vehicle().distanceTo(driver.goal()) < range; });
    driver.tap("ToCannon");
    return driver.goal().parent();
}

bool shootAt(Driver& driver, Object ship) {
    const DeckGun& gun = cannonOf(driver);
    const Object muzzle = gun.self();
    // Each shot is laid by eye: the lead and the elevation are judged afresh, and may be a little off.
    driver.decideAfresh();
    for (bool laid = false; !laid; driver.step()) {
        const float distance = muzzle.distanceTo(ship);
        if (distance > LongestShot) break;
        const Vec3 lead =
            flat(ship.get<Body>().velocity()) * driver.judged(1.1f * distance / DeckGun::MuzzleSpeed);
        const Vec3 mark = ship.position() + lead + AxisY * 3.0f;
        const float right = signedAngle(yawOf(mark - muzzle.position()) - muzzle.yaw());
        const float up = driver.judged(gun.elevationFor(mark)) + signedAngle(muzzle.euler().x);
        driver.hold("AimLeft", right < -1.2f);
        driver.hold("AimRight", right > 1.2f);
        driver.hold("AimUp", up > 0.7f);
        driver.hold("AimDown", up < -0.7f);
        laid = std::abs(right) <= 1.2f && std::abs(up) <= 0.7f && gun.loaded();
    }
    driver.letGo();
    if (muzzle.distanceTo(ship) > LongestShot) return false;
    driver.snap("aimed");
    driver.tap("Fire");
    return true;
}

void waitForTheShell(Driver& driver) {
    driver.waitUntil([&] { return !cannonOf(driver).shellInFlight(); }, "the shell to land");
    driver.wait(0.3f);
    driver.snap("landed");
}

void smugglerHunt(Driver& driver) {
    while (!game().gamewin) {
        const Object smuggler = closeIn(driver, FightingRange);
        while (!game().gamewin && shootAt(driver, smuggler)) waitForTheShell(driver);
        if (!game().gamewin) driver.tap("ToHelm");
    }
    driver.wait(6);
    driver.snap("cut-in");
    driver.waitUntil([&] { return driver.canTouch("Ahead"); }, "the launch");
    sailUntil(driver, [] { return false; });
}

void homecoming(Driver& driver) {
    sailUntil(driver, [] { return game().gamewin; });
    driver.wait(3.8f);
    driver.snap("welcome");
}

void seaBattle(Driver& driver) {
    for (;;) {
        const Object raider = closeIn(driver, FightingRange);
        const int sunk = game().enemy;
        while (game().enemy == sunk && shootAt(driver, raider)) waitForTheShell(driver);
        driver.wait(3);
        driver.snap("sinking");
        driver.tap("ToHelm");
    }
}

}  // namespace roadshow::plans
