/*
 * Settles the ramming levels from one table, which gives each car its slot and the cost of a
 * touch. A trigger contact lowers the car's bar; an empty bar freezes the car, counts the kill and
 * has the wreck hidden three seconds later. The kill count then brings the platform down through
 * moveup, which also releases the cars at the start, once the platform has risen.
 */
#include "combat/ramming.h"

#include "core/hud/level_hud.h"
#include "core/state/game_manager.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace roadshow {
namespace {

constexpr float Third = 0.333f;
constexpr float Quarter = 0.25f;
constexpr float Half = 0.5f;
// A car burns early or late.
constexpr float Early = 0.3f;
constexpr float Late = 0.25f;

// Four ordinary blows empty a full bar. After the third, 0.25 is left: below Early, so this car
// burns then, but not below Late, so a Leader burns only with the fourth.
constexpr RammingField::Car Usual{Third, Quarter, Early};
constexpr RammingField::Car Leader{Third, Quarter, Late};

// clang-format off
constexpr RammingField Fields[] = {
    {1,  0,  1, {Usual}},
    {2,  1,  2, {Usual, Usual}},
    {4,  3,  2, {{{0.33f, Quarter, Late}, Leader}}},
    {5,  5,  3, {Leader, Leader, Usual}},
    {7,  8,  3, {Leader, Leader, Usual}},
    {8,  11, 4, {Leader, Leader, Usual, Usual}},
    {10, 15, 4, {{{Third, Third, Late}, {Third, Third, Late}, {Third, Third, Early}, {Third, Third, Early}}}},
    {12, 19, 5, {{{Half, Third, Late}, {Half, Third, Late}, {Half, Third, Early}, {Quarter, Third, Early},
                  {Half, Third, Early}}}},
};
// clang-format on

constexpr float HardBlowSpeed = 40;
constexpr float BurnOutTime = 3;
constexpr float TravelTime = 5;

/// Whether so many kills bring the platform down.
constexpr bool lowersPlatform(int level, int kills) {
    // Apart from level 1, which hit() settles itself, these numbers must agree with `count` in
    // Fields: level 8 has four cars and needs four kills.
    if (level <= 4) return kills == 2;
    if (level <= 7) return kills == 3;
    if (level <= 10) return kills == 4;
    return level == 12 && kills == 5;
}

}  // namespace

const RammingField* RammingField::of(int level) {
    const auto found = std::ranges::find(Fields, level, &RammingField::level);
    return found == std::end(Fields) ? nullptr : found;
}

void enemyhealth::onTrigger(const Contact& contact) {
    if (const RammingField* field = RammingField::of(game().i_CurrentLevel))
        for (int index = 0; index < field->count; ++index)
            if (contact.other.hasTag(RammingField::tagOf(index))) hit(*field, index);
    if (lowersPlatform(game().i_CurrentLevel, game().enemy)) winpoint.get<moveup>().Down();
}

void enemyhealth::hit(const RammingField& field, int index) {
    const RammingField::Car& rules = field.cars.at(index);
    const int slot = field.firstSlot + index;
    Image& bar = *barfilling[slot];
    bar.setFill(bar.fill() - (carspeed > HardBlowSpeed ? rules.hardBlow : rules.blow));
    if (bar.fill() < rules.burnsBelow) catchesFire_.at(index) = true;
    // A wreck can still be touched until it is hidden, and must not be counted twice.
    if (bar.fill() > 0 || killed_.at(index)) return;

    // The first level's only car is not counted: the platform itself takes it away.
    if (slot == 0) return winpoint.get<moveup>().Down();
    // `cars` has no entry for slot 0: level 5 starts at slot 5, so its first car is cars[4].
    const Object car = cars[slot - 1];
    killed_.at(index) = true;
    car.get<Body>().freeze();
    ++game().enemy;
    constexpr std::array Removals{&enemyhealth::wait, &enemyhealth::wait1, &enemyhealth::wait2,
                                  &enemyhealth::wait3, &enemyhealth::wait4};
    after(BurnOutTime, Removals.at(index));
}

void enemyhealth::clearAway(int index) {
    const RammingField* field = RammingField::of(game().i_CurrentLevel);
    // hit() never schedules this for slot 0, so the index does not fall below 0.
    if (field && index < field->count) cars[field->firstSlot + index - 1].hide();
}

void enemyhealth::onFrame() {
    const RammingField* field = RammingField::of(game().i_CurrentLevel);
    for (int index = 0; field && index < field->count; ++index)
        if (std::exchange(catchesFire_.at(index), false)) fire[field->firstSlot + index].show();
}

// The next step is given by name, so `then` must match a key in operations().
void moveup::travel(float height, const char* then) {
    tween::move(
        win, {.y = height, .time = TravelTime, .ease = Ease::InCubic, .local = true, .then = {self(), then}});
}

void moveup::stop2() {
    camer.hide();
    hud::showPauseButton(true);
    car[PlayerCar].get<Body>().release();
    const RammingField* field = RammingField::of(game().i_CurrentLevel);
    // In this list the player comes first, so slot s is car[s + 1]: level 5 releases 6, 7 and 8.
    for (int index = 0; field && index < field->count; ++index)
        car[FirstEnemy + field->firstSlot + index].get<Body>().release();
}

void moveup::Down() {
    // hit() returns early for this level's only car, so it is frozen and hidden here instead.
    if (game().i_CurrentLevel == 1) {
        arrow.show();
        car[FirstEnemy].hide().get<Body>().freeze();
    }
    hud::showPauseButton(false);
    camer.show();
    travel(Lowered, "stop3");
}

void moveup::stop3() {
    camer.hide().get<Camera>().depth = -2;
}

const Operations& moveup::operations() const {
    static const Operations table{
        {"Down", &moveup::Down}, {"stop2", &moveup::stop2}, {"stop3", &moveup::stop3}};
    return table;
}

}  // namespace roadshow
