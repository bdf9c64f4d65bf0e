/*
 * Burns fuel while the vehicle is fast enough. Once the tank is dry it takes the controls away,
 * ends the game and, a quarter of a second later, fails the level; `fuelend` guards against a
 * repeat.
 */
#include "core/controls/fuel.h"

#include "core/level/outcome.h"
#include "platform/ui/sprite.h"
#include "platform/vehicles/bike.h"

namespace roadshow {

bool fuel::burning() const {
    switch (game().carsno) {
        case 0: return self().get<BikeController>().speed() > 10;
        case 2: return self().get<CarController>().speed() > 7;
        case 3: return self().get<CarController>().speed() > 10;
        default: return false;
    }
}

void fuel::onFrame() {
    if (burning()) {
        // By default this burns 0.02 * 0.005 * 30 = 0.003 a second, so a tank of 1 lasts about 333
        // seconds of driving.
        game().fuelamount -= 0.02f * speed * time::realFrame() * RuleFrameRate;
        filling.get<Sprite>().setClipWidth(game().fuelamount);
    }
    if (game().fuelamount <= 0 && !game().fuelend) controlof();
}

void fuel::controlof() {
    hud::scaleItems(controls, {hud::Forward, hud::Backward, Tools, LevelButtons}, 0);
    hud::scaleSteering(controls, Wheel, 0);
    hud::showItems(controls, {Map, Guidance}, false);
    hud::runClock(false);
    game().gameover = game().fuelend = true;
    after(0.25f, &fuel::wait);
}

void fuel::wait() {
    failStep();
}

}  // namespace roadshow
