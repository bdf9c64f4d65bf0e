/*
 * Puts a home button in the overlay's top left corner, bound also to Enter, whose operation loads
 * the main menu.
 */
#include "scenes/ui/menu_button.h"

#include "core/state/game_manager.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::ui {
namespace {

class WayToMenu final : public Component {
public:
    void leave() { scene::load(MainMenuScene); }

    const Operations& operations() const override {
        static const Operations table{{"leave", &WayToMenu::leave}};
        return table;
    }
};

}  // namespace

Object menuButton(Object overlay) {
    const Object corner = anchored(overlay, TopLeft);
    corner.add<WayToMenu>();
    // The target must be the object that holds the `WayToMenu`, and the name must match its
    // table's entry.
    return button(corner, "BtnMenu", Icon::Home, {1, -1}, {corner, "leave"},
                  {.color = Orange, .keys = {Key::Enter}});
}

}  // namespace roadshow::ui
