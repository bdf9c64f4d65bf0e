/*
 * Shows one car at a time and opens locked ones in return for a rewarded advert. Browsing changes
 * `i`, and changeCar copies it to game().carsno and refreshes models, lock and arrows. For an
 * advert, adButton1 checks the car and starts HasConnection, which probes the web and hands the
 * network two messages: giveReward, which ends in adbutton storing the car as open, and
 * adNotReady, which puts up a notice. Here a stored 1 means open, the reverse of the level locks.
 */
#include "frontend/garage/garage.h"

#include <ctime>

#include "ads/advert_network.h"
#include "core/state/save_keys.h"
#include "core/state/settings.h"
#include "platform/audio/audio.h"
#include "platform/preferences/preferences.h"
#include "platform/web/web.h"
#include "platform/window/screen.h"

namespace roadshow {

using platform::Message;

namespace {

constexpr std::string_view VisitedKey = "ONCE";
constexpr std::array<std::string_view, select::LastCar> CarKeys{"CAR2_asr", "CAR3_1246s", "CAR4_12378f",
                                                                "CAR5_1234cfv"};
constexpr float NoticeSeconds = 3;
constexpr std::size_t LargestPage = 8 << 20;

// Cars 1 to 4 have keys. Car 0 has none, as it is open from the start.
bool hasKey(int number) {
    return number >= 1 && number <= select::LastCar;
}

std::string_view keyOfCar(int number) {
    // Car 1 is at index 0. A number outside 1 to 4 makes at() throw, so callers rule it out first.
    return CarKeys.at(number - 1);
}

std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    // Copied at once, because localtime returns storage that later calls reuse. It counts years
    // from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    const std::tm local = *std::localtime(&now);
    return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace

bool select::withinReach(int number) {
    // Car 3 needs cars 1 and 2 open. For car 1 the loop does not run, so it is within reach from
    // the start.
    for (int before = 1; before < number; ++before)
        if (!storedFlag(keyOfCar(before))) return false;
    return true;
}

bool select::open(int number) {
    // The test for 0 comes first, since keyOfCar(0) would throw.
    return number == 0 || prefs::integer(keyOfCar(number)) != 0;
}

const Operations& select::operations() const {
    static const Operations table{{"next", &select::next},
                                  {"back", &select::back},
                                  {"backxxx", &select::backxxx},
                                  {"adButton1", &select::adButton1},
                                  {"giveReward", &select::giveReward},
                                  {"adbutton", &select::adbutton},
                                  {"nextlevel", &select::nextlevel},
                                  {"backlevel", &select::backlevel},
                                  {"here", &select::here},
                                  {"lock_show", &select::lock_show},
                                  {"unlock_show", &select::unlock_show},
                                  {"play_ad", &select::play_ad},
                                  {"error_msg", &select::error_msg},
                                  {"adNotReady", &select::adNotReady},
                                  {"PERMENANT_VAR", &select::PERMENANT_VAR},
                                  // These are accepted, and do nothing.
                                  {"after_ad", &select::after_ad},
                                  {"adNotReady2one", &select::after_ad}};
    return table;
}

void select::onStart() {
    listener().paused = false;
    i = a = game().carsno = 0;
    dt = today();
    // PERMENANT_VAR stores a nonzero value under this key, so cars are locked on the first visit
    // only and later visits keep those earned.
    if (prefs::integer(VisitedKey) == 0) PERMENANT_VAR();
    back1.hide();
    unlock_show();
}

void select::onFrame() {
    screen().landscapeOnly = true;
}

void select::PERMENANT_VAR() {
    prefs::setInteger(VisitedKey, 100);
    for (const std::string_view key : CarKeys) storeFlag(key, false);
}

// Browsing

Object select::model(int number) const {
    // The position in this list is the car's number, so the order must match that of CarKeys, one
    // place on.
    return Objects{car, car1, car2, car3, car4}[number];
}

void select::next() {
    adimage.hide();
    // The number moves even when there is no car to show: next at 4 leaves 5, and back then
    // returns to 4 without touching the models.
    if (!hasKey(++i)) return;
    changeCar(i - 1);
    // Reaching 1 from here means that the first car was just left; backxxx relies on this count.
    if (i == 1) ++a;
}

void select::back() {
    adimage.hide();
    // Tests the number being left, then lowers it. From 1 it goes to 0 and changeCar(1) brings
    // back the first car; from 0 no model changes.
    if (hasKey(i--)) changeCar(i + 1);
}

// Expects `i` to hold the new number already, with `from` the car still visible. A locked car
// becomes the chosen one too, but select1 is hidden for it.
void select::changeCar(int from) {
    game().carsno = i;
    setLockShown(!open(i));
    model(from).hide();
    model(i).show();
    back1.setShown(i > 0);
    next1.setShown(i < LastCar);
}

void select::backxxx() {
    const int from = i;
    const bool nearFirst = from == 1 || from == 2;
    if (from == 1) back1.hide();
    if (from == 2 && storedFlag(keyOfCar(1))) lock_show();
    if (nearFirst || a == 2) next1.show();
    // Until next has left the first car, there is nothing to step back from, so the number and the
    // models stay.
    if (a == 0) return;
    --i;
    if (!nearFirst) return;
    if (i == 0) unlock_show();
    model(i).show();
    model(from).hide();
}

void select::lock_show() {
    setLockShown(true);
}

void select::unlock_show() {
    setLockShown(false);
}

void select::setLockShown(bool locked) {
    lock_main.setShown(locked);
    adbutt.setShown(locked);
    select1.setShown(!locked);
}

// Opening a car

void select::adButton1() {
    const int chosen = game().carsno;
    // probing_ keeps a second press from starting another probe while one is under way.
    if (hasKey(chosen) && withinReach(chosen) && !storedFlag(keyOfCar(chosen)) && !probing_)
        runRoutine(HasConnection());
}

Routine select::HasConnection() {
    // Kept across the waits below, during which next and back can change `i`.
    const int wanted = i;
    bool connected = false;
    if (!settings().probeAddress.empty()) {
        probing_ = true;
        // Polled once a frame, so the screen goes on running meanwhile. Only a reply with a body
        // counts as a connection.
        web::Request probe{settings().probeAddress, {.bytes = LargestPage}};
        while (!probe.poll()) co_await nextFrame();
        probing_ = false;
        connected = !probe.response().body.empty();
    }
    // The reward goes to the car on show, so a player who has browsed on would watch for nothing.
    if (i != wanted) co_return;

    const Ref<MobAdsNetwork> network = MobAdsNetwork::instance();
    // A missing network ends in the same notice as an unreachable web.
    if (!connected || !network) {
        adNotReady();
        co_return;
    }
    // The network outlives this screen, so it is handed messages, which a gone receiver ignores.
    network->ShowRewardedAd([earned = Message{self(), "giveReward"}] { earned.send(); },
                            [failed = Message{self(), "adNotReady"}] { failed.send(); });
}

void select::adbutton() {
    adimage.hide();
    if (!hasKey(i)) return;
    // Checked again, because the reward arrives as a message some time after adButton1 made its
    // checks.
    const bool alreadyOpen = storedFlag(keyOfCar(i));
    if (withinReach(i) && !alreadyOpen) {
        storeFlag(keyOfCar(i), true);
        play_ad();
    } else if (i > 1) {
        // Car 1 is left out: it is always within reach, so it gets here only when already open.
        error_msg();
    }
}

void select::play_ad() {
    adimage.hide();
    unlock_show();
}

void select::adNotReady() {
    adimage.show();
    // Takes down the other notice, so that the two do not stand together. Each has its own timed
    // call to hide it.
    selecterroris.hide();
    after(NoticeSeconds, &select::wait);
}

void select::error_msg() {
    adimage.hide();
    selecterroris.show();
    after(NoticeSeconds, &select::wait1);
}

void select::here() {
    // Stores the day of the month, 1 to 31, as read when the screen started.
    prefs::setInteger("Day", static_cast<int>(static_cast<unsigned>(dt.day())));
    storeFlag("DayBool", true);
    adbutt.hide();
}

// Leaving

void select::nextlevel() {
    // exchange returns the old value, so the first press loads the modes and further ones do
    // nothing.
    if (!std::exchange(btnpressis, true)) scene::load(ModeScene);
}

void select::backlevel() {
    scene::load(MainMenuScene);
}

}  // namespace roadshow
