#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// A ring of a course, tagged "point". It counts once, whatever passes through it, and moves the pointer on.
class rings_collect final : public Component {
public:
    static constexpr int LastArrow = 25;

    Objects arrows;  ///< What is shown while so many rings have been passed.
    Object sound;

    /// Counts the ring as not passed after all, where what it stood for went wrong after it (a jump through
    /// it that came down short), and makes it the live ring again. Meant for the last ring passed.
    void takeBack();

private:
    void onTrigger(const Contact& contact) override;
    void pass() { once = true; }

    bool once = false;  ///< It has been counted.
};

}  // namespace roadshow
