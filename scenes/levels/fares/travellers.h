// The people of a round: in the tuk-tuk, on their way to and from it, and at the pumps.
#pragma once

#include "scenes/levels/fares/rounds.h"

namespace roadshow::fares {

inline constexpr int InsideSeats = 2;  ///< Any more ride on the roof.

/// A passenger seated in or on the tuk-tuk, hidden.
Object addRider(Object tukTuk, int seat, const Character& who);
Object addWaving(Object parent, const Character& who);

struct Walk {
    Act act{};
    Character who;
    Object tukTuk;
    Object rider;  ///< The same person, seated.
    Spot stop;
    int place{};      ///< In the queue on the pavement.
    float seconds{};  ///< That the scene lasts.

    Spot onPavement() const;
};

/// Someone who makes a walk when their clip is played, or when they are sent "setOff". Only one who is to
/// board is seen before that.
Object addWalker(Object parent, const Walk& walk);

/// The attendant of the pumps beside a spot, standing by.
Object addIdleAttendant(Object parent, const Spot& stop);
/// The same, hidden, who takes the hose to the tuk-tuk each time the object is shown.
Object addServingAttendant(Object parent, const Spot& stop, Object tukTuk);

}  // namespace roadshow::fares
