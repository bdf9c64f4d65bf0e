/*
 * Assembles what the level-choosing screens share, taking the chosen level as a function that is
 * asked again each frame, so that the Play button and its padlock follow the choice without being
 * told.
 */
#include "scenes/menus/level_page.h"

#include "core/state/game_manager.h"
#include "core/state/save_keys.h"
#include "scenes/kit/wiring.h"
#include "scenes/menus/browsing.h"
#include "scenes/menus/fairground.h"
#include "scenes/menus/page.h"
#include "scenes/ui/loading_overlay.h"

namespace roadshow::menus {

LevelPage beginLevelPage(std::string name, std::string heading) {
    begin();
    const Object page = overlay::create(std::move(name));
    addHeading(page, std::move(heading));
    addWallet(page);

    const Object loading = ui::loadingOverlay(page);
    // Any family but Cars counts as Bikes.
    everyFrame(loading, [] { game().PlayerSelect = familyOf(game().i_CurrentLevel) == Cars ? Cars : Bikes; });
    return {page, loading};
}

void addFairBehind(Object page) {
    addFairground();
    ui::shield(ui::layer(page, "Shade", -1), 0.3f);
}

Object addPlayButton(Object page, const ui::Action& action, std::function<int()> level) {
    const Object holder = ui::group(page, "Way on");
    const Object plate = addLockPlate(page);
    // The plate gets the opposite of the state just given to the button's holder, so one of the
    // two shows at a time.
    everyFrame(page, [=] { plate.setShown(!holder.setShown(!levelLocked(level())).shown()); });
    return addMainButton(holder, "BtnPlay", "PLAY", action);
}

Object addLoadingBar(Object loading, float width) {
    const Object fill = ui::bar(loading, "Progress", {0, -0.4f}, {width, 0.26f}, ui::Gold).fill;
    fill.get<Image>().setFill(0);
    return fill;
}

void addLevelPips(Object page, Vec2 at, int count, std::function<int()> level) {
    ui::plate(page, "Pip plate", at, {0.42f * count + 0.25f, 0.6f}).get<Sprite>().color =
        ui::Grey.withAlpha(0.8f);
    // Levels count from 1 and dots from 0: level 5 marks dot 4, and dot 4 asks whether level 5 is
    // locked.
    addPips(
        page, at, count, [level] { return level() - 1; }, [](int place) { return !levelLocked(place + 1); });
}

}  // namespace roadshow::menus
