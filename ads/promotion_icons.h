#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// A canvas button that appears once its promoted game's icon has arrived, and opens that game's store page.
class TSIconAds final : public Component {
public:
    int indexOfAd = 0;

    void onclick();

private:
    void onEnable() override;
    Routine WaitForAdsToBeFetched();
    void ShowAdIcon();
    void showButton(bool shown);

    bool showingAd = false;
};

/// Scales a strip of icons to the view and puts it at the screen's left edge, each time it is shown.
class ScaleIcons final : public Component {
public:
    static constexpr float ScalePerHalfHeight = 180;

private:
    void onEnable() override;
};

}  // namespace roadshow
