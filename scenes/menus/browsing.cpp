/*
 * Builds the parts that the browsing pages share, and leaves the choice of place and lock to the
 * page. Arrows only fire the action they are given, while pips ask their two callbacks again every
 * frame, so nobody has to tell them of a change. The notice and the lock plate come back hidden,
 * and the caller shows them.
 */
#include "scenes/menus/browsing.h"

#include "scenes/kit/wiring.h"

namespace roadshow::menus {

using ui::Icon;

Object addArrow(Object page, float side, const ui::Action& action, std::optional<Vec2> rightPlace) {
    const bool next = side > 0;
    const Object parent = rightPlace ? page : ui::anchored(page, {side, 0});
    // Hung on an edge, the arrow is moved inwards: side 1 gives x -1.05, side -1 gives 1.05.
    const Vec2 at = rightPlace ? *rightPlace * Vec2{side, 1} : Vec2{-side * 1.05f, 0.4f};
    return ui::button(parent, next ? "BtnNext" : "BtnPrevious", next ? Icon::Right : Icon::Left, at, action,
                      {.keys = {next ? Key::Right : Key::Left, next ? Key::D : Key::A}});
}

void addPips(Object page, Vec2 at, int count, std::function<int()> current, std::function<bool(int)> open) {
    const Object row = ui::group(page, "Pips", at);
    for (int place = 0; place < count; ++place) {
        // Centres the row: five pips run from -0.84 to 0.84.
        const Object pip =
            ui::panel(row, "Pip", {0.42f * (place - (count - 1) / 2.0f), 0}, Vec2{0.24f}, {.raised = false});
        everyFrame(pip, [=] {
            const bool here = current() == place;
            const Color color = open(place) ? ui::White : ui::Ink;
            pip.setLocalScale(here ? 1.35f : 0.8f).get<Sprite>().color = here ? ui::Gold : color;
        });
    }
}

Object addNotice(Object page, std::string text, Icon icon) {
    const Object notice = ui::panel(page, "Notice", {0, 3.05f}, {8.2f, 0.9f}, {.color = ui::Cream});
    ui::icon(notice, icon, {-3.55f, 0}, 0.6f, ui::Orange);
    ui::label(notice, std::move(text), {0.3f, 0}, {.size = 0.4f, .color = ui::Ink});
    return notice.hide();
}

Object addLockPlate(Object page, std::string text) {
    const Object plate = ui::panel(ui::anchored(page, ui::BottomRight), "Padlock", {-2.15f, 1.1f},
                                   {3.4f, 1.3f}, {.color = ui::Ink});
    ui::icon(plate, Icon::Lock, {-1.1f, 0.03f}, 0.7f, ui::Gold);
    ui::label(plate, std::move(text), {0.4f, 0}, {.size = 0.48f, .color = ui::Mist});
    return plate.hide();
}

}  // namespace roadshow::menus
