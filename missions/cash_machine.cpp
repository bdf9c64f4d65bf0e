/*
 * Takes the player through one cash withdrawal as a chain of pages, where a key, a screen item or
 * the end of a tween starts the next step. A card collision leads through the PIN to the services.
 * The fast-cash and the typed route both end in payOut, and from there final, end, ending and free
 * follow without input. Progress is kept in GameManager as atmcardenter, then pincodeaccept, then
 * amountcompare, and these flags decide what a key does.
 */
#include "missions/cash_machine.h"

#include "core/hud/level_hud.h"
#include "core/hud/texts.h"
#include "platform/animation/particles.h"
#include "platform/audio/audio.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

constexpr float CardSeconds = 3;

Tween resize(float size, float seconds, Loop loop = Loop::Once, platform::Message then = {}) {
    return {.x = size, .y = size, .time = seconds, .loop = loop, .then = std::move(then)};
}

}  // namespace

const CashErrand* cashErrandOf(int level) {
    const auto found = std::ranges::find(CashErrands, level, &CashErrand::level);
    return found == std::end(CashErrands) ? nullptr : found;
}

void atmcard::onStart() {
    tween::scale(card, resize(0.85f, 1.5f, Loop::BackAndForth));
}

void atmcard::onCollision(const Contact& contact) {
    // The card comes back before the money does, and must not start the machine anew.
    if (!contact.other.hasTag("atmcard") || game().amountcompare) return;
    card.hide().setPosition(CardRest);
    card1.show();
    mask.show();
    text[CardHint].hide();
    slide(card1, CardIn, CardSeconds, "Marnu1");
}

void atmcard::Marnu1() {
    game().atmcardenter = true;
    turnPage(Welcome, PinEntry);
    text[SlotLamp].get<BlinkEffect>().setEnabled(false);
}

// Before the PIN is accepted only the number of presses counts, and the value of pin is not looked
// at. Afterwards each key adds a digit to the amount.
void atmcard::pincode(int pin) {
    GameManager& state = game();
    if (state.pincodeaccept) {
        // The remainder turns key 10 into the digit 0 and leaves 1 to 9 alone. A fifth digit is
        // ignored.
        if (!state.amountcompare && state.amountcount < Digits)
            setEntry(enteredAmount + std::to_string(pin % ZeroKey));
    } else if (state.atmcardenter) {
        state.pincode = std::min(state.pincode + 1, Digits);
        if (state.pincode == Digits) tween::scale(okbtn, resize(1.1f, 0.5f, Loop::BackAndForth));
        stars[state.pincode - 1].show();
    }
}

void atmcard::clear() {
    GameManager& state = game();
    if (state.pincodeaccept) {
        if (state.amountcount > 0) setEntry(enteredAmount.substr(0, state.amountcount - 1));
    } else if (state.pincode > 0) {
        // The count drops before it serves as the index: from 3 it hides stars[2], which the third
        // press showed.
        stars[--state.pincode].hide();
    }
}

void atmcard::ok() {
    if (game().pincodeaccept) {
        checkAmount();
    } else if (game().atmcardenter) {
        checkPin();
    }
}

void atmcard::checkPin() {
    if (game().pincode == Digits) {
        tween::scale(okbtn, resize(1, 0.5f));
        game().pincodeaccept = true;
        turnPage(PinEntry, Account);
    } else if (game().pincode > 0) {
        clearPin();
        invalid.show();
        after(1, &atmcard::wait);
    }
}

void atmcard::clearPin() {
    game().pincode = 0;
    for (const Object dot : stars) dot.hide();
    tween::scale(okbtn, resize(1, 0.5f));
}

void atmcard::checkAmount() {
    // The match is by text, so when 100 is asked for, "100" pays and "0100" does not.
    if (enteredAmount == std::to_string(rntex)) return payOut(AmountEntry);
    invalid1.show();
    setEntry({});
    after(1, &atmcard::wait1);
}

// Changes the shown text, enteredAmount and amountcount together, since pincode and clear test the
// count but extend or cut the string.
void atmcard::setEntry(std::string digits) {
    amounttext->text = enteredAmount = std::move(digits);
    game().amountcount = static_cast<int>(enteredAmount.size());
}

void atmcard::cancle() {
    // After payOut the card is already on its way out to final; a cancel would send it to Marnu as
    // well.
    if (game().amountcompare) return;
    if (game().atmcardenter) {
        slide(card1, CardOut, CardSeconds, "Marnu");
    } else {
        tween::scale(card, resize(0.85f, 1.5f, Loop::Once, {self(), "Marnu2"}));
    }
}

void atmcard::Marnu() {
    game().atmcardenter = game().pincodeaccept = false;
    clearPin();
    card1.hide();
    mask.hide();
    card.show();
    hud::showItems(text, {Welcome, CardHint}, true);
    // A cancel can come from any of these pages, so all are hidden. Payout is not listed because
    // cancle returns early once it is shown.
    hud::showItems(text, {PinEntry, Account, Services, FastCash, AmountEntry}, false);
    text[SlotLamp].get<BlinkEffect>().setEnabled(true);
}

void atmcard::Marnu2() {
    tween::scale(card, resize(0.75f, 0.5f));
}

void atmcard::current() {
    turnPage(Account, Services);
}

void atmcard::fastcash() {
    const CashErrand* errand = cashErrandOf(game().i_CurrentLevel);
    if (errand && errand->fastChoice > 0) {
        cas = Fast;
        turnPage(Services, FastCash);
    } else {
        usewith.show();
        after(2, &atmcard::useother);
    }
}

void atmcard::cashwithdraw() {
    const CashErrand* errand = cashErrandOf(game().i_CurrentLevel);
    cas = Withdrawal;
    ask(*showtext, errand ? errand->amount : rntex);
    turnPage(Services, AmountEntry);
}

void atmcard::fixamount(int amount) {
    // A choice outside 1 to 4 leaves the previous one standing.
    if (amount >= 1 && amount <= BundleCount) moneytag = amount;
    const CashErrand* errand = cashErrandOf(game().i_CurrentLevel);
    if (errand && errand->fastChoice > 0) {
        const bool right = moneytag == errand->fastChoice;
        // On level 5, choice 2 is right and still names $100. On level 11, choice 3 pays without
        // naming anything, while a wrong choice names $500.
        if (!right || errand->namedWhenPaid) ask(*amounttext1, errand->amount);
        if (right) return payOut(FastCash);
        teximag.show();
    }
    invalid2.show();
    after(2, &atmcard::notj);
}

void atmcard::ask(Text& line, int amount) {
    rntex = amount;
    line.text = formatted("Enter This Amount ${}", amount);
}

// Touches just these two pages, so from must be the one on display, or two would be shown at once.
void atmcard::turnPage(Page from, Page to) {
    text[from].hide();
    text[to].show();
}

void atmcard::payOut(Page from) {
    // The keypad stays on the screen while the money comes out: another OK pays nothing more.
    if (std::exchange(game().amountcompare, true)) return;
    turnPage(from, Payout);
    slide(card1, CardOut, CardSeconds, "final");
}

void atmcard::final() {
    card1.hide();
    mask.hide();
    slide(card.show(), 0, 0.5f, "end");
}

void atmcard::end() {
    showBundles();
    part.get<Particles>().play();
    part.get<AudioSource>().play();
    slide(money, MoneyOut, 2, "ending");
}

void atmcard::showBundles() {
    if (cas == Fast && moneytag > 0) cash[moneytag - 1].show();
    if (cas != Withdrawal || std::ranges::count(CashErrands, rntex, &CashErrand::amount) == 0) return;
    // A withdrawal of 250 shows Fifty and Hundreds, 500 shows FiveHundred alone, and 550 shows
    // Fifty and FiveHundred.
    if (rntex % 100 == 50) cash[Fifty].show();
    cash[rntex < 500 ? Hundreds : FiveHundred].show();
}

void atmcard::ending() {
    slide(paper, PaperOut, 2, "free");
}

void atmcard::free() {
    game().arrowcount = 1;
    hud::showItems(controls, {DrivingButtons, Tools, CameraButton, Map, CartStop, ShownSpare0, ShownSpare1},
                   true);
    hud::showItems(controls, {MachineView, HiddenSpare}, false);
    game().b_IsTimeEnable = true;
}

void atmcard::slide(Object object, float height, float seconds, const char* then) {
    tween::move(object, {.y = height, .time = seconds, .local = true, .then = {self(), then}});
}

const Operations& atmcard::operations() const {
    // Tweens name their follow-up by string, so a name given to slide or resize needs its entry
    // here.
    static const Operations table{
        {"pincode", &atmcard::pincode},
        {"clear", &atmcard::clear},
        {"ok", &atmcard::ok},
        {"cancle", &atmcard::cancle},
        {"current", &atmcard::current},
        {"fastcash", &atmcard::fastcash},
        {"cashwithdraw", &atmcard::cashwithdraw},
        {"fixamount", &atmcard::fixamount},
        {"Marnu1", &atmcard::Marnu1},
        {"Marnu", &atmcard::Marnu},
        {"Marnu2", &atmcard::Marnu2},
        {"final", &atmcard::final},
        {"end", &atmcard::end},
        {"ending", &atmcard::ending},
        {"free", &atmcard::free},
    };
    return table;
}

}  // namespace roadshow
