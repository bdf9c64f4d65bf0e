#include "scenes/gameplay/gameplay.h"

#include "scenes/levels/levels.h"

namespace roadshow {

void buildGameplay() {
    // The screens that no menu leads to can come here without every choice having been made.
    GameManager& state = game();
    if (const Family family = familyOf(state.i_CurrentLevel)) state.PlayerSelect = family;
    if (state.PlayerSelect == NoFamily) state.PlayerSelect = Bikes;
    state.carsno = std::clamp(state.carsno, 0, VehiclesPerFamily - 1);

    const LevelKind* kind = levelKind(state.mode, state.i_CurrentLevel);
    if (!kind) throw Missing(formatted("no level {} in mode {}", state.i_CurrentLevel, state.mode));
    Stage stage{std::string{kind->title}};
    kind->build(stage);
    stage.finish();
}

}  // namespace roadshow
