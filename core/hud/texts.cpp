/*
 * Animates the HUD's texts, some through routines that wait between steps and some by a check on
 * each frame. The shared game state steers them: the current level picks the briefing, `blink`
 * keeps a warning going and `shoot` is the number on show. Steps given as strings, such as
 * `hidetags` after a tween, are looked up in the `operations` tables.
 */
#include "core/hud/texts.h"

#include "core/level/outcome.h"
#include "platform/tween/tween.h"
#include "platform/ui/sprite.h"

namespace roadshow {

namespace {

constexpr std::array<std::string_view, 10> lineTxt{
    "Steer Quad Bike to Fruit Farm & Connect it to Small Cart.",
    "Load Apple Crates & Deliver to Main Fruit Market in the City.",
    "Drive Quad Bike to Fruit Farm & Load Cherry Buckets.",
    "Steer To City Main Fruit Market & Load Apple Bucket.",
    "Drive and Deliver Fruits To City Fruit Market & Super Market.",
    "Load Cherry on Quad Bike from Farm & Deliver it to 2 Fruit Shops.",
    "Collect Empty Buckets from 3 points & Deliver them to Fruit Farm.",
    "Load Fruit Buckets on Cart from 2 Farmhouses and Deliver to Fruit Market, Super Store and Fruit Shop.",
    "Load Fruits from Super Store and Deliver to Three Customers & a Café in City.",
    "Take Fruits from Main Fruit Market and Deliver it in Residential Area, Commercial Area & 2 Fruit Shops "
    "in City.",
};

bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void BookReadingScript::onStart() {
    storywrite->text.clear();
    runRoutine(type());
}

Routine BookReadingScript::type() {
    co_await seconds(1);
    // Level 1 takes the first text. Level 0 wraps round to a huge unsigned index, so the check
    // below ends the routine for it just as for levels above 10.
    const std::size_t index = game().i_CurrentLevel - 1;
    if (index >= lineTxt.size()) co_return;
    const std::string_view line = lineTxt.at(index);
    for (std::size_t length = 1; length <= line.size(); ++length) {
        // The é of "Café" takes two bytes in UTF-8. A cut between them is skipped without a wait,
        // so both bytes appear in one step.
        if (length < line.size() && continuesCharacter(line[length])) continue;
        storywrite->text = line.substr(0, length);
        co_await seconds(0.05f);
    }
}

void BookReadingScript::btnBook(int) {
    stopRoutines();
}

const Operations& BookReadingScript::operations() const {
    static const Operations table{{"btnBook", &BookReadingScript::btnBook}};
    return table;
}

Routine blinkRed(Ref<Text> text) {
    text->color = colors::Red;
    co_await seconds(2);
    text->color = colors::White;
    co_await seconds(2);
}

void Blinktext::onStart() {
    runRoutine(blink());
}

// `blink` is read again only after a full four seconds, so a warning that ends midway still leaves
// the text white.
Routine Blinktext::blink() {
    while (game().blink) co_await blinkRed(self().get<Text>());
}

void BlinkEffect::onFrame() {
    mate.get<Sprite>().color = phase_ < 1 ? colors::Green : colors::White;
    // Wraps at two seconds and keeps the excess: 1.9 and a frame of 0.2 give 0.1, which is green
    // again.
    phase_ = std::fmod(phase_ + time::frame(), 2.0f);
}

void BlinkEffect::onDisable() {
    phase_ = 0;
    if (Sprite* sprite = mate ? mate.tryGet<Sprite>() : nullptr) sprite->color = colors::White;
}

void tagScrript::onFrame() {
    if (game().i_CurrentLevel != 1 || !game().firsttimetag || !game().showtag) return;
    // Clearing `firsttimetag` below keeps later frames from starting this tween again. At its end
    // `hidetags` waits 7 seconds and shrinks the tag.
    tween::scale(find("tag1"), {.x = 1, .y = 1, .z = 1, .then = {self(), "hidetags"}});
    game().firsttimetag = false;
}

void tagScrript::hidetags() {
    tween::scale(find("tag1"), {.x = 0, .y = 0, .z = 0, .delay = 7});
}

const Operations& tagScrript::operations() const {
    static const Operations table{{"hidetags", &tagScrript::hidetags}};
    return table;
}

void remainshoot::onFrame() {
    shoot->text = formatted("{:02}", game().shoot);
    // At zero this asks again on every frame; `showFailDialog` ignores the repeats while its
    // dialog is up.
    if (game().shoot == 0) {
        levelController().ShowGameOverDialog();
    } else {
        shoot->color = game().shoot > 3 ? colors::White : colors::Red;
    }
}

}  // namespace roadshow
