#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The choice between bike and car, which opens that family's showroom.
class PlayerSelect final : public Component {
public:
    enum Highlight { BikeHighlight, CarHighlight };
    enum Panel { ChoicePanel, BikePanel, CarPanel };

    Objects highlight;
    Objects sence;  ///< The scene's panels.
    Object play;

    void player(int kind);  ///< A `Family`.
    void race();            ///< Goes on to the showroom.
    void mainmenuback();

    const Operations& operations() const override;

private:
    int no = 0;  ///< The last kind asked for.
};

}  // namespace roadshow
