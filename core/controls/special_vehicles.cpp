/*
 * Moves a cycle by hold buttons and keeps track of whether a car is afloat. The cycle's buttons
 * only set flags, which `onFrame` turns into motion of objects found by name. The car shares its
 * water and direction flags through `game()`, and its trigger contacts decide which parts are
 * shown and when a coin pays.
 */
#include "core/controls/special_vehicles.h"

#include "core/state/wallet.h"
#include "platform/animation/clips.h"
#include "platform/audio/audio.h"
#include "platform/vehicles/car.h"

namespace roadshow {

void CapsuleManController1::onFrame() {
    if (move1) find(CycleName).advance(AxisZ * Pace * time::frame());
    if (right1) {
        find(CycleName).get<Clips>().play(TurningClip);
        steer(1);
    }
    // With both buttons held the two turns cancel out, yet the wheels spin twice as fast.
    if (left1) steer(-1);
}

void CapsuleManController1::steer(float way) {
    constexpr float DegreesAFrame = 0.8f;
    constexpr float WheelSpin = 150;
    self().turn(AxisY * way * DegreesAFrame);
    for (const char* wheel : WheelNames) find(wheel).turn(AxisX * WheelSpin * time::frame());
}

const Operations& CapsuleManController1::operations() const {
    using Cycle = CapsuleManController1;
    static const Operations table{
        {"movedown", &Cycle::movedown}, {"moveup", &Cycle::moveup},       {"leftdown", &Cycle::leftdown},
        {"leftup", &Cycle::leftup},     {"rightdown", &Cycle::rightdown}, {"rightup", &Cycle::rightup},
        {"stop", &Cycle::stop}};
    return table;
}

void floatingcar::onStart() {
    game().water = game().forwrad = game().backward = false;
}

void floatingcar::forwaddown() {
    // The two directions exclude each other. Letting go changes neither flag, so the last
    // direction pressed stays set.
    game().forwrad = true;
    game().backward = false;
}

void floatingcar::backdown() {
    game().backward = true;
    game().forwrad = false;
}

void floatingcar::onFrame() {
    constexpr float DriftingSpeed = 2.5f;
    // Splashes stay on only in the water and from 2.5 upward. This method just hides them and
    // never turns them on.
    if (game().water && self().get<CarController>().speed() >= DriftingSpeed) return;
    for (const Object splash : particles) splash.hide();
}

void floatingcar::onTrigger(const Contact& contact) {
    // Only a coin met while `check` is clear pays. Until `ok` clears it a second later, touching a
    // coin again earns nothing and goes to the water test like other contacts.
    if (check || !contact.other.hasTag("point")) return onTriggerStay(contact);
    check = true;
    contact.other.get<AudioSource>().play();
    wallet::earn(CoinValue);
    after(1, &floatingcar::ok);
}

void floatingcar::onTriggerStay(const Contact& contact) {
    const bool afloat = game().water = contact.other.hasTag("water");
    for (int part = 0; part < PartCount; ++part) {
        // Slots 0 to 3 are the water parts and 4 to 7 the road wheels, so exactly one set is
        // shown.
        cartryes[part].setShown(afloat);
        cartryes[PartCount + part].setShown(!afloat);
    }
}

const Operations& floatingcar::operations() const {
    static const Operations table{{"forwaddown", &floatingcar::forwaddown},
                                  {"backdown", &floatingcar::backdown},
                                  {"forwadup", &floatingcar::forwadup}};
    return table;
}

}  // namespace roadshow
