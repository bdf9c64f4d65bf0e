// The tuk-tuk's rounds through the town: where each goes, who rides, and what they say.
#pragma once

#include <optional>

#include "scenes/kit/people.h"
#include "scenes/kit/weather.h"
#include "scenes/places/town.h"

namespace roadshow::fares {

/// What the people at a stop do.
enum class Act { Board, Leave, Greet, Serve };

struct Call {
    /// The streets that lead there from the last stop, a compass letter each. The stop is halfway along the
    /// last one, on the right; a fuel station's street must run west.
    std::string_view way;
    Plot plot;
    std::string name;
    Act act;
    std::vector<int> people;  ///< Each has the seat of that number, unless they only greet.
    std::string hint;
    std::string line;  ///< Spoken in the stop's scene.
};

struct Character {
    Appearance looks;
    float size = 1;
};

struct Tank {
    float seconds;  ///< Of driving, when full.
    float atStart = 1;
    std::optional<Cell> paidStation;
};

struct Round {
    int level;
    std::string briefing;
    Cell start;  ///< The junction at which the first way begins.
    int traffic;
    std::vector<Character> passengers;  ///< In the order in which they board.
    std::vector<Call> calls;
    std::string storyCard;
    int cardTeller = 0;  ///< The passenger whose face the story card shows.
    std::optional<Tank> tank;
    std::optional<Weather> weather;
};

const Round& roundOf(int level);

}  // namespace roadshow::fares
