#pragma once

#include <chrono>

#include "core/state/engine.h"

namespace roadshow {

/// The garage: five cars, one on show at a time. Each after the first is opened, in order, by an advert.
class select final : public Component {
public:
    static constexpr int LastCar = 4;

    /// Whether the car may be opened yet: all those before it have been.
    static bool withinReach(int number);
    static bool open(int number);

    Object car, car1, car2, car3, car4;
    Object lock_main;
    Object adbutt;   ///< Offers the advert, in place of `select1`.
    Object select1;  ///< Takes the car.
    Object next1;
    Object back1;
    Object adimage;        ///< The notice that no advert is ready.
    Object selecterroris;  ///< The notice that the car cannot be opened yet.

    int i = 0;  ///< The car on show.

    void next();
    void back();
    void backxxx();    ///< A step back among the first three cars, which leaves the chosen car as it is.
    void adButton1();  ///< Shows the advert, if the web can be reached.
    void giveReward() { adbutton(); }
    void adbutton();   ///< Opens the car on show.
    void nextlevel();  ///< Goes on to the modes.
    void backlevel();  ///< Returns to the main menu.
    void here();       ///< Records the day, and withdraws the offer.

    void lock_show();
    void unlock_show();
    void play_ad();  ///< Shows the car as newly opened.
    void error_msg();
    void adNotReady();
    void PERMENANT_VAR();  ///< Locks all cars but the first.
    void after_ad() {}

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;

    Object model(int number) const;
    void changeCar(int from);
    void setLockShown(bool locked);
    Routine HasConnection();
    void wait() { adimage.hide(); }
    void wait1() { selecterroris.hide(); }

    int a = 0;                         ///< How often the first car has been left.
    bool btnpressis = false;           ///< The modes are being loaded.
    std::chrono::year_month_day dt{};  ///< Today.

    bool probing_ = false;
};

}  // namespace roadshow
