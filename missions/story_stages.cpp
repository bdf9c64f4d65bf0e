/*
 * Holds the story of levels 1 to 16 as data: for each stop, the steps to take on arrival, at black
 * and when the player drives on. Small constexpr builders turn each step into a verb with its
 * slot, delay or frame, so that a row reads like a script. Two lookups hand out a level's rows or
 * a single one. Nothing is carried out here, and the table is constant, so a level's progress has
 * to be kept by the caller.
 */
#include "missions/story_stages.h"

#include <algorithm>

namespace roadshow::story {

namespace {

// clang-format off
constexpr Slot P(int index) { return {Cast::Passengers, index}; }
// Indices into Drops mean something only within a block of four levels, as with the other casts: 1
// to 4, 5 to 8, 9 to 12 and 13 to 16. The same index turns up in several levels of a block, so a
// change to what stands in one slot reaches all of them.
constexpr Slot D(int index) { return {Cast::Drops, index}; }
// The table shows cameras but has no step that hides one. Within a block of four levels each index
// is used by a single stop, and numbering starts again at 0 in levels 5, 9 and 13.
constexpr Slot C(int index) { return {Cast::Cameras, index}; }
// Shown when the player drives on, by every stop but a level's last. The index runs on through a
// block of four levels: level 1 uses one and level 2 two, so level 3 begins at S(3), and level 5
// is back at S(0).
constexpr Slot S(int index) { return {Cast::Stops, index}; }

// Takes a slot of any cast, unlike the body and gauge builders below, which are tied to Drops.
constexpr Step show(Slot slot) { return {Verb::Show, slot}; }
// A passenger shown or played at one moment of a stop is hidden at the next, usually at black, so
// that the change is not seen.
constexpr Step hide(Slot slot) { return {Verb::Hide, slot}; }
// Used for passengers only. Within a block of four levels a passenger is either played or shown,
// not both, so a row that plays one has no show step for it.
constexpr Step play(Slot slot) { return {Verb::Play, slot}; }
// Takes a bare index and makes the Drops slot itself. It undoes a hideBody of the same index from
// the arrival, so the two have to agree: level 2 uses 2 and levels 5 to 8 use 0.
constexpr Step showBody(int drop) { return {Verb::ShowBody, D(drop)}; }
constexpr Step hideBody(int drop) { return {Verb::HideBody, D(drop)}; }
// The index is that of the gauge, not of the drop shown on arrival: the first stop of level 3
// shows D(3) and refuels 4. The table does this at black, after a fade delay of 4.
constexpr Step refuel(int gauge) { return {Verb::Refuel, D(gauge)}; }
// Without an argument it passes Step::SameFrame in place of a number, as the third stop of level 3
// does. The numbered cards run from 17 to 30 in table order, each used once.
constexpr Step card(int frame = Step::SameFrame) { return {.verb = Verb::Card, .frame = frame}; }
// Closes an arrival and leads to the steps at black. The delay leaves time for what was just shown
// or played; with 0, as at the second stop of level 1, there is nothing to wait for.
constexpr Step fade(float delay = 0) { return {.verb = Verb::Fade, .delay = delay}; }
// Ends the steps at black. A delay is given where a passenger has just been shown there, who is
// then hidden when the player drives on.
constexpr Step resume(float delay = 0) { return {.verb = Verb::Resume, .delay = delay}; }
// Carries no slot or delay and does not end the level by itself; each use is followed by end.
constexpr Step win() { return {Verb::Win}; }
// Has no default delay, so each row must say how long the last scene stays; the values go from 1
// to 3.5.
constexpr Step end(float delay) { return {.verb = Verb::End, .delay = delay}; }

/// Level and stop; then what happens on arrival, at black, and when the player drives on.
constexpr Stop Stops[] = {
    {1, 1, {show(C(0)), play(P(0)), fade(3.5f)}, {hide(P(0)), resume()}, {show(D(0)), show(S(0))}},
    {1, 2, {hide(D(0)), fade()}, {show(P(1)), show(C(1)), win(), end(2.5f)}},

    {2, 1, {hideBody(2), show(C(2)), play(P(2)), fade(3.5f)},
           {show(D(1)), hide(P(2)), showBody(2), resume()}, {show(S(1))}},
    {2, 2, {hideBody(2), hide(D(1)), show(P(3)), show(C(3)), fade(3.5f)},
           {show(D(1)), hide(P(3)), showBody(2), resume()}, {show(S(2))}},
    {2, 3, {hideBody(2), hide(D(1)), show(P(4)), show(C(4)), win(), end(3.5f)}},

    {3, 1, {show(D(3)), show(P(5)), fade(4)}, {hide(P(5)), refuel(4), resume()}, {show(S(3))}},
    {3, 2, {play(P(6)), show(C(5)), fade(1.5f)},
           {show(D(5)), hide(P(6)), resume()}, {show(D(7)), show(S(4))}},
    {3, 3, {hide(D(5)), fade()}, {show(P(7)), resume(3.5f)}, {hide(P(7)), card(), show(S(5))}},
    {3, 4, {play(P(8)), show(C(6)), fade(3.5f)}, {show(D(5)), hide(P(8)), resume()}, {show(S(6))}},
    {3, 5, {hide(D(5)), fade()}, {show(P(9)), win(), end(2.5f)}},

    {4, 1, {play(P(10)), show(C(7)), fade(3.5f)}, {show(D(5)), hide(P(10)), resume()}, {show(S(7))}},
    {4, 2, {hide(D(5)), fade()}, {show(P(7)), resume(3.5f)}, {hide(P(7)), card(17), show(S(8))}},
    {4, 3, {play(P(11)), show(C(8)), fade(1.5f)}, {show(D(0)), hide(P(11)), resume()}, {show(S(9))}},
    {4, 4, {hide(D(0)), fade()}, {show(P(1)), win(), end(2.5f)}},

    {5, 1, {hideBody(0), show(C(0)), play(P(0)), fade(3.5f)},
           {show(D(1)), hide(P(0)), showBody(0), resume()}, {show(S(0))}},
    {5, 2, {play(P(1)), show(C(1)), fade(3.5f)},
           {show(D(1)), show(D(2)), hide(P(1)), resume()}, {card(18), show(S(1))}},
    {5, 3, {hide(D(2)), fade()}, {show(P(2)), resume(3.5f)}, {hide(P(2)), show(S(2))}},
    {5, 4, {hideBody(0), hide(D(1)), show(P(3)), win(), end(3.5f)}},

    {6, 1, {hideBody(0), show(C(2)), play(P(4)), fade(3.5f)},
           {show(D(1)), hide(P(4)), showBody(0), resume()}, {show(S(3))}},
    {6, 2, {hide(D(1)), hideBody(0), show(P(3)), fade(3.5f)},
           {show(D(1)), hide(P(3)), showBody(0), resume()}, {card(19), show(S(4))}},
    {6, 3, {hide(D(1)), hideBody(0), show(P(5)), fade(3.5f)},
           {show(D(1)), hide(P(5)), showBody(0), resume()}, {card(20), show(S(5))}},
    {6, 4, {hide(D(1)), hideBody(0), show(P(6)), win(), end(3.5f)}},

    {7, 1, {hideBody(0), fade()}, {showBody(0), resume()}, {show(S(6)), card(21)}},
    {7, 2, {show(C(3)), play(P(7)), fade(3.5f)}, {show(D(4)), hide(P(7)), resume()}, {card(22), show(S(7))}},
    {7, 3, {hide(D(4)), hideBody(0), show(P(8)), fade(3.5f)},
           {show(D(4)), show(D(1)), hide(P(8)), showBody(0), resume()}, {show(S(8))}},
    {7, 4, {hide(D(4)), hide(D(1)), fade()}, {show(P(9)), win(), end(2.5f)}},

    {8, 1, {show(C(5)), play(P(10)), fade(3.5f)},
           {show(D(2)), hide(P(10)), resume()}, {show(S(9)), card(23)}},
    {8, 2, {hide(D(3)), fade()}, {hide(D(2)), show(P(2)), resume(1.5f)}, {hide(P(2)), card(24), show(S(10))}},
    {8, 3, {hide(D(1)), hideBody(0), show(P(3)), fade(3.5f)},
           {show(D(1)), hide(P(3)), showBody(0), resume()}, {show(S(11))}},
    {8, 4, {hide(D(1)), hideBody(0), show(P(5)), fade(3.5f)},
           {show(D(1)), hide(P(5)), showBody(0), resume()}, {show(S(12))}},
    {8, 5, {hide(D(1)), hideBody(0), show(P(6)), fade(3.5f)},
           {show(D(1)), hide(P(6)), showBody(0), resume()}, {show(S(13))}},
    {8, 6, {hide(D(1)), hideBody(0), show(P(11)), win(), end(2.5f)}},

    {9, 1, {show(C(0)), play(P(0)), fade(3)}, {hide(P(0)), resume()}, {show(S(0))}},
    {9, 2, {show(C(1)), play(P(1)), fade(3)}, {hide(P(1)), resume()}, {show(S(1))}},
    {9, 3, {show(C(2)), play(P(2)), fade(3)}, {hide(P(2)), resume()}, {show(S(2))}},
    {9, 4, {show(P(4)), show(P(3)), win(), end(2.5f)}},

    {10, 1, {show(C(3)), show(C(4)), play(P(5)), play(P(6)), fade(3)},
            {hide(P(5)), hide(P(6)), resume()}, {show(S(3)), hide(D(3)), card(25)}},
    {10, 2, {show(D(1)), show(P(7)), fade(4)}, {refuel(0), hide(P(7)), resume()}, {show(S(4))}},
    {10, 3, {show(P(8)), fade(2)}, {hide(P(8)), resume()}, {show(D(3)), show(S(5))}},
    {10, 4, {show(P(9)), fade(3)}, {hide(P(9)), resume()}, {show(S(6))}},
    {10, 5, {show(P(10)), fade(3)}, {hide(P(10)), resume()}, {show(S(7))}},
    {10, 6, {show(P(11)), end(2.5f)}},

    {11, 1, {show(C(5)), play(P(12)), fade(3)}, {hide(P(12)), resume()}, {show(S(8)), card(26)}},
    {11, 2, {show(P(8)), fade(3)}, {hide(P(8)), resume()}, {show(S(9))}},
    {11, 3, {show(P(9)), fade(3)}, {hide(P(9)), resume()}, {show(S(10)), card(27)}},
    {11, 4, {fade()}, {win(), end(1)}},

    {12, 1, {show(D(1)), show(P(7)), fade(4)}, {refuel(0), hide(P(7)), resume()}, {show(S(11))}},
    {12, 2, {show(C(6)), play(P(13)), fade(3)}, {hide(P(13)), resume()}, {show(S(12)), card(28)}},
    {12, 3, {show(P(8)), fade(4)},
            {hide(P(8)), show(P(14)), resume(4)}, {show(D(3)), show(S(13)), hide(P(14))}},
    {12, 4, {show(P(15)), win(), end(3)}},

    {13, 1, {play(P(0)), show(C(0)), fade(3)}, {show(D(0)), hide(P(0)), resume()}, {show(S(0))}},
    {13, 2, {play(P(1)), show(C(1)), fade(2)}, {show(D(1)), hide(P(1)), resume()}, {show(S(1))}},
    {13, 3, {hide(D(0)), hide(D(1)), fade()}, {show(P(2)), resume(2)}, {show(S(2)), hide(P(2)), card(29)}},
    {13, 4, {fade()}, {win(), end(1)}},

    {14, 1, {play(P(3)), show(C(2)), fade(3)}, {show(D(0)), hide(P(3)), resume()}, {show(S(3))}},
    {14, 2, {hide(D(0)), show(P(4)), fade(2)}, {hide(P(4)), resume()}, {show(S(4))}},
    {14, 3, {play(P(5)), show(C(3)), fade(3)}, {show(D(1)), hide(P(5)), resume()}, {show(S(5))}},
    {14, 4, {hide(D(1)), show(P(6)), fade(2)}, {hide(P(6)), resume()}, {show(S(6))}},
    {14, 5, {play(P(7)), show(C(4)), fade(3)}, {show(D(0)), hide(P(7)), resume()}, {show(S(7))}},
    {14, 6, {hide(D(0)), show(P(8)), fade(2)}, {hide(P(8)), resume()}, {show(S(8))}},
    {14, 7, {play(P(9)), show(C(5)), fade(3)}, {show(D(1)), hide(P(9)), resume()}, {show(S(9))}},
    {14, 8, {hide(D(1)), show(P(10)), win(), end(2)}},

    {15, 1, {play(P(11)), show(C(6)), fade(3)}, {show(D(0)), hide(P(11)), resume()}, {show(S(10))}},
    {15, 2, {play(P(12)), show(C(7)), fade(3)}, {show(D(1)), hide(P(12)), resume()}, {show(S(11))}},
    {15, 3, {play(P(13)), show(C(8)), fade(3)}, {show(D(3)), hide(P(13)), resume()}, {show(S(12))}},
    {15, 4, {play(P(14)), show(C(9)), fade(3)}, {show(D(4)), hide(P(14)), resume()}, {show(S(13))}},
    {15, 5, {hide(D(0)), hide(D(1)), hide(D(3)), hide(D(4)), show(P(15)), show(P(16)), win(), end(2)}},

    {16, 1, {show(D(5)), show(P(17)), fade(4)}, {refuel(6), hide(P(17)), resume()}, {show(S(14)), card(30)}},
    {16, 2, {play(P(18)), show(C(10)), fade(3)},
            {show(D(7)), hide(P(18)), resume()}, {show(S(15)), show(D(8))}},
    {16, 3, {show(P(16)), hide(D(7)), win(), end(2)}},
};
// clang-format on

}  // namespace

std::span<const Stop> stopsOf(int level) {
    // Binary search over the level column, so rows must stay in ascending order of level. A level
    // outside 1 to 16 gives an empty span, and the result views the constant table without copying
    // it.
    return std::ranges::equal_range(Stops, level, {}, &Stop::level);
}

const Stop* stopAt(int level, int count) {
    const auto stops = stopsOf(level);
    // Goes by position in the level's run, not by the stop number written in the row, so the rows
    // must be in order and without gaps. Level 1 has two stops: counts 1 and 2 find them, while 0
    // and 3 give null.
    return count >= 1 && count <= std::ssize(stops) ? &stops[count - 1] : nullptr;
}

}  // namespace roadshow::story
