// Shopping: the cart stops in a bay, and leaves once the goods there are in its basket.
#pragma once

#include "missions/drags.h"
#include "missions/shop_stops.h"

namespace roadshow {

/// On the cart: parks it in the bay when it meets a trigger tagged "Point".
class levelcompl final : public Component {
public:
    enum Control { Scaled0, Scaled1, Scaled2, Scaled3, Hidden0, Hidden1, ControlCount };

    Objects control;  ///< What is put away while it stands there.

private:
    void onTrigger(const Contact& contact) override;
};

/// Goods that any drag sends into the basket of the parked cart, by a way that is fixed for the stop.
class Drag2 final : public Draggable {
public:
    /// What the drop does with each slot of `controls`.
    enum Control {
        Shown0,
        Hidden,
        Shown1,
        Scaled0,
        Scaled1,
        Scaled2,
        Scaled3,
        Cart,
        Shown2,
        FinalTarget,  ///< After the last stop.
        FirstMarker,  ///< The rest mark bays; see `ShopStop::marker`.
        ControlCount = FirstMarker + 5
    };

    Objects controls;
    Object honey;  ///< Begins to pulse after the third stop of level 4.
    Objects obj;   ///< The first is shown once the chest of level 12 has been emptied.

    // The ends of its moves.
    void Marnu1();    ///< It has left the shelf.
    void onepoint();  ///< Lifted out of the chest, it has crossed to the basket.
    void ending();    ///< It has landed.

    const Operations& operations() const override;

private:
    void pull(Vec2) override;
    void drop(float height);
    void moveOn(const ShopStop& stop);
};

/// A solid OK key, tagged "Ok", that a tap sends out of sight while the cart stands in a bay.
class buttoncode final : public Component {
public:
    void btnok() {}

    const Operations& operations() const override;

private:
    void onFrame() override;
};

}  // namespace roadshow
