#pragma once

#include "core/state/game_manager.h"

namespace roadshow {

/// On the excavator's bucket: dig at each marked spot in turn, and tip the soil out over the dump place.
class digobj final : public Component {
public:
    /// Slots of `obje`, besides the holes.
    enum Thing { Soil, FirstSpill = 2, Pile, ThingCount = 8 };
    /// Slots of `stops`, besides the dig spots.
    enum Marker { DumpMarker = 1, MarkerCount = 6 };
    /// Where a round of digging stands.
    enum class Round {
        Scooping,  ///< The spot is marked; the bucket has to go down in it.
        Filling,   ///< The bucket is in the ground.
        Full,      ///< It has to tip over the dump place.
        Tipping,   ///< The soil is falling out.
        Done,      ///< Every spot is dug and tipped.
    };

    /// One round of digging and tipping.
    struct Dig {
        std::string_view trigger;
        int marker;        ///< In `stops`.
        int hole;          ///< In `obje`.
        float pileHeight;  ///< The pile's y scale after it; 0 leaves it as it is.
    };

    static constexpr float FullPile = 0.0015f;
    static constexpr std::array<Dig, 5> Digs{{{"11complete", 0, 1, 0},
                                              {"12complete", 2, 4, 0.001f},
                                              {"13complete", 3, 5, 0.0012f},
                                              {"14complete", 4, 6, 0.0013f},
                                              {"15complete", 5, 7, FullPile}}};

    Objects obje;      ///< What digging and tipping bring to light.
    Objects stops;     ///< The markers.
    Objects controls;  ///< Two objects that the win hides.
    Object part;       ///< Carries the falling soil.

    /// The loads tipped so far.
    int tipped() const { return tipped_; }

    void wait();   ///< The bucket is full.
    void wait1();  ///< The bucket is empty.
    void hide();
    void win();

private:
    void onStart() override;
    void onTriggerStay(const Contact& contact) override;

    Routine rounds();

    Round round_ = Round::Scooping;
    bool scooped_ = false;  ///< The bucket went down in the marked spot.
    bool emptied_ = false;  ///< The bucket tipped over the dump place.
    int tipped_ = 0;
};

}  // namespace roadshow
