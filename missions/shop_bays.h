// Shopping: the cart stops in a bay, and leaves once the goods there are in its basket.
#pragma once

#include "missions/drags.h"
#include "missions/shop_stops.h"

namespace roadshow {

/// On the cart: parks it in the bay when it meets a trigger tagged "Point".
class levelcompl final : public Component {
public:
    /// The slots of `control`: the buttons are shrunk away, the rest hidden.
    enum Control { CameraButton, HornButton, ScaledSpare0, ScaledSpare1, DrivingButtons, Bays, ControlCount };

    Objects control;  ///< What is put away while it stands there.

private:
    void onTrigger(const Contact& contact) override;
};

/// Goods that any drag sends into the basket of the parked cart, by a way that is fixed for the stop.
class Drag2 final : public Draggable {
public:
    /// The slots of `controls`. The drop brings back the driving and the buttons, and puts the bay's view
    /// away.
    enum Control {
        DrivingButtons,
        BayShot,  ///< The view of the bay.
        ShownSpare0,
        CameraButton,
        HornButton,
        ScaledSpare0,
        ScaledSpare1,
        Cart,
        ShownSpare1,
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
