#pragma once

#include "core/level/fade.h"
#include "missions/story_stages.h"

namespace roadshow {

/// On the player's vehicle: after a wait in each stop zone, plays that stop's scene and shows the next zone.
class Parkingnew final : public FadingMission {
public:
    /// Slots of `control`, after the four driving buttons. Up to `Switches` they are scaled away at a stop,
    /// and the rest are deactivated.
    enum Control {
        Wheel = 4,
        Tools,
        Switches,
        Map,
        EarlyExtra,  ///< In levels 5 to 8 it does not come back.
        Guidance,
        LateExtra  ///< Only touched in levels 9 to 12.
    };

    Object bar;         ///< Shown while the vehicle waits in a zone.
    Object fillingbar;  ///< Its fill.
    Objects control;
    Objects passanger;  ///< The people at the stops.
    Objects drops;      ///< Who and what rides along, the fuel gauge and the story card.
    Objects cam;        ///< Cut-scene cameras. The scene hides them again.
    Objects stops;      ///< The zones after the first: triggers tagged "Parking".

    void controlsoff();
    void Animations();  ///< The arrival.
    void startfading();
    void controlson();
    void endingpart();  ///< On to the next stop.
    void newstory();    ///< Puts the story card away.
    void wait();

    Objects& list(story::Cast cast);

    const Operations& operations() const override;

private:
    void onTriggerStay(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;
    void onFrame() override;

    void stopWaiting();
    void showControls(bool shown);
    Routine changeScene();
    void perform(std::span<const story::Step> steps);
    void perform(const story::Step& step);
    void showCard(int frame);

    Object obj;            ///< The zone that the vehicle waits in.
    bool parking = false;  ///< It is in one.
    bool first = false;    ///< A stop's scene is playing.
    float speed = 0.2f;    ///< Of the bar.
};

}  // namespace roadshow
