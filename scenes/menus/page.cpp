/*
 * Supplies the parts that menu pages share: the entry routine, the heading, the corner controls,
 * the cards and the keyboard movement between them. A page builder calls begin() first, makes its
 * page and then hangs these parts on it. Corner parts sit on an anchor, so their positions are
 * offsets from that corner, while the heading is placed from the page's own origin. markChoice
 * joins addFrame and keysLeadingTo in one update that runs every frame.
 */
#include "scenes/menus/page.h"

#include "core/state/save_keys.h"
#include "frontend/loading/loading.h"
#include "scenes/adverts/adverts.h"
#include "scenes/kit/wiring.h"

namespace roadshow::menus {
namespace {

// Compares places only, not rows: with 3 columns and card 4 chosen, card 5 gets Right, 3 Left, 7
// Down and 1 Up. With a single column the next card matches the first test, so it gets Right and
// not Down.
std::vector<Key> keysLeadingTo(int card, int chosen, int columns) {
    if (card == chosen + 1) return {Key::Right, Key::D};
    if (card == chosen - 1) return {Key::Left, Key::A};
    if (card == chosen + columns) return {Key::Down, Key::S};
    if (card == chosen - columns) return {Key::Up, Key::W};
    return {};
}

}  // namespace

void begin() {
    Object::create("FirstRun").add<LockInApps>();
    addServices();
    listener() = {.paused = false, .volume = 1};
    // Next has had its effect once the player is anywhere but on the mode screen. Left set, the flag would
    // skip the choice of mode from then on.
    if (scene::current() != ModeScene) game().nextlevel = false;
}

void addHeading(Object page, std::string text) {
    ui::title(page, std::move(text), {0, 4.02f}, 0.78f);  // Just under the banner advert.
}

Object addBackButton(Object page, const ui::Action& action) {
    return ui::button(ui::anchored(page, ui::TopLeft), "BtnBack", ui::Icon::Back, {0.95f, -0.9f}, action,
                      {.color = ui::Orange, .size = 1.2f, .keys = {Key::Backspace}});
}

void addWallet(Object page) {
    ui::walletBadge(ui::anchored(page, ui::TopRight), {-1.65f, -0.85f});
}

Object addMainButton(Object page, std::string name, std::string text, const ui::Action& action, ui::Icon icon,
                     Color color) {
    const Object button = ui::textButton(
        ui::anchored(page, ui::BottomRight), std::move(name), std::move(text), {-2.15f, 1.1f}, action,
        {.color = color, .size = 1.3f, .width = 3.4f, .icon = icon, .keys = {Key::Enter}});
    button.add<ScaleBtnEffect1>();
    return button;
}

Object addFootnote(Object page, std::string text) {
    const Object plate =
        ui::plate(ui::anchored(page, ui::BottomLeft), "Footnote", {4.55f, 1.28f}, {8.4f, 0.95f});
    return ui::label(plate, std::move(text), Vec2{0}, {.size = 0.33f, .wrap = 7.9f});
}

Object addCard(Object parent, std::string name, Vec2 at, Vec2 size, Color color, const ui::Action& action) {
    const Object card = ui::panel(parent, std::move(name), at, size, {.color = color});
    ui::pressable(card, size, action).get<SpriteButton>().targetScale = 1;
    return card;
}

Object addFrame(Object card) {
    // The card must already carry a Sprite. Adding 0.24 to its size leaves a rim of 0.12 on each
    // side.
    const Vec2 size = card.get<Sprite>().size;
    const Object frame = ui::panel(card, "Frame", Vec2{0}, size + 0.24f,
                                   {.color = ui::White, .corner = 0.58f, .raised = false});
    // Behind the card, so that only its rim shows.
    return frame.setLocalPosition({0, 0, 0.01f}).hide();
}

// The update keeps its own copies of the lists and of `chosen`, so the caller's may go. A choice
// of -1 would frame nothing, yet still give card 0 the Right key.
void markChoice(Object owner, const Objects& cards, int columns, std::function<int()> chosen) {
    Objects frames;
    for (Object card : cards) frames.push_back(addFrame(card));
    everyFrame(owner, [=] {
        const int choice = chosen();
        for (int place = 0; place < std::ssize(cards); ++place) {
            frames[place].setShown(place == choice);
            // Replaces the whole list each frame, so keys given to a card elsewhere do not last,
            // and the chosen card ends up with none.
            cards[place].get<TouchArea>().keys = keysLeadingTo(place, choice, columns);
        }
    });
}

}  // namespace roadshow::menus
