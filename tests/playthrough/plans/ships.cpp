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

/// The white circle that the gunsight draws ahead of a ship.
Object leadMarkOn(Object ship) {
    for (const LeadMark* mark : findAll<LeadMark>())
        if (mark->target == ship) return mark->self();
    throw GaveUp("the gunsight marks no lead on the target");
}

/// One of the gun's two ways to lay, as a person works it by eye: the finger comes off a moment before the
/// ring gets there, as far ahead as the ring has been seen to move in the time that a hand takes.
class Laying {
public:
    Laying(std::string_view less, std::string_view more, float nearEnough)
        : less_(less), more_(more), nearEnough_(nearEnough) {}

    /// `off`: metres that the ring has yet to go toward `more`.
    void toward(Driver& driver, float off) {
        constexpr float Smoothing = 0.2f;
        const float step = time::frame();
        if (seen_ && step > 0)
            rate_ = std::lerp(rate_, (off - last_) / step, std::min(1.0f, step / Smoothing));
        last_ = off;
        seen_ = true;
        const float coming = off + rate_ * 1.5f * driver.reaction();
        driver.hold(less_, coming < -nearEnough_);
        driver.hold(more_, coming > nearEnough_);
    }

    void stop(Driver& driver) {
        driver.hold(less_, false);
        driver.hold(more_, false);
        seen_ = false;
        rate_ = 0;
    }

private:
    std::string_view less_, more_;
    float nearEnough_;
    bool seen_ = false;  ///< Whether the ring has been looked at before.
    float last_ = 0;
    float rate_ = 0;  ///< Metres a second that the ring has been seen to close.
};

bool shootAt(Driver& driver, Object ship) {
    const DeckGun& gun = cannonOf(driver);
    const Object muzzle = gun.self(), mark = leadMarkOn(ship);
    // Each shot is laid by eye on the circle ahead of her, whose lead may be misjudged a little.
    driver.decideAfresh();
    Laying line{"AimLeft", "AimRight", 1.5f}, range{"AimDown", "AimUp", 3};
    for (;; driver.step()) {
        if (muzzle.distanceTo(ship) > LongestShot) {
            driver.letGo();
            return false;
        }
        const std::vector<Vec3> flight = gun.flight();
        if (gun.loaded() && mark.get<LeadMark>().covers(flight)) break;  // The ring is green.

        const Vec3 aim = ship.position() + (mark.position() - ship.position()) * driver.judged(1);
        const Vec3 here = flat(muzzle.position()), ring = flat(flight.back());
        const float distance = glm::length(flat(aim) - here);
        line.toward(driver, glm::radians(signedAngle(yawOf(aim - here) - yawOf(ring - here))) * distance);
        range.toward(driver, distance - glm::length(ring - here));
    }
    line.stop(driver);
    range.stop(driver);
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
