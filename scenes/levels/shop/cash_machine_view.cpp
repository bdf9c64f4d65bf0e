/*
 * Builds the close-up of a cash machine out of flat panels and hands its working parts to one
 * atmcard component, which runs the transaction. The parts reach it as fields or as entries of
 * lists whose order matters, and the buttons reach it through named messages with a number. Depth
 * does much of the work: the card, cash and receipt lie behind pieces of casing and come into view
 * by sliding below a slot's edge. The component has to exist, with its page list sized, before the
 * slots, keypad and pages are added.
 */
#include "scenes/levels/shop/cash_machine_view.h"

#include "core/controls/sprite_button.h"
#include "core/hud/texts.h"
#include "missions/drags.h"
#include "platform/physics/body.h"
#include "scenes/kit/palette.h"
#include "scenes/levels/shop/close_up.h"

namespace roadshow {

using platform::digitKey;

namespace {

using ui::Icon;

constexpr Color Casing = rgb(0xc9d3e3), Glow = rgb(0x1757b8);
constexpr Vec2 ScreenAt{-2.75f, 0.75f}, ScreenSize{6.7f, 3.7f};
// The slot below takes its x from CardAt, so the card goes straight up into it.
constexpr Vec2 CardAt{3, -3.55f}, CardSize{1.9f, 2.6f};
constexpr float CardRestScale = 0.75f;
constexpr Vec2 CardSlot{CardAt.x, 0.4f}, PaperSlot{5.3f, 0.4f}, CashSlot{0.3f, -1.9f};
// Bundle order. The number that a fast cash button sends is the index here plus one.
constexpr int FastAmounts[atmcard::BundleCount] = {50, 100, 500, 1000};

// From back to front: what slides out of a slot, the casing that hides it until then, and what is on that.
constexpr float SlidingDepth = 0.3f, CoverDepth = 0.8f, ScreenDepth = 1.2f;

Object sheet(Object parent, Vec2 at, Vec2 size, Color color, float corner = 0.1f) {
    return ui::panel(parent, "Sheet", at, size, {color, corner, false});
}

// Drawn at full size; both cards made from it, the one in the hand and the one in the slot, are
// scaled down to CardRestScale.
Object addBankCard(Object parent, std::string name) {
    const Object card = ui::panel(parent, std::move(name), Vec2{0}, CardSize, {ui::Red, 0.2f, false});
    sheet(card, {0.55f, 0}, {0.32f, CardSize.y}, ui::Gold, 0.01f);
    sheet(card, {-0.25f, 0.7f}, {0.55f, 0.65f}, ui::Cream);
    ui::label(card, "BANK", {-0.25f, -0.45f}, {.size = 0.55f}).setLocalEuler({0, 0, 90});
    return card;
}

/// A slot with its name above it, on a piece of casing that hides what is inside. Returns its rim.
Object addSlot(Object view, const char* name, Vec2 at, Vec2 cover) {
    const Object casing = inFront(view, CoverDepth, at);
    sheet(casing, {0, cover.y / 2}, cover, Casing, 0.01f);
    const Object front = inFront(casing, 0.1f);
    ui::label(front, name, {0, 0.45f}, {.size = 0.36f, .color = ui::Navy});
    const Object rim = sheet(front, Vec2{0}, {cover.x, 0.4f}, ui::White, 0.2f);
    sheet(rim, Vec2{0}, {cover.x - 0.3f, 0.14f}, ui::Ink, 0.07f);
    return rim;
}

void addCardSlot(Object view, atmcard& machine) {
    const Object lamp = addSlot(view, "CARD", CardSlot, {2.1f, 2.2f});
    machine.text[atmcard::SlotLamp] = lamp;
    lamp.add<BlinkEffect>().mate = lamp;
    machine.mask = sheet(inFront(lamp, 0.1f), Vec2{0}, {1.8f, 0.16f}, ui::Orange, 0.08f).hide();

    // The runners are scaled so that the machine's stroke takes the whole card in.
    constexpr float Length = CardSize.y * CardRestScale,
                    Stroke = Length / (atmcard::CardIn - atmcard::CardOut);
    // At CardIn the card's centre is half a length above the slot, so its lower edge is on the
    // line and all of it is hidden. At CardOut it is a whole length lower and hangs fully in view.
    const Object runners =
        inFront(view, SlidingDepth, CardSlot + Vec2{0, Length / 2 - atmcard::CardIn * Stroke});
    runners.setLocalScale({1, Stroke, 1});
    machine.card1 = addBankCard(runners, "InsertedCard").hide().setLocalPosition({0, atmcard::CardOut, 0});
    // Dividing by Stroke undoes the stretch of the runners, so the card keeps its proportions
    // while its local y stays in the machine's units.
    machine.card1.setLocalScale({CardRestScale, CardRestScale / Stroke, 1});

    // These are world positions. They meet the layout because the view is placed so that CardAt
    // falls on CardRest.
    const Object hand = view.addChild("Hand").setPosition(atmcard::CardRest - AxisY * 0.15f);
    machine.card = addBankCard(hand, "BankCard").setPosition(atmcard::CardRest);
    makeHandheld(machine.card.setLocalScale({CardRestScale, CardRestScale, 1}), "atmcard", CardSize);
    machine.card.add<Drag>().card = machine.card;
    slideByKey(machine.card.get<Drag>(), machine.self());

    // The arrows fill the gap between the slot and the top of the resting card, which is at -3.55
    // + 0.975 = -2.575. The drag hint is also shown by whether this object is active.
    const Object way = machine.text[atmcard::CardHint] = inFront(view, SlidingDepth);
    for (const float y : {-0.5f, -1.15f, -1.8f}) ui::icon(way, Icon::Up, {CardAt.x, y}, 0.7f, ui::Orange);
}

void addPayoutSlots(Object view, atmcard& machine) {
    addSlot(view, "CASH", CashSlot, {1.9f, 1.9f});
    // On its side a banknote is 1.65 tall, so with its centre 0.85 above the slot its lower edge
    // stays just inside.
    machine.money = inFront(view, SlidingDepth, CashSlot + Vec2{0, 0.85f}).addChild("Money");
    for (int bundle = 0; bundle < atmcard::BundleCount; ++bundle) {
        // A fifty comes out beside another bundle.
        const Object fan =
            inFront(machine.money, 0.08f * bundle, {bundle == atmcard::Fifty ? -0.35f : 0.35f, 0});
        // The bundles are pushed in the order of FastAmounts, which lets one index serve both
        // lists.
        addBanknote(fan.setLocalEuler({0, 0, 90}), FastAmounts[bundle], {1.65f, 0.85f});
        machine.cash.push_back(fan.hide());
    }
    machine.part = addChime(view, CashSlot);

    addSlot(view, "RECEIPT", PaperSlot, {1.6f, 2.2f});
    // Half of the paper's 1.3 is the 0.65 that it is raised by, so its lower edge starts exactly
    // on the slot's line. The printed lines are its children and slide out with it.
    machine.paper = sheet(inFront(view, SlidingDepth, PaperSlot + Vec2{0, 0.65f}), Vec2{0}, {1.1f, 1.3f},
                          ui::White, 0.02f);
    for (const float y : {0.25f, 0.0f, -0.25f, -0.45f})
        sheet(machine.paper, {0, y}, {0.8f, 0.06f}, ui::Grey, 0.01f);
}

void addKeypad(Object view, atmcard& machine) {
    constexpr Vec2 First{-5.55f, -1.78f}, Pitch{1.12f, -0.88f};
    const Object pad = inFront(view, ScreenDepth), target = machine.self();
    for (int key = 1; key <= atmcard::ZeroKey; ++key) {
        // Keys 1 to 9 fill three rows from place 0. Zero is counted as ten and keeps that as its
        // place, which is column 1 of row 3, under the 8. Its message carries the ten too, not a
        // 0.
        const int place = key == atmcard::ZeroKey ? key : key - 1;
        const std::string digit = std::to_string(key % atmcard::ZeroKey);
        ui::textButton(
            pad, "Key" + digit, digit, First + Pitch * Vec2{place % 3, place / 3}, {target, "pincode", key},
            {.color = ui::Navy, .size = 0.8f, .width = 1.02f, .keys = {digitKey(key % atmcard::ZeroKey)}});
    }
    // These keys stand in a column to the right of the digits. The message names, "cancle"
    // included, are matched as text, so a spelling can change only together with its receiver.
    const auto command = [&](const char* name, float row, const char* message, Color color,
                             std::vector<Key> keys) {
        return ui::textButton(pad, name, name, {-1.75f, First.y + Pitch.y * row}, {target, message},
                              {.color = color, .size = 0.8f, .width = 1.85f, .keys = std::move(keys)});
    };
    command("Cancel", 0, "cancle", ui::Red, {});
    command("Clear", 1, "clear", ui::Orange, {Key::Backspace});
    // A button is deaf until it has sprung back, which would lose the second 5 of "550".
    for (SpriteButton* button : pad.allBelow<SpriteButton>()) button->scaleTime = button->pressedWaitTime = 0;
    // The key swells when it is pressed, so the machine pulses a holder instead.
    const Object ok = command("OK", 2, "ok", ui::Green, {Key::Enter});
    // The holder stands exactly where the key is, so that scaling it makes the key swell about its
    // own centre.
    machine.okbtn = inFront(pad, 0, Vec2{ok.localPosition()});
    ok.setParentInPlace(machine.okbtn);
}

/// The bank's sign, in the corner that nothing slides into, so that the casing does not stand bare.
void addBankSign(Object view) {
    constexpr Vec2 At{5.25f, -2.95f}, Size{2.05f, 2.9f};
    const Object sign = ui::panel(inFront(view, 0.1f), "BankSign", At, Size, {ui::Navy, 0.3f, false});
    sheet(sign, Vec2{0}, Size - 0.2f, Glow, 0.22f);
    const Object face = inFront(sign, 0.05f);
    ui::coin(face, {0, 0.72f}, 0.95f);
    ui::label(face, "SUNNY", {0, -0.22f}, {.size = 0.42f, .color = ui::Gold});
    ui::label(face, "BANK", {0, -0.68f}, {.size = 0.42f, .color = ui::Gold});
    ui::label(face, "Open all hours", {0, -1.12f}, {.size = 0.22f});
}

void addWall(Object view) {
    constexpr Vec2 Brick{2.4f, 1.25f};
    const Object wall = inFront(view, -1);
    // Odd rows are shifted by half a brick. The lowest sum of row * 2 + column is -13, so adding
    // 15 keeps the remainder from going negative, and the shades are 0.9, 0.95 and 1.
    for (int row = -4; row <= 4; ++row)
        for (int column = -5; column <= 5; ++column)
            sheet(wall, Brick * Vec2{column + (row % 2 == 0 ? 0 : 0.5f), row}, Brick - 0.1f,
                  palette::Brick.shaded(0.9f + 0.05f * ((row * 2 + column + 15) % 3)));
}

/// Lays out the screen's pages and messages.
class Pages {
public:
    // The constructor does all the work, and the object can be dropped straight after it. What
    // lasts is in the scene and in the machine.
    Pages(Object view, atmcard& machine) : screen_(inFront(view, ScreenDepth, ScreenAt)), machine_(machine) {
        ui::panel(screen_, "Bezel", Vec2{0}, ScreenSize + 0.3f, {ui::Ink, 0.3f});
        welcome();
        pinEntry();
        menus();
        fastCash();
        amountEntry();
        payout();
        machine.invalid = message("A PIN has four digits. Try again.");
        machine.invalid1 = message("That is not the amount. Try again.");
        machine.invalid2 = message("That is not the amount you need.");
        machine.usewith = message("No fast cash today. Choose Withdraw.");
    }

private:
    /// Each covers those before it.
    Object page(atmcard::Page slot, const char* heading) {
        // A higher slot number lies further forward, so the order of atmcard::Page decides what
        // covers what.
        const Object page = ui::panel(inFront(screen_, 0.1f * (slot + 1)), "Page", Vec2{0}, ScreenSize,
                                      {.color = Glow, .corner = 0.2f, .raised = false, .shields = true});
        ui::label(page, heading, {0, 1.35f}, {.size = 0.56f, .color = ui::Gold});
        // The slot must already exist in the list, which is sized before the pages are laid out.
        return machine_.text[slot] = page.setShown(slot == atmcard::Welcome);
    }

    // Returns the text itself, for the lines whose words the machine changes later.
    Text& line(Object page, const char* words, float y, float size = 0.42f) {
        return ui::label(page, words, {0, y}, {.size = size}).get<Text>();
    }

    /// The choices of a page count from 1, and that digit on a keyboard presses one.
    void item(Object page, int number, const std::string& words, Vec2 at, const char* message) {
        ui::textButton(inFront(page, 0.02f), words, words, at, {machine_.self(), message, number},
                       {.color = ui::Blue, .size = 0.85f, .width = 2.9f, .keys = {digitKey(number)}});
    }

    Object message(const char* words) {
        // Lies over the heading, at the same height, and must stay further forward than the
        // frontmost page.
        const Object strip =
            sheet(inFront(screen_, 1.2f), {0, 1.35f}, {ScreenSize.x - 0.2f, 0.8f}, ui::Red, 0.2f);
        line(strip, words, 0, 0.38f);
        return strip.hide();
    }

    void welcome() {
        const Object welcome = page(atmcard::Welcome, "Welcome to Sunny Bank");
        ui::coin(welcome, {0, 0.1f}, 1.3f);
        line(welcome, "Drag your card up into the slot", -1.15f);
    }

    void pinEntry() {
        const Object entry = page(atmcard::PinEntry, "Enter your PIN");
        for (int digit = 0; digit < atmcard::Digits; ++digit) {
            // Subtracting 1.5 centres four boxes: they stand at -1.725, -0.575, 0.575 and 1.725.
            // The stars are pushed from left to right, in the order of typing.
            const Object box = sheet(entry, {1.15f * (digit - 1.5f), 0.1f}, Vec2{0.95f}, ui::White, 0.15f);
            machine_.stars.push_back(ui::icon(box, Icon::Star, Vec2{0}, 0.7f, ui::Ink).hide());
        }
        line(entry, "Any four digits, then OK", -1.15f);
    }

    void menus() {
        item(page(atmcard::Account, "Choose your account"), 1, "Current", {0, -0.2f}, "current");
        const Object services = page(atmcard::Services, "Choose a service");
        item(services, 1, "Fast cash", {-1.6f, -0.2f}, "fastcash");
        item(services, 2, "Withdraw", {1.6f, -0.2f}, "cashwithdraw");
    }

    void fastCash() {
        const Object choices = page(atmcard::FastCash, "Fast cash");
        // Choices count from 1: odd ones go left, even ones right, and 3 and 4 make the lower row.
        const auto place = [](int choice) {
            return Vec2{choice % 2 == 1 ? -1.6f : 1.6f, choice < 3 ? -0.1f : -1.15f};
        };
        machine_.amounttext1 = line(choices, "Choose an amount", 0.68f);
        // The level must have a cash errand, because the result is dereferenced unchecked.
        const int right = cashErrandOf(game().i_CurrentLevel)->fastChoice;
        // A hidden gold frame, a little wider than the 2.9 of the button that lies over it, so
        // that its edge shows round the right choice.
        machine_.teximag = sheet(choices, place(right), {3.15f, 1.1f}, ui::Gold, 0.4f).hide();
        for (int choice = 1; choice <= atmcard::BundleCount; ++choice)
            item(choices, choice, formatted("${}", FastAmounts[choice - 1]), place(choice), "fixamount");
    }

    void amountEntry() {
        const Object entry = page(atmcard::AmountEntry, "Withdrawal");
        // Starts empty, as does the amount in the field below; the machine holds on to both texts.
        machine_.showtext = line(entry, "", 0.65f, 0.48f);
        const Object field = sheet(entry, {0, -0.3f}, {3.2f, 0.95f}, ui::White, 0.15f);
        ui::label(field, "$", {-1.2f, 0}, {.size = 0.7f, .color = ui::Grey});
        machine_.amounttext = ui::label(field, "", Vec2{0}, {.size = 0.7f, .color = ui::Ink}).get<Text>();
        line(entry, "Then press OK", -1.3f);
    }

    void payout() {
        const Object thanks = page(atmcard::Payout, "Thank you!");
        ui::icon(thanks, Icon::Tick, {0, 0.1f}, 1.3f, ui::Green);
        line(thanks, "Here come your card and your cash", -1.15f);
    }

    Object screen_;
    atmcard& machine_;
};

}  // namespace

CashMachineView addCashMachineView(Stage& stage) {
    // The offset puts the layout's CardAt on the spot where the machine expects the card to rest.
    const Object view = addCloseUp(stage, "CashMachine", Vec2{atmcard::CardRest} - CardAt, palette::Paving);
    // Taking the cart's seat releases a body here, when the view is long gone.
    view.add<Body>().freeze();
    addWall(view);
    // The casing is smaller than the navy sheet under it, which leaves a rim of 0.3 at the sides
    // and 0.2 above and below.
    sheet(sheet(view, {0, -1.6f}, {13.6f, 9.3f}, ui::Navy, 0.7f), Vec2{0}, {13, 8.9f}, Casing, 0.5f);

    // The machine lives on the object that catches the card at the slot. That object is also the
    // target of the buttons' messages.
    auto& machine = addCatch(view, "CardSlot", CardSlot, {1.6f, 0.5f}).add<atmcard>();
    // Must come before the parts are added, since they write to this list by index.
    machine.text.resize(atmcard::PageCount);
    // Known from the start, so that a stray "0" is not taken for the amount.
    machine.rntex = cashErrandOf(stage.level)->amount;
    addCardSlot(view, machine);
    addPayoutSlots(view, machine);
    addKeypad(view, machine);
    addBankSign(view);
    Pages{view, machine};
    // The hint follows the arrows: it shows while they are active, without a state of its own.
    addDragHint(stage, Icon::Down, CardSlot + Vec2{0, 1.6f},
                [way = machine.text[atmcard::CardHint]] { return way.active(); });
    return {view, machine};
}

}  // namespace roadshow
