#pragma once

#include <array>
#include <span>

#include "core/state/game_manager.h"
#include "platform/ui/text.h"

namespace roadshow {

/// The shop's counter: each note that touches it pays off part of the bill, and the last wins the level.
class recipt final : public Component {
public:
    /// What each of `amountimg` is worth.
    static constexpr std::array NoteValues{50, 100, 500, 100, 100, 100};

    /// The slots of `amountimg` that pay a level's bill, in order; none if it has no counter.
    static std::span<const int> notesOf(int level);

    Objects amountimg;  ///< The notes.
    Object cashhand;    ///< Holds them out.
    Object indicate;    ///< Shows how to pay, until the first note is taken.
    Object part;        ///< The particles and the sound of a payment.
    Object timesound;   ///< Silenced at the counter.
    Ref<Text> cashamount;

    void wait();  ///< Ends the level, a moment after the last payment.

private:
    void onStart() override;
    void onFrame() override;
    void onCollision(const Contact& contact) override;

    int totalamount = 0;  ///< Still to pay.
};

}  // namespace roadshow
