// The garage, where adverts open the cars.
#include "core/state/game_manager.h"
#include "core/state/settings.h"
#include "frontend/garage/garage.h"
#include "scenes/adverts/adverts.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/hall.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {
namespace {

using namespace menus;
using ui::Icon;

// The order of the slots sets the numbering: `car` is 0 and `car4` is 4, and the same number picks
// the kind. All the models are built at once on one turntable, with only the first shown. Each
// pace plate follows its own model, so it needs no index.
void addCars(Object page, select& garage) {
    const Object floor = Object::create("Floor");
    const Object turntable = addTurntable(floor, Vec3{0}, 3.1f, ui::Purple);
    addOrbitCamera(floor, 9.4f);

    int number = 0;
    for (Object* slot : {&garage.car, &garage.car1, &garage.car2, &garage.car3, &garage.car4}) {
        const Object model = *slot = buildVehicleModel(carKind(number), turntable).setShown(number == 0);
        showWhile(page, addPacePlate(page, carKind(number)), [=] { return model.shown(); });
        ++number;
    }
    addPips(
        page, {0, -3.55f}, number, [garage = Ref{garage}] { return garage->i; }, select::open);
}

/// The advert is offered only for the car whose turn it is; the others say that they must wait.
void addLocks(Object page, select& garage) {
    const Object offer = ui::group(page, "Offer");
    // The button sits in a group of its own, so the callback below can hide the group without
    // touching the state of the button itself.
    garage.adbutt = addMainButton(offer, "BtnAdvert", "UNLOCK", {page, "adButton1"}, Icon::Video, ui::Purple);

    const Object lock = garage.lock_main = ui::group(page, "Lock");
    const Object plate = addLockPlate(lock);
    const Object watch = addNotice(lock, "Watch an advert to unlock this car", Icon::Lock);
    const Object queue = addNotice(lock, "Unlock the cars before this one first", Icon::Lock);
    everyFrame(page, [=, garage = Ref{garage}] {
        // Exactly one pair shows at a time. Plate, watch and queue are also children of
        // `lock_main`, so they are seen only while that is shown.
        const bool itsTurn = select::withinReach(garage->i);
        for (Object part : {offer, watch}) part.setShown(itsTurn);
        for (Object part : {plate, queue}) part.setShown(!itsTurn);
    });

    // Every notice takes the same place under the heading, so the alerts need a layer in front to
    // cover the lock's notices.
    const Object alerts = ui::layer(page, "Alerts", 1);
    garage.adimage = addNotice(alerts, "No connection, or no advert is ready", Icon::Warning);
    garage.selecterroris = addNotice(alerts, "This car cannot be unlocked now", Icon::Warning);
}

}  // namespace

void buildGarage() {
    begin();
    addHall();
    // Set before `select` is added, so the component finds it in place from the start.
    game().PlayerSelect = Cars;

    const Object page = overlay::create("Garage");
    // The component goes on the page that the button actions name as their target. Those names are
    // strings, so the compiler won't catch a wrong one.
    auto& garage = page.add<select>();
    addHeading(page, "Garage");
    addBackButton(page, {page, "backlevel"});
    addWallet(page);
    addCars(page, garage);
    addLocks(page, garage);
    garage.back1 = addArrow(page, -1, {page, "back"});
    garage.next1 = addArrow(page, 1, {page, "next"});
    garage.select1 = addMainButton(page, "BtnSelect", "SELECT", {page, "nextlevel"}, Icon::Tick);

    // No advert loads until the player has answered, and this may be the first screen that they see.
    if (!settings().probeAddress.empty()) addConsentPanels(page);
}

}  // namespace roadshow
