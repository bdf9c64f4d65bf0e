/*
 * Steps through the vehicles one place at a time, shows whether each is open and notes the choice
 * in the game state. next and back move i, swap the models and hand the rest to the method for
 * that place: the first vehicle, the earned ones, or the show cars, which also change camera and
 * padlock. Whether a vehicle is open is worked out from stored numbers each time it is shown.
 * onStart resets the choice and seeds the counter that the second vehicle depends on.
 */
#include "frontend/vehicles/showroom.h"

#include "core/state/wallet.h"
#include "frontend/vehicles/orbit_camera.h"
#include "platform/preferences/preferences.h"

namespace roadshow {
namespace {

constexpr int Gift = 300;

/// The second vehicle's key counts: 1 once the showroom has been seen, and more once the vehicle is earned.
std::string unlockKey(Family family, int vehicle) {
    // Car 1 has the key carno, car 2 has carno1 and car 5 has carno4.
    const std::string stem = family == Bikes ? "bikeno" : "carno";
    return vehicle == 1 ? stem : stem + std::to_string(vehicle - 1);
}

Family chosenFamily() {
    const int family = game().PlayerSelect;
    return family == Bikes || family == Cars ? static_cast<Family>(family) : NoFamily;
}

// Places 0 to 4 share one camera, and 6 and 7 another, while 5 and 8 each have their own.
carunlocking::View viewOf(int place) {
    using enum carunlocking::View;
    if (place <= carunlocking::LastEarned) return EarnedView;
    if (place == carunlocking::LastEarned + 1) return FirstShowCarView;
    return place == carunlocking::LastShowCar ? LastShowCarView : MiddleShowCarsView;
}

/// For car 4 and the show cars.
int padlockOf(int place) {
    // Car 4 gives padlock 1, car 5 gives 2 and car 8 gives 5.
    return carunlocking::LastEarnedLock + place - carunlocking::LastEarned;
}

}  // namespace

bool vehicleOpen(Family family, int vehicle) {
    // Place 0 has no key of its own and is answered before unlockKey would make one ending in -1.
    if (vehicle == 0) return true;
    const int stored = prefs::integer(unlockKey(family, vehicle));
    return vehicle == 1 ? stored >= 2 : stored == 1;
}

const Operations& carunlocking::operations() const {
    static const Operations table{{"next", &carunlocking::next},
                                  {"back", &carunlocking::back},
                                  {"selet", &carunlocking::selet},
                                  {"mainsence", &carunlocking::mainsence},
                                  {"unlock", &carunlocking::unlock},
                                  {"unlock1", &carunlocking::unlock1},
                                  {"connection", &carunlocking::connection},
                                  {"notmoney", &carunlocking::notmoney},
                                  {"camtrue", &carunlocking::camtrue},
                                  // These are accepted, and do nothing.
                                  {"Lock", &carunlocking::Lock},
                                  {"adfordollars", &carunlocking::Lock},
                                  {"adforunlock", &carunlocking::Lock},
                                  {"ads", &carunlocking::Lock},
                                  {"ads1", &carunlocking::Lock}};
    return table;
}

void carunlocking::onStart() {
    i = game().carsno = game().bikeno = 0;
    if (chosenFamily() == NoFamily) return;
    const std::string counter = unlockKey(chosenFamily(), 1);
    // Only a missing or zero counter is set, so progress already stored survives another visit.
    if (prefs::integer(counter) == 0) prefs::setInteger(counter, 1);
}

void carunlocking::next() {
    const int from = i++;
    if (from < 0 || from >= LastShowCar) return;
    swapModels(from, i);
    if (i == 1) bac.show();
    if (i == LastEarned || i == LastShowCar) nex.hide();
    i <= LastEarned ? showEarned(i) : showShowCar(from, i);
}

void carunlocking::back() {
    const int from = i--;
    if (from <= 0 || from > LastShowCar) return;
    swapModels(from, i);
    if (from == LastEarned || from == LastShowCar) nex.show();
    if (i == 0) {
        showFirst();
    } else if (i < LastEarned) {
        showEarned(i);
    } else {
        // A step back from 5 to 4 comes here too, since it has to bring back the camera of the
        // earned cars.
        showShowCar(from, i);
        if (sel.shown()) pop1.hide();
    }
}

void carunlocking::swapModels(int from, int to) {
    Carno[to].show();
    Carno[from].hide();
}

void carunlocking::showFirst() {
    // Place 0 is reached only from place 1, so vehicle 1's notice is the one to close.
    for (Object each : {bac, pop[0], loc[EarnedLock], unloc}) each.hide();
    sel.show();
    game().carsno = game().bikeno = 0;
}

void carunlocking::showEarned(int vehicle) {
    const Family family = chosenFamily();
    if (family == NoFamily) return;
    const bool open = vehicleOpen(family, vehicle);
    // A locked vehicle is shown but not chosen: the game state keeps the last open one.
    if (open) (family == Bikes ? game().bikeno : game().carsno) = vehicle;
    sel.setShown(open);
    unloc.setShown(!open);
    loc[EarnedLock].setShown(!open);
    for (int place = 1; place <= LastEarned; ++place) pop[place - 1].setShown(!open && place == vehicle);
}

void carunlocking::showShowCar(int from, int to) {
    // Unlike an earned car, a show car is noted even while it is locked; sel is then hidden.
    game().carsno = to;
    // Hiding comes before showing because places 6 and 7 share a view: the other way round, their
    // camera would end up off.
    cam[viewOf(from)].hide();
    cam[viewOf(to)].show();
    const bool open = vehicleOpen(Cars, to);
    loc[padlockOf(from)].hide();
    loc[padlockOf(to)].setShown(!open);
    pop2.setShown(!open);
    sel.setShown(open);
}

void carunlocking::selet() {
    scene::load(ModeScene);
}

void carunlocking::mainsence() {
    scene::load(VehicleScene);
}

void carunlocking::unlock() {
    sel.show();
    pop1.hide();
    // The counter goes from 1 to 2, the least that vehicleOpen accepts for car 1, and a higher
    // count is left alone.
    if (game().carsno == 1 && prefs::integer(unlockKey(Cars, 1)) == 1)
        prefs::setInteger(unlockKey(Cars, 1), 2);
    if (game().carsno == 2 && prefs::integer(unlockKey(Cars, 2)) == 0)
        prefs::setInteger(unlockKey(Cars, 2), 1);
}

void carunlocking::unlock1() {
    wallet::earn(Gift);
}

void carunlocking::connection() {
    connect.hide();
}

void carunlocking::notmoney() {
    enough.hide();
}

void carunlocking::camtrue() {
    // The camera for places 6 and 7 has to carry a MoveCam for this.
    cam[MiddleShowCarsView].get<MoveCam>().setEnabled(true);
}

}  // namespace roadshow
