// Eight levels on the wagons of a parade, which rolls by one wagon at a time.
#include "frontend/strip/level_strip.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/level_card.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {

using platform::SpriteFrame;

namespace {

using namespace menus;

constexpr float Spacing = SelectionScene::Spacing;
// The deck is centred level with the tops of the wheels, at -2.3 + 0.95 = -1.35.
constexpr float RoadTop = -2.3f, WheelSize = 0.95f, DeckHeight = RoadTop + WheelSize;
/// Where the parade and its road wait, out of sight, before the opening.
constexpr float Wings = 16;
/// Beside the facing wagon's card, below its flag and clear of the next wagon at any width of screen.
constexpr Vec2 ArrowPlace{4.3f, 0.2f};

/// A chequered flag, at one moment of its flutter.
TextureRef flagPicture(float phase) {
    // A flat shape is rippled by moving the point at which its distance is taken. The swing grows
    // with point.x + 1, from nothing at x = -1, the edge by the pole, to 0.2 at x = 1. A phase of
    // 1 is a full turn of the sine and looks the same as 0.
    constexpr float Check = 0.38f;
    const auto rippled = [=](ui::Shape flat) {
        return ui::Shape{[=](Vec2 point) {
            const float ripple = 0.1f * (point.x + 1) * std::sin(3.5f * point.x - 2 * Pi * phase);
            return flat.distance(point + Vec2{0, ripple});
        }};
    };
    ui::Painter painter{112, 112};
    painter.fill(rippled(ui::shape::box(Vec2{0}, Vec2{5, 3} * Check)), ui::White);
    // Steps through a grid of 5 by 3, painting every second cell over the white. As a row has an
    // odd number of cells, the colours also alternate from row to row. Check 6, for one, falls in
    // column 6 % 5 - 2 = -1 and row 6 / 5 - 1 = 0; both divisions must stay in whole numbers.
    for (int check = 0; check < 15; check += 2)
        painter.fill(rippled(ui::shape::box(Vec2{check % 5 - 2, check / 5 - 1} * Check, Vec2{Check})),
                     ui::Ink);
    return painter.finish();
}

// Phases run from 0 to 5/6. Stopping short of 1 keeps the loop from showing the same picture twice
// in a row.
List<SpriteFrame> flagFrames() {
    constexpr int Count = 6;
    List<SpriteFrame> frames;
    for (int frame = 0; frame < Count; ++frame)
        frames.push_back({.texture = flagPicture(static_cast<float>(frame) / Count)});
    return frames;
}

// Drawn in white, so that each range of hills can tint the same picture through its sprite's
// colour.
TextureRef hillPicture() {
    return cached([] {
        return ui::Painter{384, 384}.fill(ui::shape::circle(Vec2{0}, 0.98f), ui::White).finish();
    });
}

void addFlag(Object wagon, int level, const List<SpriteFrame>& frames) {
    ui::panel(wagon, "Pole", {2.2f, DeckHeight + 1.9f}, {0.1f, 3.8f}, {.color = ui::Cream, .raised = false});
    // The name comes from SelectionScene::spriteName, so it follows that class's scheme. At 2.98
    // the middle of a flag 1.6 wide puts its left edge at 2.18, on the pole.
    const Object flag = ui::group(wagon, SelectionScene::spriteName(level), {2.98f, DeckHeight + 3.2f});
    auto& sprite = flag.add<Sprite>();
    sprite.frames = frames;
    sprite.size = Vec2{1.6f};
    // Six frames at this rate make one flutter last half a second.
    flag.add<platform::SpriteAnimator>().framesPerSecond = 12;
}

void addWheel(Object wagon, float x) {
    const Object wheel = ui::panel(ui::layer(wagon, "Axle", 0.01f), "Wheel", {x, RoadTop + WheelSize / 2},
                                   Vec2{WheelSize}, {.color = ui::Ink, .corner = WheelSize, .raised = false});
    ui::icon(wheel, ui::Icon::Star, Vec2{0}, 0.7f * WheelSize, ui::Gold);
    everyFrame(wheel, [=] {
        // Distance over radius gives the angle, negative so that a wheel moving right turns
        // clockwise: 0.475 units make one radian, about 57 degrees. Working from the position
        // instead of adding up steps means the wheel cannot slip, however the strip is moved.
        wheel.setLocalEuler({0, 0, -glm::degrees(wheel.position().x * 2 / WheelSize)});
    });
}

Object addWagon(Object strip, int level) {
    // Wagon n stands at Spacing * (n - 1), so the strip must shift left by that much to bring it
    // to the middle.
    const Object wagon = ui::group(strip, "Wagon", {Spacing * (level - 1), 0});
    // The decks are 5 wide, so Spacing - 5 is the gap that the bar has to bridge to the wagon
    // before. The first wagon has none before it.
    if (level > 1)
        ui::panel(wagon, "Drawbar", {-Spacing / 2, DeckHeight - 0.1f}, {Spacing - 5, 0.12f},
                  {.color = ui::Cream, .raised = false});
    ui::panel(wagon, "Deck", {0, DeckHeight}, {5, 0.6f}, {.color = ui::Orange, .corner = 0.25f});
    for (const float x : {-1.55f, 1.55f}) addWheel(wagon, x);
    return wagon;
}

/// Hills that pass more slowly than the parade does.
void addCountryside(Object page) {
    const Object scenery = ui::layer(page, "Countryside", -1);
    ui::backdrop(scenery, ui::Blue, ui::Sky.mixed(ui::White, 0.5f));
    // Nearness sets everything about a range: the nearer one lies lower, is greener and moves
    // faster.
    for (const float nearness : {0.15f, 0.4f}) {
        const Object range = ui::group(scenery, "Hills");
        const Color color = ui::Sky.mixed(palette::Leaf, 0.25f + 1.6f * nearness);
        for (int hill = -3; hill <= 6; ++hill) {
            const Vec2 at{6.5f * hill + 18 * nearness, -3.4f - 6 * nearness + 0.7f * std::sin(2.0f * hill)};
            ui::picture(range, "Hill", hillPicture(), at, Vec2{11, 9}).get<Sprite>().color = color;
        }
        // Looks up the strip by its name, "Item", on every frame. The strip is built after the
        // countryside, so it cannot be captured here, and renaming it would break this. With the
        // strip at x = -10 the ranges stand at -1.5 and -4.
        everyFrame(range, [=] { range.setLocalPosition({nearness * find("Item").position().x, 0, -1}); });
    }
    ui::picture(ui::layer(scenery, "Verge", 0.2f), "Grass", nullptr, {0, RoadTop - 2}, {4 * Wings, 4})
        .get<Sprite>()
        .color = palette::Grass;
}

void addRoad(Object page) {
    const Object road = ui::group(page, "Item1", {-Wings, RoadTop - 0.3f});
    ui::panel(road, "Asphalt", Vec2{0}, {4 * Wings, 0.6f}, {.color = ui::Ink, .raised = false});
    for (float x = -2 * Wings; x <= 2 * Wings; x += 2)
        ui::panel(road, "Dash", {x, 0}, {0.9f, 0.1f}, {.color = ui::Cream, .raised = false});
}

}  // namespace

// The wagons, flags and cards ride on the strip, while the controls have a layer of their own and
// stay put. SelectionScene is handed every control it works with, so a new one must be assigned to
// its field here too.
void buildStrip() {
    const LevelPage screen = beginLevelPage("Strip", "Choose a level");
    const Object page = screen.page;
    addCountryside(page);
    addRoad(page);

    auto& choice = page.add<SelectionScene>();
    const Object strip = ui::group(page, "Item", {Wings, 0});
    // Painted once and shared by all the wagons, as the six pictures are the same for each.
    const List<SpriteFrame> flag = flagFrames();
    for (int level = 1; level <= SelectionScene::LevelCount; ++level) {
        constexpr float CardScale = 1.55f;
        const Object wagon = addWagon(strip, level);
        addFlag(wagon, level, flag);
        // Half the deck's thickness, 0.3, plus half the scaled card's height stands the card on
        // top of the deck.
        const Vec2 at{0, DeckHeight + 0.3f + CardScale * LevelCardSize.y / 2};
        const auto [card, padlock] = addLevelCard(wagon, level, at, {});
        // The card has an empty action and its button is switched off: here a level is started
        // with the play button, not by its card.
        card.setLocalScale(CardScale).get<SpriteButton>().setEnabled(false);
        // Level 1 is left out, so locked[0] is the padlock of level 2.
        if (padlock.setShown(level > 1).shown()) choice.locked.push_back(padlock);
    }

    const auto facingLevel = [choice = Ref{choice}] { return choice->pNum; };
    const Object controls = ui::layer(page, "Controls", 1);
    addLevelPips(controls, {0, -3.6f}, SelectionScene::LevelCount, facingLevel);
    choice.loading = screen.loading;
    // The arrows, Play and Back all start hidden, so none of them can be pressed while the parade
    // is still rolling in.
    choice.back = addArrow(controls, -1, {page, "backb"}, ArrowPlace).hide();
    choice.next = addArrow(controls, 1, {page, "nextB"}, ArrowPlace).hide();
    choice.play = ui::group(controls, "Play").hide();
    addPlayButton(choice.play, {page, "LoadNextlevel"}, facingLevel);
    choice.backlev = addBackButton(controls, {page, "backlevel"}).hide();
    // A slide begun before the parade has arrived would leave it between two levels.
    afterShown(page, 1.2f, [=] { page.send("finalss"); });
}

}  // namespace roadshow
