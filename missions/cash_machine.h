#pragma once

#include "core/state/game_manager.h"
#include "platform/ui/text.h"

namespace roadshow {

/// What a level needs from the cash machine.
struct CashErrand {
    int level{};
    int amount{};
    int fastChoice = 0;  ///< The fast-cash item that pays it, if the level offers fast cash.
    /// The right fast-cash choice names the amount too; otherwise only a wrong one does.
    bool namedWhenPaid = false;
};

inline constexpr CashErrand CashErrands[] = {
    {.level = 5, .amount = 100, .fastChoice = 2, .namedWhenPaid = true},
    {.level = 6, .amount = 200},
    {.level = 7, .amount = 250},
    {.level = 8, .amount = 300},
    {.level = 9, .amount = 350},
    {.level = 10, .amount = 400},
    {.level = 11, .amount = 500, .fastChoice = 3},
    {.level = 12, .amount = 550}};

/// Null for a level with no cash machine.
const CashErrand* cashErrandOf(int level);

/// The cash machine, on its card slot: it takes the card, a PIN and an amount, and pays out.
class atmcard final : public Component {
public:
    /// Slots of `text`.
    enum Page {
        Welcome,
        PinEntry,
        SlotLamp,  ///< Carries a `BlinkEffect`.
        CardHint,  ///< Shown while the card is outside.
        Account,
        Services,
        FastCash,
        AmountEntry,
        Payout,
        PageCount
    };
    /// Slots of `cash`.
    enum Bundle { Fifty, Hundreds, FiveHundred, Thousand, BundleCount };
    /// The slots of `controls`. Leaving the machine hides the view and its spare, and shows the rest.
    enum Control {
        DrivingButtons,
        Tools,
        CameraButton,
        MachineView,
        HiddenSpare,
        Map,
        CartStop,  ///< Where the player gets on the cart next.
        ShownSpare0,
        ShownSpare1,
        ControlCount
    };

    static constexpr int Digits = 4;    ///< Of a PIN, and at most of an amount.
    static constexpr int ZeroKey = 10;  ///< A button cannot pass 0.
    static constexpr Vec3 CardRest{313.775f, -101.4f, -191.5f};
    // Local heights.
    static constexpr float CardIn = -0.05f, CardOut = -1.475f, MoneyOut = -1.6f, PaperOut = -1.25f;

    Object card;      ///< In the player's hand.
    Object card1;     ///< In the slot...
    Object mask;      ///< ...under this cover.
    Object invalid;   ///< Says that the PIN is too short,
    Object invalid1;  ///< that the amount is wrong,
    Object invalid2;  ///< that the fast-cash choice is wrong,
    Object usewith;   ///< and that there is no fast cash.
    Object teximag;   ///< Points out the right fast-cash choice.
    Object okbtn;
    Object money;   ///< Holds `cash`.
    Object paper;   ///< The receipt.
    Object part;    ///< The particles and the sound of the payout.
    Objects text;   ///< The screen's pages.
    Objects stars;  ///< The PIN's dots.
    Objects cash;
    Objects controls;
    Ref<Text> showtext;     ///< Asks for the withdrawal's amount.
    Ref<Text> amounttext;   ///< What has been typed.
    Ref<Text> amounttext1;  ///< Asks for the fast-cash amount.
    int rntex = 0;          ///< The amount that is asked for.

    // Keys.
    void pincode(int pin);
    void clear();
    void ok();
    void cancle();

    // Items on the screen.
    void current();
    void fastcash();
    void cashwithdraw();
    void fixamount(int amount);

    // The ends of its moves.
    void Marnu1();  ///< The card is in.
    void Marnu();   ///< It is out again after a cancel.
    void Marnu2();  ///< It has swelled in the hand.
    void final();   ///< It is out again before the payout,
    void end();     ///< and back in the hand.
    void ending();  ///< The money is out,
    void free();    ///< and so is the receipt.

    // The ends of its messages.
    void wait() { invalid.hide(); }
    void wait1() { invalid1.hide(); }
    void useother() { usewith.hide(); }
    void notj() { invalid2.hide(); }

    const Operations& operations() const override;

private:
    enum Service { NoService, Fast, Withdrawal };

    void onStart() override;
    void onCollision(const Contact& contact) override;

    void checkPin();
    void clearPin();
    void checkAmount();
    void setEntry(std::string digits);
    void ask(Text& line, int amount);
    void turnPage(Page from, Page to);
    void payOut(Page from);
    void showBundles();
    void slide(Object object, float height, float seconds, const char* then);

    std::string enteredAmount;
    int moneytag = 0;  ///< The last fast-cash choice, from 1.
    Service cas = NoService;
};

}  // namespace roadshow
