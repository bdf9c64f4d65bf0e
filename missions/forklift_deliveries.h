#pragma once

#include <vector>

#include "core/level/fade.h"

namespace roadshow {

/// On the forklift: goods are taken up by driving into them, and set down by driving into their zone.
class pickitem final : public FadingMission {
public:
    /// Slots of `controls`, after the four driving buttons. All but the first appear at the hand-over.
    enum Control {
        ForkButtons = 4,
        SteeringButtons,
        FirstHudPart,
        LastHudPart = 9,
        EarlyVehicle,  ///< Level 4's.
        LateVehicle,   ///< Level 13's.
        Wheel,
        Extra,
        ControlCount
    };
    /// Slots of the zones' list that the hand-over swaps: the yard's tally goes, the road's way home comes.
    enum Marker { YardMarker = 5, RoadMarker };

    /// One errand: the names of its two triggers, and its slots in the level's lists.
    struct Delivery {
        int level;
        std::string_view pickUp;
        int item, load, zone;
        std::string_view drop;
        int delivered;
        int nextItem = -1;     ///< Goods that appear once it is done.
        int placeholder = -1;  ///< What stands in the delivered list until then.
    };

    /// The set of lists that a level uses.
    struct Lists {
        Objects &items, &loads, &zones, &delivered;
    };

    static std::vector<Delivery> deliveriesOf(int level);
    /// The level goes on in another vehicle after its deliveries.
    static bool handsOver(int level) { return level == 4 || level == 13; }

    Objects obj, obj11;     ///< The standing goods, up to level 9 and from level 13.
    Objects obj1, obj12;    ///< Their copies on the fork.
    Objects stops, stops1;  ///< The drop zones.
    Objects activ, activ1;  ///< The delivered goods.
    Objects controls;
    bool check = false;  ///< A load is on the fork.
    int i = 0;           ///< Deliveries made.

    Lists lists();

    void wait();      ///< Ends the level.
    void lifterun();  ///< Hands over to the next vehicle.

    const Operations& operations() const override;

private:
    void onStart() override;
    void onTriggerStay(const Contact& contact) override;

    /// The deliveries, then the end of the level or the hand-over.
    Routine shift();
    void takeUp(const Delivery& delivery);
    void setDown(const Delivery& delivery);
    void finish();
    Routine changeVehicle();
};

}  // namespace roadshow
