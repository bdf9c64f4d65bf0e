/*
 * Holds the throttle within its range and moves the player between helm and cannon. The two
 * switches mirror each other: each records the post in `game().i`, hides one set of views and
 * buttons and shows the other. The ship's body is frozen from `toop1` until `ship1` releases it.
 */
#include "core/controls/ship_controls.h"

#include "core/hud/level_hud.h"
#include "platform/physics/body.h"
#include "platform/ui/canvas.h"
#include "scenery/boat_effects.h"

namespace roadshow {

using platform::Slider;

void shipconrols::onStart() {
    slid.get<Slider>().setValue(Stop);
}

void shipconrols::Forwad() {
    auto& slider = slid.get<Slider>();
    // A slider dragged to 0.9 goes back to 0.75, and one at 0.05 goes up to 0.1.
    slider.setValue(std::clamp(slider.value(), FullAstern, FullAhead));
}

const Operations& shipconrols::operations() const {
    static const Operations table{{"Forwad", &shipconrols::Forwad}};
    return table;
}

void showShipControls(const Objects& controls, bool shown) {
    hud::scaleItems(controls, {PortButton, StarboardButton}, shown ? 1 : 0);
    hud::scaleItems(controls, {ThrottlePanel, ThrottleSlider}, shown ? 2 : 0);
}

void controlshift::toop1() {
    game().i = AtCannon;
    for (const Object part : {toopbtn, camer, top1, boatsaver, cam}) part.hide();
    // Set before the slider is scaled away, so that no old throttle setting is waiting when the
    // body is released.
    truckcontrol[ThrottleSlider].get<Slider>().setValue(shipconrols::Stop);
    too2.setPosition(canopoint.position());
    boat.get<BarrelEffect>().setEnabled(false);
    truck.get<Body>().freeze();
    showShipControls(truckcontrol, false);
    for (const Object part : {toopcontrol, cam1, shipbtn}) part.show();
}

void controlshift::ship1() {
    game().i = AtHelm;
    for (const Object part : {toopcontrol, shipbtn, cam1}) part.hide();
    if (game().cars == 0) camer.show();
    // Local to its parent, unlike the world position it takes at the mounting.
    too2.setLocalPosition(CannonStowage);
    boat.get<BarrelEffect>().setEnabled(true);
    truck.get<Body>().release();
    showShipControls(truckcontrol, true);
    for (const Object part : {top1, cam, toopbtn, boatsaver}) part.show();
}

const Operations& controlshift::operations() const {
    static const Operations table{{"toop1", &controlshift::toop1}, {"ship1", &controlshift::ship1}};
    return table;
}

}  // namespace roadshow
