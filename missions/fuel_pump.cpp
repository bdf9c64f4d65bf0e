/*
 * Sells fuel to a car that waits at a pump. The contact callbacks set and clear `fuelpark`; while
 * it is set, onFrame fills the bar, then freezes the car and asks for payment. A sale runs the
 * scene and a refusal shows a notice, and both paths release the body and end in obj(), which
 * opens the pump again. From the full bar until then, `first` bars a new wait.
 */
#include "missions/fuel_pump.h"

#include "core/hud/level_hud.h"
#include "core/level/outcome.h"
#include "core/state/wallet.h"
#include "platform/animation/clips.h"
#include "platform/physics/body.h"

namespace roadshow {

namespace {

struct Tariff {
    int carSlot, price;
};

/// In the order of `cars`.
constexpr Tariff Tariffs[] = {{0, 50}, {2, 100}, {3, 70}};

}  // namespace

std::optional<int> Fuelanimation::priceFor(int carSlot) {
    for (const Tariff& tariff : Tariffs)
        if (tariff.carSlot == carSlot) return tariff.price;
    return std::nullopt;
}

void Fuelanimation::onStart() {
    // `cars` is indexed by row, not by car slot: slot 3 is in the third row and shows cars[2].
    for (std::size_t model = 0; model < std::size(Tariffs); ++model)
        if (Tariffs[model].carSlot == game().carsno) cars[model].show();
}

void Fuelanimation::onTriggerStay(const Contact& contact) {
    // Ignoring contacts while `first` is set also keeps `fuleobj` on the used pump, which obj()
    // has to show again.
    if (!contact.other.hasTag("fuel") || first) return;
    fuleobj = contact.other;
    fuelpark = true;
}

void Fuelanimation::onTriggerEnd(const Contact& contact) {
    if (!contact.other.hasTag("fuel") || !fuelpark) return;
    stopWaiting();
    if (canFade()) hud::enablePauseButton(true);
}

void Fuelanimation::onFrame() {
    if (!fuelpark || !canFade()) return;
    if (!hud::fillWaitBar(bar, fillingbar, game().fueling, speed)) return;

    fuleobj.hide();
    self().get<Body>().freeze();
    first = true;
    stopWaiting();
    FuelBuy();
}

void Fuelanimation::stopWaiting() {
    fuelpark = false;
    hud::clearWaitBar(bar, fillingbar, game().fueling);
}

void Fuelanimation::FuelBuy() {
    const auto price = priceFor(game().carsno);
    // A car slot without a tariff, such as 1, is released at once and sees no notice.
    if (!price) {
        outofmoney();
    } else if (wallet::spend(*price)) {
        off();
    } else {
        hud::showClockAndPause(false);
        controls[Notice].setLocalScale(1);
        // The car stays frozen for these two seconds. The pump opens ten seconds after its
        // release, so twelve after the refusal.
        after(2, &Fuelanimation::outofmoney);
    }
}

void Fuelanimation::off() {
    controls[Map].hide();
    showControls(false);
    fuelani.show().get<Clips>().play();
    hud::refuel(fuelbar);
    after(4.5f, &Fuelanimation::onn);
}

void Fuelanimation::onn() {
    if (game().i_CurrentLevel >= 9 && game().i_CurrentLevel <= 12) controls[Map].show();
    showControls(true);
    fuelani.hide();
    self().get<Body>().release();
    // A sale closes the pump for 34.5 seconds in all: 4.5 for the scene and these 30.
    after(30, &Fuelanimation::obj);
}

void Fuelanimation::showControls(bool shown) {
    const float scale = shown ? 1 : 0;
    hud::scaleItems(controls, {hud::Forward, hud::Backward, Tools, LevelButtons}, scale);
    hud::scaleSteering(controls, Wheel, scale);
    hud::showItems(controls, {Guidance, Switches, Extra}, shown);
    hud::runClock(shown);
}

void Fuelanimation::outofmoney() {
    controls[Notice].setLocalScale(0);
    self().get<Body>().release();
    hud::showClockAndPause(true);
    after(10, &Fuelanimation::obj);
}

void Fuelanimation::obj() {
    first = false;
    fuleobj.show();
}

const Operations& Fuelanimation::operations() const {
    static const Operations table{
        {"FuelBuy", &Fuelanimation::FuelBuy}, {"off", &Fuelanimation::off},
        {"onn", &Fuelanimation::onn},         {"outofmoney", &Fuelanimation::outofmoney},
        {"obj", &Fuelanimation::obj},
    };
    return table;
}

}  // namespace roadshow
