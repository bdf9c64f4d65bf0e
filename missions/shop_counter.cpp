/*
 * Takes payment for a level's bill one note at a time. At the start the notes are added up into
 * the amount on display; each accepted touch then takes off one note and brings out the next, with
 * cashcount as the position in the bill and checkcount as the latch between touches.
 */
#include "missions/shop_counter.h"

#include "core/level/outcome.h"
#include "platform/animation/particles.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

struct Bill {
    int level;
    // Needed because the unused places of notes are filled with 0, which is itself a valid slot.
    std::size_t noteCount;
    std::array<int, 5> notes;
};

constexpr Bill Bills[] = {
    {1, 1, {0}},       {2, 1, {1}},           {3, 2, {1, 3}},           {4, 3, {0, 1, 3}},
    {5, 1, {0}},       {6, 2, {0, 1}},        {7, 2, {1, 3}},           {8, 3, {0, 1, 3}},
    {9, 3, {1, 3, 4}}, {10, 4, {0, 1, 3, 4}}, {11, 5, {0, 1, 3, 4, 5}}, {12, 1, {2}},
};

}  // namespace

std::span<const int> recipt::notesOf(int level) {
    const auto bill = std::ranges::find(Bills, level, &Bill::level);
    return bill == std::end(Bills) ? std::span<const int>{} : std::span{bill->notes}.first(bill->noteCount);
}

void recipt::onStart() {
    timesound.hide();
    const auto notes = notesOf(game().i_CurrentLevel);
    if (notes.empty()) return;
    for (const int note : notes) totalamount += NoteValues[note];
    tween::scale(amountimg[notes.front()].show(),
                 {.x = 0.55f, .y = 0.55f, .time = 1.5f, .loop = Loop::BackAndForth});
}

void recipt::onFrame() {
    cashamount->text = formatted("Pay Amount  ${}", totalamount);
}

void recipt::onCollision(const Contact& contact) {
    GameManager& state = game();
    // The tag is tested first, so that other contacts leave the latch alone; once it is set,
    // further touches pay nothing.
    if (!contact.other.hasTag("cashpay") || std::exchange(state.checkcount, true)) return;
    const auto notes = notesOf(state.i_CurrentLevel);
    if (state.cashcount >= std::ssize(notes)) return;

    part.get<Particles>().play();
    part.get<AudioSource>().play();
    if (state.cashcount == 0) indicate.hide();
    const int note = notes[state.cashcount];
    amountimg[note].hide();
    if (state.cashcount + 1 < std::ssize(notes)) {
        // Level 4 pays slots 0, 1 and 3: the amount goes from 250 to 200 to 100, and the last note
        // sets it to 0.
        totalamount -= NoteValues[note];
        amountimg[notes[++state.cashcount]].show();
        return;
    }
    cashhand.hide();
    totalamount = 0;
    state.gamewin = true;
    after(1, &recipt::wait);
}

void recipt::wait() {
    part.hide();
    endStep();
}

}  // namespace roadshow
