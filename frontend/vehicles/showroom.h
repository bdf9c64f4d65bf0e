#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// Whether the vehicle at this place in the showroom, from 0, has been earned.
bool vehicleOpen(Family family, int vehicle);

/// The showroom of the chosen family: one vehicle at a time, open or locked. Places 1 to 4 are earned by
/// playing; the cars' places 5 to 8 are the show cars.
class carunlocking final : public Component {
public:
    static constexpr int LastEarned = VehiclesPerFamily - 1;
    static constexpr int LastShowCar = 8;

    enum Padlock {
        EarnedLock,
        LastEarnedLock,
        FirstShowCarLock
    };  ///< The second is for a step back to car 4.
    enum View { MiddleShowCarsView, EarnedView, FirstShowCarView, LastShowCarView, ViewCount };

    Objects Carno;  ///< The models.
    Objects loc;    ///< Padlocks, by `Padlock`, and then one for each further show car.
    Objects pop;    ///< How vehicles 1 to 4 are earned.
    Objects cam;    ///< By `View`.
    Object nex;
    Object bac;
    Object sel;
    Object unloc;    ///< In place of `sel` for a vehicle that has yet to be earned.
    Object pop1;     ///< A popup that `unlock` closes.
    Object pop2;     ///< The notice for a locked show car.
    Object connect;  ///< The notice that there is no connection.
    Object enough;   ///< The notice that coins are short.

    int i = 0;  ///< The place on show.

    void next();
    void back();
    void selet();      ///< Goes on to the modes.
    void mainsence();  ///< Returns to the choice of bike or car.
    void unlock();     ///< Opens car 1 or 2, if that is the chosen car.
    void unlock1();    ///< A gift of coins.
    void connection();
    void notmoney();
    void camtrue();
    void Lock() {}

    const Operations& operations() const override;

private:
    void onStart() override;

    void swapModels(int from, int to);
    void showFirst();
    void showEarned(int vehicle);
    void showShowCar(int from, int to);
};

}  // namespace roadshow
