#include "scenes/menus/level_card.h"

#include "core/state/save_keys.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/race_route.h"
#include "scenes/menus/page.h"

namespace roadshow::menus {
namespace {

using ui::Icon;

constexpr std::array<ModeLook, 4> Looks{{
    {"BIKE", "Open courses", "A stunt park, jet-ski rings and a long ride", ui::Blue, Icon::Bike},
    {"CYCLE", "Errands, machines", "Deliver, shop, lift, dig and haul", rgb(0x2fb673), Icon::Bicycle},
    {"CAR", "Races", "Beat a rival to the line on your bike or in your car", ui::Red, Icon::Flag},
    {"TUK-TUK", "Fares and fights", "Passengers, ships, chases and arenas", ui::Purple, Icon::TukTuk},
}};

/// By `race::District`.
constexpr std::array Finishes{"Paddock", "Farmland", "Village",  "Forest", "Lakeside",
                              "Town",    "Desert",   "Mountain", "City"};

/// The races are all of one kind, so they go by where they end and how far that is.
std::string raceCaption(int level) {
    const auto route = cached([] { return std::make_shared<const Curve>(race::routeOf(10)); });
    const float finish = race::finishLine(*route, level);
    return formatted("{} race\n{:.1f} km",
                     Finishes.at(static_cast<std::size_t>(race::stretchAt(finish).district)),
                     (finish - race::StartLine) / 1000);
}

void addFace(Object card, int level) {
    const Object picture = ui::icon(card, Icon::Flag, {0.5f, 0.72f}, 0.85f);
    ui::title(card, std::to_string(level), {-0.52f, 0.72f}, 0.9f);
    const Object strip = ui::panel(card, "Strip", {0, -0.3f}, {LevelCardSize.x - 0.2f, 0.95f},
                                   {.color = ui::Cream, .corner = 0.22f, .raised = false});
    const Object caption =
        ui::label(strip, "", Vec2{0}, {.size = 0.31f, .color = ui::Ink, .wrap = LevelCardSize.x - 0.3f});

    everyFrame(card, [=, described = 0]() mutable {
        if (std::exchange(described, game().mode) == game().mode) return;
        const LevelKind* kind = levelKind(game().mode, level);
        if (!kind) return;
        card.get<Sprite>().color = lookOf(kind->mode).color;
        picture.get<Image>().setTexture(ui::iconTexture(lookOf(kind->mode).icon));
        caption.get<Text>().text = kind->mode == CarMode ? raceCaption(level) : std::string{kind->title};
    });
}

void addReward(Object card, int level) {
    const auto reward = std::ranges::find(VehicleRewards, level, &VehicleReward::level);
    if (reward == VehicleRewards.end()) return;
    const bool bike = reward->family == Bikes;
    ui::icon(card, bike ? Icon::Bike : Icon::Car, {-0.68f, -1.04f}, 0.46f, ui::Gold);
    ui::label(card,
              std::string{vehicleInfo(bike ? bikeKind(reward->vehicle) : carKind(reward->vehicle)).name},
              {-0.38f, -1.04f}, {.size = 0.28f, .color = ui::Gold, .align = Align::Left, .outline = ui::Ink});
}

/// It covers the top of the card only, so that what lies ahead can still be read.
Object addPadlock(Object card, int level) {
    const Object padlock = ui::layer(card, "Padlock", 0.02f);
    padlock.add<TouchArea>().size = {LevelCardSize, 0.2f};
    ui::panel(padlock, "Shade", Vec2{0}, LevelCardSize, {.color = ui::Ink.withAlpha(0.38f), .raised = false});
    const Object cover = ui::panel(padlock, "Cover", {0, 0.76f}, {LevelCardSize.x - 0.2f, 1.02f},
                                   {.color = ui::Ink, .corner = 0.35f, .raised = false});
    ui::title(cover, std::to_string(level), {-0.36f, 0.17f}, 0.58f, ui::Mist);
    ui::icon(cover, Icon::Lock, {0.36f, 0.19f}, 0.52f, ui::Gold);
    ui::label(cover, formatted("Win level {}", level - 1), {0, -0.28f}, {.size = 0.3f, .color = ui::Gold});
    return padlock;
}

}  // namespace

const ModeLook& lookOf(int mode) {
    return Looks.at(mode - BikeMode);
}

LevelCard addLevelCard(Object parent, int level, Vec2 at, const ui::Action& action) {
    const Object card = addCard(parent, formatted("LevelCard{}", level), at, LevelCardSize, ui::Blue, action);
    addFace(card, level);
    addReward(card, level);
    return {card, addPadlock(card, level)};
}

}  // namespace roadshow::menus
