// What dresses the loading screens and the menus.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The dots after "Loading": one, two, three, then none.
class Loadingdots final : public Component {
public:
    Objects dots;

private:
    void onStart() override { wait3(); }

    void wait3() { showDot(0, &Loadingdots::wait); }
    void wait() { showDot(1, &Loadingdots::wait1); }
    void wait1() { showDot(2, &Loadingdots::wait2); }
    void wait2();  ///< Hides them all.
    void showDot(int dot, void (Loadingdots::*next)());
};

/// Makes a button swell and shrink for ever.
class ScaleBtnEffect1 final : public Component {
    void onStart() override;
};

/// Marks a loading screen.
class loading1 final : public Component {};

}  // namespace roadshow
