/*
 * Builds the level cards, whose faces follow the mode while the game runs. A card is one button
 * with a padlock, a face and, at some levels, a reward laid on it. The face takes the padlock's
 * shown state as its sign that the level is locked, and reads it again each frame, so a caller
 * opens a card just by hiding the padlock. Picture and caption are rewritten only when the mode
 * changes. The table of mode looks also serves other screens through lookOf.
 */
#include "scenes/menus/level_card.h"

#include "core/state/save_keys.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/races/route.h"
#include "scenes/menus/page.h"
#include "scenes/vehicles/upgrade.h"

namespace roadshow::menus {
namespace {

using ui::Icon;

// Entries stand in the order of the mode numbers from BikeMode, since lookOf indexes by the
// difference.
constexpr std::array<ModeLook, 4> Looks{{
    {"BIKE", "Open courses", "A stunt park, jet-ski rings and a long ride", ui::Blue, Icon::Bike},
    {"CYCLE", "Errands", "Deliver, shop, and work big machines", rgb(0x2fb673), Icon::Bicycle},
    {"CAR", "Races", "Beat a rival on your bike or in your car", ui::Red, Icon::Flag},
    {"TUK-TUK", "Fares and fights", "Passengers, ships, chases and arenas", ui::Purple, Icon::TukTuk},
}};

/// By `highway::District`.
constexpr std::array Finishes{"Paddock", "Farmland", "Village",  "Forest", "Lakeside",
                              "Town",    "Desert",   "Mountain", "City"};

/// The races are all of one kind, so they go by where they end and how far that is.
std::string raceCaption(int level) {
    const auto route = cached([] { return std::make_shared<const Curve>(race::routeOf(10)); });
    const float finish = race::finishLine(*route, level);
    // Distance counts from the start line, not from the route's beginning: a finish 2540 units
    // past the start reads "2.5 km".
    return formatted(
        "{} race\n{:.1f} km",
        Finishes.at(static_cast<std::size_t>(highway::stretchAt(finish, race::itinerary()).district)),
        (finish - race::StartLine) / 1000);
}

/// The card wears its mode's colour once its padlock is off.
void addFace(Object card, Object padlock, int level) {
    const Object open = ui::group(card, "Open");
    ui::title(open, std::to_string(level), {-0.5f, 0.72f}, 0.9f);
    const Object picture = ui::icon(open, Icon::Flag, {0.52f, 0.72f}, 0.82f);
    // The strip hangs on the card, not on the open group, so it stays in view under the padlock
    // and only changes colour.
    const Object strip = ui::panel(card, "Strip", {0, -0.3f}, {LevelCardSize.x - 0.24f, 0.95f},
                                   {.corner = 0.22f, .raised = false});
    const Object caption = ui::label(strip, "", Vec2{0}, {.size = 0.31f, .wrap = LevelCardSize.x - 0.34f});

    // No mode is 0, so the first pass with a known kind fills in the picture and caption.
    everyFrame(card, [=, described = 0]() mutable {
        const LevelKind* kind = levelKind(game().mode, level);
        const ModeLook& look = lookOf(kind ? kind->mode : BikeMode);
        const bool locked = padlock.shown();
        open.setShown(!locked);
        card.get<Sprite>().color = locked ? ui::Navy : look.color;
        strip.get<Sprite>().color = locked ? ui::Ink : ui::Cream;
        caption.get<Text>().color = locked ? ui::Mist : ui::Ink;
        // The kind is tested before the exchange, so a missing kind leaves the mode unrecorded and
        // the next frame tries again.
        if (!kind || std::exchange(described, game().mode) == game().mode) return;
        picture.get<Image>().setTexture(ui::iconTexture(look.icon));
        caption.get<Text>().text = kind->mode == CarMode ? raceCaption(level) : std::string{kind->title};
    });
}

void addReward(Object card, int level) {
    const auto reward = std::ranges::find(VehicleRewards, level, &VehicleReward::level);
    if (reward == VehicleRewards.end()) return;
    const bool bike = reward->family == Bikes;
    ui::icon(card, bike ? Icon::Bike : Icon::Car, {-0.68f, -1.04f}, 0.46f, ui::Gold);
    ui::label(card, std::string{vehicleName(reward->family, reward->vehicle)}, {-0.38f, -1.04f},
              {.size = 0.28f, .color = ui::Gold, .align = platform::Align::Left, .outline = ui::Ink});
}

Object addPadlock(Object card, int level) {
    const Object padlock = ui::layer(card, "Padlock", 0.02f);
    padlock.add<TouchArea>().size = {LevelCardSize, 0.2f};
    ui::title(padlock, std::to_string(level), {-0.38f, 0.92f}, 0.62f, ui::Mist);
    ui::icon(padlock, Icon::Lock, {0.38f, 0.94f}, 0.55f, ui::Gold);
    ui::label(padlock, formatted("Win level {}", level - 1), {0, 0.42f}, {.size = 0.31f});
    return padlock;
}

}  // namespace

// A mode outside the table throws std::out_of_range.
const ModeLook& lookOf(int mode) {
    return Looks.at(mode - BikeMode);
}

LevelCard addLevelCard(Object parent, int level, Vec2 at, const ui::Action& action) {
    const Object card = addCard(parent, formatted("LevelCard{}", level), at, LevelCardSize, ui::Blue, action);
    // The padlock comes before the face, which keeps a handle on it.
    const Object padlock = addPadlock(card, level);
    addFace(card, padlock, level);
    addReward(card, level);
    return {card, padlock};
}

}  // namespace roadshow::menus
