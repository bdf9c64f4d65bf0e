// Two raiders lie off the harbour, and fire back.
#include "combat/ship_battle.h"
#include "scenes/levels/levels.h"
#include "scenes/levels/ships/bridge.h"
#include "scenes/levels/ships/gunboat.h"
#include "scenes/levels/ships/gunnery.h"
#include "scenes/levels/ships/shipping.h"
#include "scenes/places/sea.h"

namespace roadshow {

namespace {

// None of these stand on the sortie line used below for the coins, which runs from the player's
// berth out towards the raiders.
constexpr Island Islands[] = {{-150, -170, 38, 12}, {130, -190, 14, 15, Island::Crag}, {75, -300, 36, 11},
                              {-215, -400, 55, 22}, {-60, -520, 16, 19, Island::Crag}, {245, -370, 44, 18},
                              {20, -680, 70, 28},   {230, -640, 20, 24, Island::Crag}};

// What sets one raider apart from the other. An EnemyShip value picks the entry, and the same
// value indexes EnemyShipNames and EnemyShipTags, so the order must match in all of them.
struct Raider {
    const char* caption;
    Color colours;
    // The centre of the oval that the raider steams round, not the point where it starts. With
    // radii of 55 and 42, SHARK starts at x = -65 - 55 = -120.
    Vec3 station;
};

constexpr Raider Raiders[] = {{"SHARK", palette::Red, {-65, 0, -340}},
                              {"SQUID", palette::Purple, {120, 0, -500}}};

/// Moves a raider's row up into the place of one sunk before it, so that the rows under the player's own bar
/// stay one under another with no gap.
class ClosesRanks final : public Component {
public:
    explicit ClosesRanks(Objects rows) : rows_(std::move(rows)) {
        // The heights are read once, here, so the rows must already stand in their places, from
        // the top down.
        for (const Object row : rows_) places_.push_back(row.localPosition().y);
    }

private:
    // Shown rows take the stored heights in order, and a hidden row uses none up. With both shown
    // they keep places 0 and 1; once the first is hidden, the second moves to place 0. Only y
    // changes, and a repeat with the same rows shown changes nothing.
    void onAfterFrame() override {
        std::size_t place = 0;
        for (const Object row : rows_) {
            if (!row.shown()) continue;
            const Vec3 at = row.localPosition();
            row.setLocalPosition({at.x, places_[place++], at.z});
        }
    }

    Objects rows_;
    std::vector<float> places_;
};

Object addRaider(Stage& stage, EnemyShip which, Object player) {
    const Raider& raider = Raiders[which];
    const Object ship = addSteamer(stage.place, EnemyShipNames[which], ships::raider(raider.colours),
                                   ships::Raider, raider.station, {55, 42});
    // The cannon sits on the ship's "Model" child, while the crew is added for the ship itself.
    // The crew therefore has to be handed the turret and barrel as well as the armed muzzle.
    const ships::Cannon cannon =
        ships::addCannon(ship.findChild("Model"), ships::RaiderMounting, raider.colours);
    GunCrew& crew = addGunCrew(ship, player);
    crew.cannon = arm(cannon.muzzle, Side::Enemy);
    crew.turret = cannon.turret;
    crew.barrel = cannon.barrel;
    return ship.setTag(EnemyShipTags[which]);
}

}  // namespace

void buildSeaBattle(Stage& stage) {
    stage.brief(
        "Two raiders are blockading the port. Sink both, with three hits each, before they sink you.");
    stage.onFailure(
        "The raiders sank your ship. They aim at where you are: move when their shells come close.", false);
    stage.setWeather(Weather::Morning);

    const std::vector<Vec3> sortie{{0, 0, -20}, {0, 0, -100}, {-10, 0, -190}, {-25, 0, -260}};
    addSea(stage.place, 780, Islands, stage.minimap());
    addFairway(stage.place, {{0, 0, -95}, {-10, 0, -190}}, 56, 48);
    addYacht(stage.place, {75, 0, -130}, 20, palette::Teal);
    addSeaCoins(stage.root, sortie, 2.6f);

    const Gunboat player =
        addGunboat(stage, {{0, 0, -5}, 180},
                   "Lay the ring inside the white circle ahead of her, and fire when it turns green");
    addHint(stage.root, "Sail within range of a raider, then take the CANNON");

    const Object bars = ui::group(stage.hud.readouts, "Raiders");
    Objects fleet, fires, markers, rows, fills;
    // Everything is pushed in EnemyShip order, so that the value also indexes these lists in the
    // second loop. Row 0 is left free above the raiders, which take rows 1 and 2.
    for (const EnemyShip which : {FirstShip, SecondShip}) {
        const Object ship = addRaider(stage, which, player.ship);
        addLeadMark(player.lineOfFire, ship);
        const ui::Bar bar = addHealthRow(bars, 1 + which, Raiders[which].caption, Raiders[which].colours);
        fleet.push_back(ship);
        fires.push_back(ships::addBlaze(ship.findChild("Model"), {0, 4.5f, 5}).hide());
        markers.push_back(markTarget(ship, Raiders[which].colours));
        rows.push_back(bar.holder);
        fills.push_back(bar.fill);
    }
    bars.add<ClosesRanks>(rows);
    // A second pass is needed because each ship's shiphealth takes the fires and markers of the
    // whole fleet and both rows, which are complete only after the first.
    for (const EnemyShip which : {FirstShip, SecondShip}) {
        auto& health = fleet[which].add<shiphealth>();
        health.bar = fills[which].get<Image>();
        health.enemybar = bars;
        health.playerbar = player.ending.playerbar;
        health.fires = fires;
        health.arr = markers;
        health.one = rows[FirstShip];
        health.two = rows[SecondShip];
        health.controls = player.ending.controls;
        health.toop = player.ending.toopcontrols;
    }
    // Losing the player's ship is reported to the first raider alone, although both carry a
    // shiphealth.
    player.hull.onSunk = [flagship = fleet[FirstShip]] { flagship.send("gameover"); };
}

}  // namespace roadshow
