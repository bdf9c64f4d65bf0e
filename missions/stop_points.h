// Places where the vehicle has to stand, facing the right way, until a bar has filled.
#pragma once

#include <span>

#include "core/state/game_manager.h"

namespace roadshow {

/// What a stop point and the fuel station have in common. Its object's pose is where and how to stand.
class StopPoint : public Component {
public:
    /// Slots of `controls`, after the four driving buttons. `Wheel` and `Notice` are scaled, the others
    /// deactivated.
    enum Control { Tools = 4, Guidance, Coins, Wheel, Switches, Notice };
    /// Slots of `anim` where fuel is served.
    enum Attendant { Serving, Idle };

    static constexpr float HeadingTolerance = 7;
    /// Of the box that the vehicle's middle has to stand in: across, and along its heading. It is long,
    /// so that a vehicle that rolls on a little as it stops is still inside.
    static constexpr Vec2 Box{1.25f, 2.4f};

    Object bar;
    Object filling;  ///< The bar's fill.
    Object player;
    Object map;
    Object fuelfilling;  ///< The fuel gauge.
    Objects anim;        ///< The actors.
    Objects controls;

    virtual void hide() = 0;         ///< The arrival.
    virtual void animation() = 0;    ///< The show.
    virtual void controlhide() = 0;  ///< Gives the controls back.
    virtual void unhide() = 0;       ///< Lets the vehicle go.

    // Ways to end the level.
    void wait();
    void wait1();
    void complete();
    void free();
    void free1();
    void free2();
    void showChart() {}

protected:
    /// Fills the bar while the vehicle stands in a box of these half sizes facing the right way, and
    /// arrives when it is full.
    void watchVehicle(Vec2 box);
    void awaitNextVisit();
    void showControls(bool shown);
    void showServing(bool serving);
    void playThenEnd(float delay);
    /// The operations of every stop point, and then `more`.
    static Operations operationsWith(const Operations& more);

private:
    float speed = 0.4f;
    float increse = 0;  ///< Progress; the bar is full at 2.
    bool arrived_ = false;
};

/// One stop of a round: its actors play, and then the next point appears or the level is won.
class checkDistance final : public StopPoint {
public:
    enum Point { Marker, Next };

    enum class Show {
        Fuel,    ///< A free full tank.
        Play,    ///< The actors are there already.
        Appear,  ///< They are shown first.
    };

    struct Stop {
        int level;
        Show show;
        int actors;
        float seconds;
    };

    /// A level's stops, in order. The last wins it.
    static std::span<const Stop> stopsOf(int level);

    Objects points;
    Objects extrapoints;  ///< Two, for `fuelstop`.

    void hide() override;
    void animation() override;
    void controlhide() override;
    void unhide() override;
    void fuelstop();

    const Operations& operations() const override;

private:
    void onFrame() override;
};

/// A fuel station that sells a full tank, and closes for a while after each customer.
class checkDistance1 final : public StopPoint {
public:
    /// A little wider than a stop, for the pumps.
    static constexpr Vec2 Box{1.5f, StopPoint::Box.y};
    static constexpr int Price = 500;

    void hide() override;
    void animation() override;
    void controlhide() override;
    void unhide() override;
    void outofmoney();  ///< Ends the notice.
    void fuelfill();    ///< Opens again.

    const Operations& operations() const override;

private:
    void onStart() override;
    void onFrame() override;
    void closeFor(float seconds);
};

}  // namespace roadshow
