// The script of the passenger story: what happens at each stop of each level.
#pragma once

#include <span>

namespace roadshow::story {

/// The lists of `Parkingnew` that a step can name an object of.
enum class Cast { Passengers, Drops, Cameras, Stops };

struct Slot {
    Cast cast = Cast::Passengers;
    int index = 0;
};

enum class Verb { Nothing, Show, Hide, Play, ShowBody, HideBody, Refuel, Card, Fade, Resume, Win, End };

struct Step {
    static constexpr int SameFrame = -1;

    Verb verb = Verb::Nothing;
    Slot slot;
    float delay = 0;        ///< Of a fade, a resume or the end; 0 is at once.
    int frame = SameFrame;  ///< Of the story card.

    constexpr bool actsOnSlot() const { return verb >= Verb::Show && verb <= Verb::Refuel; }
};

/// One stop. The steps of each moment run in order.
struct Stop {
    int level{}, count{};
    Step arrival[8];
    Step atBlack[5];
    Step onResume[3];
};

/// A level's stops, in order.
std::span<const Stop> stopsOf(int level);
/// Null if the level has no such stop.
const Stop* stopAt(int level, int count);
/// Where in `drops` a level keeps its story card.
constexpr int cardSlot(int level) {
    return level <= 4 ? 6 : level <= 8 ? 3 : 2;
}

}  // namespace roadshow::story
