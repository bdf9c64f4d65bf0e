/*
 * Holds the scripted rounds as one constant table and hands out the entry for a level. An entry is
 * plain data: a start junction, the passengers, and a list of calls made in the order written, so
 * each way begins where the call before it ended. Seat numbers are given out again once a
 * passenger has left, so the passengers must be listed in the order of the Board calls. Texts,
 * ways and seats depend on one another, so a change to one means rereading the whole entry.
 */
#include "scenes/levels/fares/rounds.h"

namespace roadshow::fares {
namespace {

// The outfit keeps the default of Appearance, so someone dressed otherwise, like the gardener of
// level 3, is written out in full. The size is a factor on the figure, 1 being full size. addRider
// multiplies it by RiderScale, so the 0.72 in level 5 gives a seated figure of 0.82 * 0.72, about
// 0.59, while addWaving applies it as it stands. The members named in the braces must stay in the
// order in which Appearance declares them, or this does not compile.
Character wearing(Color shirt, int look, float size = 1) {
    return {{.look = look, .shirt = shirt}, size};
}

}  // namespace

// The table is built on the first call. In a way, each letter is one street: "NNE" in level 1
// means two streets north and then a stop halfway along the third, which runs east. The way of a
// Serve call has to end in W, as "NW", "ENW" and "NWW" do. In level 10 the actors leave seats 0
// and 1 before the cook and the nurse, passengers 2 and 3, take them. A tank's atStart is a share
// of its seconds, so 110 at 0.35 leaves 38.5 seconds of driving.
const Round& roundOf(int level) {
    using enum Act;
    using enum Plot;
    using namespace palette;
    // clang-format off
    static const Round rounds[]{
        {.level = 1,
         .briefing = "Your first fare! Pick up Asha at the park and take her home. Wait in each ring until the bar is full.",
         .start = {1, 0}, .traffic = 9,
         .passengers = {wearing(Pink, 43)},
         .calls = {
             {"NNE", Park, "City Park", Board, {0}, "Pick up Asha at the park",
              "Asha: \"Rose Court, please. My feet have had enough!\""},
             {"NEESW", Flats, "Rose Court", Leave, {0}, "Take Asha home to Rose Court",
              "Asha: \"Your first day? I would never have guessed.\""}}},

        {.level = 3,
         .briefing = "Fill up, then take the gardener to work. Park in each blue box, the way its arrows point.",
         .start = {3, 0}, .traffic = 12,
         .passengers = {{{39, Outfit::Farmer, Green}}},
         .calls = {
             {"NW", FuelStation, "Free fuel", Serve, {}, "The tank is low: park at the pumps",
              "\"The first tank is on the house.\""},
             {"WNN", Market, "Market", Board, {0}, "Park at the market for the gardener",
              "Mr Bell: \"Gently, please. My pockets are full of tulip bulbs.\""},
             {"EEN", Park, "Gardens", Leave, {0}, "Park at the gardens",
              "Mr Bell: \"Come back in spring and see them flower!\""}},
         .tank = Tank{.seconds = 110, .atStart = 0.35f}},

        {.level = 5,
         .briefing = "The school run: collect Mrs Rao and her daughter Kiran, and see them both to where they are going.",
         .start = {3, 4}, .traffic = 14,
         .passengers = {wearing(Purple, 18), wearing(Yellow, 68, 0.72f)},
         .calls = {
             {"SWW", Shops, "High Street", Board, {0}, "Pick up Mrs Rao in the High Street",
              "Mrs Rao: \"To the school, quickly. The bell has gone!\""},
             {"SSE", Flats, "School", Board, {1}, "Fetch Kiran from school",
              "Kiran: \"Mum! I made the team!\""},
             {"ENN", Park, "Playing Field", Leave, {1}, "Drop Kiran at the playing field",
              "Kiran: \"I'll score one for the tuk-tuk!\""},
             {"WWWS", Houses, "Elm Cottage", Leave, {0}, "Take Mrs Rao home to Elm Cottage",
              "Mrs Rao: \"Just time to ice her cake. Same again tomorrow?\""}},
         .storyCard = "Kiran's first match starts at sunset, and the team is one short. Get her to the playing field!",
         .cardTeller = 1},

        {.level = 8,
         .briefing = "Match day: park at six stops on one tank. If it runs low, the green station sells fuel for 500 coins.",
         .start = {0, 0}, .traffic = 16,
         .passengers = {wearing(Red, 33), wearing(Red, 20), wearing(Red, 68), wearing(Red, 71)},
         .calls = {
             {"NE", Houses, "Mill Lane", Board, {0}, "Stop 1 of 6: park in Mill Lane",
              "Ben: \"The bus is off, and we kick off at three!\""},
             {"EES", Flats, "Tower View", Board, {1}, "Stop 2 of 6: park at Tower View",
              "Mia: \"Budge up, Ben. I have the goalkeeper's gloves.\""},
             {"ENN", Houses, "East End", Board, {2}, "Stop 3 of 6: park at East End",
              "Ria: \"No room inside? The roof will do.\""},
             {"NWN", Shops, "High Street", Board, {3}, "Stop 4 of 6: park in the High Street",
              "Zoe: \"That makes four. Mind the low branches!\""},
             {"WSS", Park, "The Ground", Leave, {0, 1, 2, 3}, "Stop 5 of 6: bring the team to the ground",
              "The team: \"Soaked, squashed and on time. Thank you!\""},
             {"SWWN", Shops, "Taxi Rank", Greet, {4, 5, 6, 7}, "Stop 6 of 6: back to the taxi rank",
              "The other drivers: \"They won four-nil, and it's all down to you!\""}},
         .tank = Tank{.seconds = 200, .paidStation = Cell{1, 1}}},

        {.level = 10,
         .briefing = "The night shift: get two actors to the theatre, then the late workers home. Watch the fuel.",
         .start = {0, 0}, .traffic = 14,
         .passengers = {wearing(Purple, 3), wearing(Red, 57), wearing(White, 28), wearing(SkyBlue, 76)},
         .calls = {
             {"EN", Towers, "Grand Hotel", Board, {0, 1}, "Pick up the actors at the Grand Hotel",
              "Leo: \"The theatre, driver! They can hardly start without us.\""},
             {"ENW", FuelStation, "Free fuel", Serve, {}, "Stop at the pumps: the actors are paying",
              "\"Fuel for two front-row tickets? It's a deal.\""},
             {"NNE", Towers, "Theatre", Leave, {0, 1}, "Take the actors to the theatre",
              "Vera: \"A minute to spare. Bravo, driver!\""},
             {"ESS", Market, "Night Market", Board, {0}, "Pick up the cook at the night market",
              "Sam: \"Sold out! Let's fetch my wife and go home.\""},
             {"ESW", Flats, "Hospital", Board, {1}, "Pick up the nurse at the hospital",
              "Nina: \"What a night. Did you save me a dumpling?\""},
             {"WWWN", Houses, "Lantern Row", Leave, {0, 1}, "Take them home to Lantern Row",
              "Sam: \"The last dumpling is yours. Good night!\""}},
         .storyCard = "The curtain rises soon, but the tank is nearly dry. The actors offer to pay for the fuel.",
         .tank = Tank{.seconds = 135, .atStart = 0.5f, .paidStation = Cell{2, 1}}},

        {.level = 13,
         .briefing = "The wedding car has broken down. Collect the groom and the bride, and get them to the town hall.",
         .start = {4, 0}, .traffic = 18,
         .passengers = {wearing(Navy, 30), wearing(White, 54)},
         .calls = {
             {"WWN", Houses, "Oak Road", Board, {0}, "Pick up the groom in Oak Road",
              "Tom: \"Rings, flowers... and the bride! We must fetch the bride!\""},
             {"WNN", Flats, "Swan House", Board, {1}, "Pick up the bride at Swan House",
              "Lily: \"A tuk-tuk? Tom, it's perfect.\""},
             {"EEES", Towers, "Town Hall", Leave, {0, 1}, "Take the couple to the town hall",
              "Lily: \"Wish us luck, and don't go far!\""},
             {"WSWW", Market, "The Party", Greet, {4, 5, 6}, "Bring the cake to the party in the square",
              "The guests: \"Here comes the cake!\""}},
         .storyCard = "They said yes! But the cake is still under your seat, and the guests are waiting in the square.",
         .cardTeller = 1},

        {.level = 15,
         .briefing = "The band's van is gone. Find all four musicians in the evening rush, and get them to their concert.",
         .start = {0, 4}, .traffic = 24,
         .passengers = {wearing(Pink, 72), wearing(Teal, 8), wearing(Orange, 21), wearing(Yellow, 73)},
         .calls = {
             {"ES", Houses, "Hill Street", Board, {0}, "Pick up the singer in Hill Street",
              "Jo: \"Three more to find. It's bigger inside, isn't it?\""},
             {"EES", Market, "Market", Board, {1}, "Pick up the guitarist at the market",
              "Max: \"I only came out for strings.\""},
             {"ESW", Shops, "The Parade", Board, {2}, "Pick up the bass player at the Parade",
              "Dee: \"Full up? I always wanted to tour on the roof.\""},
             {"SWWN", Flats, "Dock Flats", Board, {3}, "Pick up the drummer at Dock Flats",
              "Ray: \"Is the concert today?\""},
             {"NNEEE", Park, "Bandstand", Leave, {0, 1, 2, 3}, "Take the band to the bandstand",
              "Jo: \"Our first song is for the driver!\""}},
         .weather = Weather::Night},

        {.level = 16,
         .briefing = "The professor must catch her train, and your tank is nearly dry. Fill up, then cross the town.",
         .start = {4, 1}, .traffic = 26,
         .passengers = {wearing(Teal, 87)},
         .calls = {
             {"NWW", FuelStation, "Free fuel", Serve, {}, "Reach the pumps before the tank is dry",
              "\"The professor rang. It's all paid for, so hurry!\""},
             {"WWSSE", Houses, "Comet Villa", Board, {0}, "Pick up the professor at Comet Villa",
              "Professor Okoye: \"The telescope goes on the roof. Carefully!\""},
             {"EENNNE", Towers, "Station", Leave, {0}, "Take the professor to the station",
              "Professor Okoye: \"If it's a new comet, I shall name it Tuk-tuk.\""}},
         .storyCard = "A comet passes tonight, and only one train goes to the observatory. One tank must get you there.",
         .tank = Tank{.seconds = 115, .atStart = 0.3f}},
    };
    // clang-format on
    const auto found = std::ranges::find(rounds, level, &Round::level);
    // Levels are matched by number and not by place in the table, because the rounds leave gaps:
    // level 8 is the fourth entry, and level 2 has none. A level without a round ends here with an
    // exception that names it, so callers get a valid round or no return at all, and need no null
    // check. The test has to come before the dereference, since the end of the array holds no
    // Round. Should two entries carry the same level, the first would be taken.
    if (found == std::end(rounds)) throw platform::Missing(formatted("a round for level {}", level));
    // The reference points into the static table, so it stays valid until the program shuts down,
    // no strings or lists are copied, and repeated calls for a level return the same object. It is
    // const because that object is shared by whoever asks; something that changes during play,
    // such as the fuel left, has to be kept elsewhere.
    return *found;
}

}  // namespace roadshow::fares
