/*
 * Plays a shopping level from the cash machine to the counter. Money is drawn first, then the cart
 * is fetched and driven from bay to bay along hand-laid corners, and last a note is dragged to the
 * cash tray. The game's own progress counter picks the corners for the next leg, so the legs only
 * fit when driven in order. Most steps wait until the object they need can be touched, because the
 * scenes between them take control away.
 */
#include "missions/cash_machine.h"
#include "scenes/levels/shop/supermarket.h"
#include "tests/playthrough/plans.h"
#include "tests/playthrough/shopping.h"

namespace roadshow {

namespace {

using namespace supermarket;

// One slow, tight pace serves both the walk on foot and the cart between the shelves.
constexpr Pace Indoors{.top = 19, .cornering = 1.5f, .lookAhead = 1.2f};

/// The ways round the shelves and the displays to each bay, and last to the counter, as (x, z) corners.
const std::vector<std::vector<Vec2>>& waysOf(int level) {
    // A row starts near where the one before it ended: the first ends at (-9.5, 2.5) and the
    // second sets out from (-9, -2.4). Adding or moving a bay therefore means changing its
    // neighbours too.
    static const std::vector<std::vector<Vec2>> party{
        {{-0.9f, FrontGangway}, {-0.9f, 3}, {-9.5f, 2.5f}},
        {{-9, -2.4f}, {0, -2.4f}, {8, 5}, {8, FrontGangway}, {8, 31}},
        {{4, 30.5f}, {-5, 28.5f}}};
    static const std::vector<std::vector<Vec2>> weekly{
        {{-0.9f, FrontGangway}, {-0.9f, 3}, {3.6f, -4}},
        {{3.6f, -21}, {10.5f, -21}},
        {{10.5f, -12}, {10.5f, -4}, {4, -3}, {1, 2.2f}},
        {{-9.8f, 2.5f}, {-10, -4}},
        {{-10, -12}, {-10, -3}, {-9.8f, 2.5f}, {-8.1f, 6}},
        {{-8.1f, 24}, {8, 24}},
        {{8, 24}, {-0.9f, 24}, {-0.9f, 3}, {3.6f, -4}, {3.6f, -21}},
        {{-3.3f, BackGangway}, {-3.3f, -4}, {-1.5f, 1}, {-3, 2.5f}},
        {{-9, 3}, {-8.1f, 7}, {-8.1f, 24}, {-0.9f, 24}},
        {{-0.9f, 4}, {-8.1f, 4}},
        {{-8.5f, 12}, {-8.5f, FrontGangway}, {-7, 29}}};
    // Level 5 has its own list; any other level gets the weekly one.
    return level == 5 ? party : weekly;
}

}  // namespace

void shopping::walkToCashMachine(Driver& driver) {
    driver.follow({{0, 0, 65}, {0, 0, 52}, driver.goal().position()}, Indoors);
}

void shopping::insertCard(Driver& driver) {
    driver.waitUntil([&] { return driver.canTouch("BankCard"); }, "the card");
    driver.drag(find("BankCard"), find("CardSlot").position());
    // Waits for the game to register the card, since the keys are tapped right after this.
    driver.waitUntil([] { return game().atmcardenter; }, "the card to go in");
}

void shopping::keyIn(Driver& driver, std::string_view digits) {
    // Builds the button's name from the digit, so "40" taps Key4, Key0 and then OK.
    for (const char digit : digits) driver.tap(std::string{"Key"} + digit);
    driver.tap("OK");
}

void shopping::takeCart(Driver& driver) {
    driver.waitForControl();
    // Ends 2.2 metres in front of the cart along z, where the button to take it is tapped.
    driver.follow({{4, 0, Front + 3}, {1, 0, Front + 1}, CartPark.position + AxisZ * 2.2f}, Indoors);
    driver.letGo();
    driver.snap("cart");
    driver.tap("SitBtn");
}

void shopping::driveToGoal(Driver& driver) {
    driver.waitForControl();
    driver.step();
    const Object goal = driver.goal();
    const auto& ways = waysOf(game().i_CurrentLevel);
    Route route;
    // The counter uses the last row, and a bay uses the row numbered by game().point. A point past
    // the end of the list throws from at().
    for (const Vec2 corner : goal.hasTag("Counter") ? ways.back() : ways.at(game().point))
        route.push_back({corner.x, 0, corner.y});
    // The corners stop short of the goal, so its own position closes the route. The vehicle then
    // creeps on at 6 until arrival takes control away.
    route.push_back(goal.position());
    driver.follow(route, Indoors);
    while (driver.hasControl()) driver.driveTowards(goal.position(), 6);
    driver.letGo();
}

void shopping::dragGoodsIn(Driver& driver) {
    driver.waitUntil([&] { return driver.canTouch("Goods"); }, "the goods");
    driver.wait(0.3f);
    driver.snap("bay");
    driver.drag(driver.control("Goods"), driver.vehicle().position());
    // Control returns once the goods are in; only then can the next leg be driven.
    driver.waitForControl();
    driver.step();
}

void plans::shop(Driver& driver) {
    using namespace shopping;
    walkToCashMachine(driver);
    driver.snap("welcome");
    insertCard(driver);
    // The first digit is tapped alone so the picture falls between it and the rest; OK follows
    // only after keyIn adds the others.
    driver.tap("Key7");
    driver.snap("pin");
    keyIn(driver, "301");
    driver.snap("account");
    driver.tap("Current");
    driver.snap("services");

    const CashErrand& errand = *cashErrandOf(game().i_CurrentLevel);
    driver.tap(errand.fastChoice > 0 ? "Fast cash" : "Withdraw");
    driver.snap("amount");
    // A quick amount is one tap on its label, such as $40, while any other is keyed in and
    // confirmed with OK.
    if (errand.fastChoice > 0) {
        driver.tap(formatted("${}", errand.amount));
    } else {
        keyIn(driver, std::to_string(errand.amount));
    }
    driver.wait(6.8f);
    driver.snap("payout");

    takeCart(driver);
    // Drives before testing pointstop: at a bay it is set, so goods are loaded and the next leg
    // begins. The drive that leaves it unset has reached the counter and ends the loop.
    for (driveToGoal(driver); game().pointstop; driveToGoal(driver)) dragGoodsIn(driver);
    driver.waitUntil([&] { return driver.canTouch("Note"); }, "the money");
    driver.snap("counter");
    driver.drag(driver.control("Note"), find("CashTray").position());
}

}  // namespace roadshow
