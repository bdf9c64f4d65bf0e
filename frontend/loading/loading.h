// What dresses the loading screens and the menus.
#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The dots after "Loading": one, two, three, then none.
class Loadingdots final : public Component {
public:
    Objects dots;

private:
    void onStart() override { showDot(0); }

    void showDot(int dot);
    void hideDots();
};

/// Makes a button swell and shrink for ever.
class ScaleBtnEffect1 final : public Component {
    void onStart() override;
};

/// Marks a loading screen.
class loading1 final : public Component {};

}  // namespace roadshow
