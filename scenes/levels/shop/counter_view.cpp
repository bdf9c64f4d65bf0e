/*
 * Assembles the scene in which notes are dragged from a hand to the cashier's tray. The scenery
 * comes first, then the catch over the tray, whose recipt component is given the till's text, the
 * hand, the chime and the hint. Each value in recipt::NoteValues then adds one hidden note to its
 * amountimg, in the same order. A note can reach the catch by a drag or by the key slide, and both
 * work on the same drag plane.
 */
#include "scenes/levels/shop/counter_view.h"

#include "missions/drags.h"
#include "missions/shop_counter.h"
#include "scenes/kit/people.h"
#include "scenes/levels/shop/close_up.h"
#include "scenes/levels/shop/furniture.h"
#include "scenes/levels/shop/supermarket.h"

namespace roadshow {

namespace {

/// It puts the whole reach of a dragged note on the screen.
constexpr Vec2 Centre{311.6f, -98.2f};
// These places are measured from the middle of the view; world positions need Centre added.
constexpr Vec2 HandAt{3.2f, -3}, TrayAt{-3.4f, -2.9f}, NoteSize{5.6f, 2.8f};
constexpr float NoteScale = 0.5f, CounterTop = -1.6f;

void addCashier(Object view) {
    // Shelves 3 wide, doubled in scale, fill the 6 units between neighbours, so the five runs join
    // from x = -15 to 15. The half turn brings their stocked side round to the camera, and length
    // + 2 gives them variants 0 to 4.
    for (int length = -2; length <= 2; ++length)
        addPart(view, "Shelves", fittings::shelves(palette::Teal, length + 2).mesh, {6.0f * length, -2, 9})
            .setLocalEuler({0, 180, 0})
            .setLocalScale(2);
    addPerson(view, {{-3.4f, -5.3f, 3}, 172}, {.look = 2, .shirt = palette::Green}, Stance::Wave)
        .setLocalScale(4.2f);
    // This reaches what is below the view so far, so it has to follow the shelves and the cashier.
    for (MeshRenderer* part : view.allBelow<MeshRenderer>()) part->castsShadow = false;

    ui::panel(view, "Counter", {0, CounterTop - 2.5f}, {30, 5}, {palette::Wood, 0.01f, false});
    ui::panel(view, "Edge", {0, CounterTop}, {30, 0.3f}, {palette::Green, 0.01f, false});
    const Object tray = ui::panel(inFront(view, 0.2f), "Tray", TrayAt, {3.4f, 1.9f}, {ui::Navy, 0.3f});
    ui::label(tray, "PAY HERE", Vec2{0}, {.color = ui::Mist});
}

Text& addTill(Object view) {
    const Object till =
        ui::panel(inFront(view, 0.4f), "Till", {2.6f, -0.1f}, {5.6f, 2.8f}, {palette::Charcoal, 0.3f});
    ui::label(till, supermarket::Name, {0, 0.85f}, {.color = ui::Gold});
    const Object display = ui::panel(till, "Display", {0, -0.3f}, {5.1f, 1.4f}, {ui::Cream, 0.15f, false});
    return ui::label(display, "", Vec2{0}, {.size = 0.6f, .color = ui::Ink}).get<Text>();
}

Object addHand(Object view) {
    const Color skin = palette::Skins[1];
    const Object hand = inFront(view, 0.8f, HandAt);
    ui::panel(hand, "Palm", {1.3f, -0.5f}, {2.2f, 1.7f}, {skin, 0.8f, false});
    ui::panel(hand, "Thumb", {1.5f, 0.5f}, {0.6f, 1.3f}, {skin, 0.3f, false});
    ui::panel(hand, "Sleeve", {7.2f, -0.6f}, {10, 1.6f}, {palette::Red, 0.2f, false});
    return hand;
}

}  // namespace

Object addCounterView(Stage& stage) {
    const Object view = addCloseUp(stage, "Counter", Centre, rgb(0x2f8f57));
    addCashier(view);

    // The catch is centred at (-3.9, -1.9) and is taller than the drawn tray, so a note may touch
    // it from well above.
    auto& counter = addCatch(view, "CashTray", TrayAt + Vec2{-0.5f, 1}, {2.4f, 5}).add<recipt>();
    counter.cashamount = addTill(view);
    counter.cashhand = addHand(view);
    counter.part = addChime(view, TrayAt);
    counter.timesound = stage.spare();
    counter.indicate = addHint(view.addChild("Instruction"), "Drag the money to the cashier");
    for (const int value : recipt::NoteValues) {
        const Object note =
            addBanknote(view, value, NoteSize).hide().setLocalScale({NoteScale, NoteScale, 1});
        // setPosition takes world coordinates, hence Centre and the drag plane. All the notes
        // start at the same spot in the hand, at (314.8, -101.2).
        makeHandheld(note.setPosition({Centre + HandAt, PlaneDrag::Plane}), "cashpay", NoteSize);
        note.add<Drag1>().card = note;
        // It needs both the touch area from makeHandheld and the Drag1 just added.
        slideByKey(note.get<Drag1>(), counter.self());
        counter.amountimg.push_back(note);
    }
    // The arrow's x of -0.1 is midway between the tray at -3.4 and the hand at 3.2.
    addDragHint(stage, ui::Icon::Left, {-0.1f, TrayAt.y},
                [hint = counter.indicate] { return hint.active(); });
    return view;
}

}  // namespace roadshow
