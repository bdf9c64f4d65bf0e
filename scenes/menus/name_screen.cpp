// The player's name, with a keyboard for those who have only a finger.
#include "frontend/name/player_name.h"
#include "scenes/menus/level_page.h"
#include "scenes/menus/page.h"
#include "scenes/screens.h"

namespace roadshow {
namespace {

using namespace menus;

constexpr std::array<std::string_view, 3> KeyRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float KeyPitch = 1.18f, KeyGap = 0.1f;

/// Types as a real keyboard does, so the field edits its text in one way only.
class TouchKeyboard final : public Component {
public:
    void type(int character) { input::feed::text(std::string(1, static_cast<char>(character))); }
    void erase() {
        input::feed::key(Key::Backspace, true);
        input::feed::key(Key::Backspace, false);
    }

    const Operations& operations() const override {
        static const Operations table{{"type", &TouchKeyboard::type}, {"erase", &TouchKeyboard::erase}};
        return table;
    }
};

/// `column` counts from the middle of the row.
void addKey(const std::string& legend, int row, float column, float span, Color color,
            const ui::Action& action) {
    const Object key =
        ui::textButton(action.target, "Key " + legend, legend, Vec2{column, 1 - row} * KeyPitch, action,
                       {.color = color, .size = KeyPitch - KeyGap, .width = span * KeyPitch - KeyGap});
    // A quick typist's double letter must not be taken for a bounce.
    auto& button = key.get<SpriteButton>();
    button.targetScale = 1;
    button.pressedWaitTime = 0;
}

void addKeyboard(Object page) {
    const Object keyboard = ui::plate(page, "Keyboard", {0, -1.1f}, {12.3f, 3.9f});
    keyboard.add<TouchKeyboard>();
    for (int row = 0; row < std::ssize(KeyRows); ++row) {
        float column = (1 - std::ssize(KeyRows[row])) / 2.0f;
        for (const char letter : KeyRows[row])
            addKey({letter}, row, column++, 1, ui::Blue, {keyboard, "type", letter});
    }
    addKey("Space", 2, -4.25f, 1.5f, ui::Purple, {keyboard, "type", ' '});
    addKey("Delete", 2, 4.25f, 1.5f, ui::Red, {keyboard, "erase"});
}

}  // namespace

void buildNameScreen() {
    begin();
    const Object page = overlay::create("Name screen");
    addFairBehind(page);
    addHeading(page, "Who is driving?");
    // Backspace belongs to the name here.
    addBackButton(page, {page, "menu"}).get<TouchArea>().keys.clear();
    addKeyboard(page);

    auto& form = page.add<textfield>();
    const Object card = ui::panel(page, "Card", {0, 2.25f}, {9.4f, 2.3f}, {.color = ui::Cream});
    form.name = ui::inputField(card, "Name", {0, 0.32f}, 8.8f, "Your name").get<platform::InputField>();
    form.text1 = ui::label(card, "Type a name, then press OK", {0, -0.7f},
                           {.size = 0.4f, .color = colors::Black, .name = "Hint"});
    form.okbutton = addMainButton(page, "ok", "OK", {page, "Play"}, ui::Icon::Tick);
}

}  // namespace roadshow
