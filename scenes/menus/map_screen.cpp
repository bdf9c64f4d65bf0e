// Twelve islands, and a boat that sails past them to the player's level.
#include "frontend/map/level_map.h"
#include "frontend/modes/level_screens.h"
#include "platform/navigation/path_mover.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/window/screen.h"
#include "scenes/kit/buildings.h"
#include "scenes/kit/curve.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/weather.h"
#include "scenes/kit/wiring.h"
#include "scenes/levels/levels.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/places/sea.h"
#include "scenes/screens.h"
#include "scenes/vehicles/ships.h"

namespace roadshow {
namespace {

using namespace menus;

constexpr int IslandCount = boatmove::LevelCount;
constexpr int Columns = 4, Rows = IslandCount / Columns;
constexpr Vec2 Spacing{100, 96};
constexpr float IslandRadius = 25;
/// The sea is laid out at full size and shrunk, so that all of it is in view and clear of the haze.
constexpr float ModelScale = 0.2f;

/// These fill the sides of a wide screen.
constexpr Island Outliers[] = {{-330, 110, 52, 26, Island::Wooded}, {-268, -50, 17, 12, Island::Crag},
                               {-345, -85, 36, 9, Island::Palms},   {320, -25, 48, 24, Island::Wooded},
                               {285, 130, 20, 16, Island::Crag},    {400, 150, 46, 12, Island::Palms},
                               {-440, 190, 40, 22, Island::Crag}};

/// Column and row, from the near left. The levels wind to and fro, away from the player.
glm::ivec2 cellOf(int level) {
    const int row = (level - 1) / Columns, step = (level - 1) % Columns;
    return {row % 2 == 0 ? step : Columns - 1 - step, row};
}

/// The level's place when the map is read like a page.
int readingPlaceOf(int level) {
    const glm::ivec2 cell = cellOf(level);
    return (Rows - 1 - cell.y) * Columns + cell.x;
}

Vec3 islandOf(int level) {
    const Vec2 at = (Vec2{cellOf(level)} - Vec2{Columns - 1, Rows - 1} / 2.0f) * Spacing;
    return {at.x, 0, at.y + (level % 2 ? -6 : 6)};
}

Vec3 mooringOf(int level) {
    return islandOf(level) - AxisZ * (IslandRadius + 17);
}

Curve seaLane() {
    std::vector<Vec3> points;
    for (int level = 1; level <= IslandCount; ++level) {
        points.push_back(mooringOf(level));
        if (level % Columns != 0 || level == IslandCount) continue;
        // Round the outside of the row's last island.
        const float side = islandOf(level).x > 0 ? 1 : -1;
        for (const float z : {-24.0f, 26.0f}) points.push_back(islandOf(level) + Vec3{side * 48, 0, z});
    }
    return Curve{points};
}

Object addArchipelago(const Curve& lane) {
    const Object world = Object::create("Sea");
    addWeather(world).get<Light>().shadowDistance = 140;
    addWater(world, Vec3{0}, {340, 220}, 0.02f);
    addShot(world, {0, 74, -74}, {0, 0, -6.3f}, 36);

    const Object model = world.addChild("Archipelago").setLocalScale(ModelScale);
    for (int level = 1; level <= IslandCount; ++level) {
        const Vec3 at = islandOf(level);
        const auto kind = level % 3 == 0 ? Island::Wooded : Island::Palms;
        addIsland(model, {at.x, at.z, IslandRadius, kind == Island::Wooded ? 11.0f : 5.0f, kind});
    }
    for (const Island& island : Outliers) addIsland(model, island);
    put(model, ghost(buildings::lighthouse()), {islandOf(IslandCount) + Vec3{17, 1, 4}, 180}, 1.4f);
    addYacht(model, {-285, 0, 5}, 22, palette::Red);
    addYacht(model, {265, 0, 65}, 24, palette::Yellow);

    MeshBuilder dots;
    for (const Vec3 point : lane.points(9))
        dots.color(palette::White).disc(point + AxisY * 0.5f, AxisY, 1.4f);
    addScenery(model, dots.build(), {}, {.castsShadow = false, .material = materials::unlit()});
    return model;
}

Object addBoat(Object sea, const Curve& lane, Object map) {
    const Object boat = sea.addChild("Boat");
    addPart(boat, "Model", ships::launch()).setLocalScale(4.2f);

    auto& mover = boat.add<PathMover>();
    mover.points = lane.points(3);
    // It hurries when it has far to go, since the player has to wait for it.
    const int goal = game().i_CurrentLevel;
    mover.speed = goal > 1 && goal <= IslandCount ? 40 + 14.0f * goal : 35;
    for (int level = FirstLockedLevel; level <= IslandCount; ++level) {
        const auto nearest = std::ranges::min_element(
            mover.points, {}, [&](Vec3 point) { return glm::distance(point, mooringOf(level)); });
        mover.events.push_back(
            {static_cast<int>(nearest - mover.points.begin()), {map, boatmove::stopOf(level)}});
    }
    return boat;
}

/// What the buttons do: an island's marks its level, and Play starts the level that is marked.
class IslandChoice final : public Component {
public:
    Object loading;
    int level = game().i_CurrentLevel <= IslandCount ? std::max(game().i_CurrentLevel, 1) : 1;

    void choose(int chosen) { level = chosen; }
    void play() {
        if (levelLocked(level)) return;
        loading.show();
        goOnWithLevel(level);
    }
    void leave() { scene::load(MainMenuScene); }

    const Operations& operations() const override {
        static const Operations table{{"choose", &IslandChoice::choose},
                                      {"play", &IslandChoice::play},
                                      {"leave", &IslandChoice::leave}};
        return table;
    }
};

/// Where a point of the world appears. The view's height is fixed, so it is the same on every screen.
Vec2 onOverlay(Vec3 point) {
    const Vec2 pixel = find("Shot").get<Camera>().worldToScreen(point).value();
    return (pixel - screen().size() / 2.0f) * (2 * overlay::HalfHeight / screen().size().y);
}

void addIslandButton(Object page, boatmove& map, int level) {
    constexpr Vec2 Size{1};
    const Vec2 at = onOverlay(islandOf(level) * ModelScale) + Vec2{-0.85f, 0.2f};
    const Object button =
        addCard(page, formatted("Island{}", level), at, Size, ui::Orange, {page, "choose", level});
    ui::title(button, std::to_string(level), Vec2{0}, 0.62f);
    button.get<SpriteButton>().setEnabled(false);
    button.add<ScaleBtnEffect>().setEnabled(false);
    map.levels.set(boatmove::slotOf(level), button);
    if (level < FirstLockedLevel) return;

    const Object padlock =
        ui::panel(ui::layer(button, "Lock", 0.02f), "Padlock", Vec2{0}, Size, {.shields = true});
    ui::icon(padlock, ui::Icon::Lock, {0, 0.17f}, 0.44f, ui::Gold);
    ui::label(padlock, std::to_string(level), {0, -0.23f}, {.size = 0.34f, .color = ui::Mist});
    map.locked.push_back(padlock);
}

void addCaption(Object page, const std::function<int()>& level) {
    const Object words = addFootnote(page, "");
    words.get<Text>().size = 0.48f;
    everyFrame(page, [=] {
        const LevelKind* kind = levelKind(game().mode, level());
        words.get<Text>().text = formatted("Level {}: {}", level(), kind ? kind->title : "");
    });
}

}  // namespace

void buildMap() {
    const LevelPage screen = beginLevelPage("Map", "Island hopping");
    const Object page = screen.page;
    const Curve lane = seaLane();

    auto& map = page.add<boatmove>();
    map.boat = addBoat(addArchipelago(lane), lane, page);
    Objects buttons;
    for (int level = 1; level <= IslandCount; ++level) {
        addIslandButton(page, map, level);
        buttons.set(readingPlaceOf(level), map.levels[boatmove::slotOf(level)]);
    }

    auto& choice = page.add<IslandChoice>();
    choice.loading = screen.loading;
    const auto markedLevel = [choice = Ref{choice}] { return choice->level; };
    markChoice(page, buttons, Columns, [=] { return readingPlaceOf(markedLevel()); });
    addBackButton(page, {page, "leave"});
    addCaption(page, markedLevel);

    // There is no way on until the boat has arrived.
    const Object ashore = ui::group(page, "Ashore").hide();
    addPlayButton(ashore, {page, "play"}, markedLevel);
    showWhile(page, ashore, [=] { return buttons[readingPlaceOf(1)].get<SpriteButton>().enabled(); });
}

}  // namespace roadshow
