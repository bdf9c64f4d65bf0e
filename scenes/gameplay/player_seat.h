#pragma once

#include "scenes/gameplay/stage.h"

namespace roadshow {

/// On a vehicle that the player may drive: turns the controls, the cameras and the map to it when it appears.
class PlayerSeat final : public Component {
public:
    Seat seat;
    Hud hud;
    Ref<GameController> controller;
    Object guide;
    Object bonnetCamera;

    void takeSeat();

    const Operations& operations() const override;

private:
    void onEnable() override { takeSeat(); }
    void onFrame() override;
    void onCollision(const Contact& contact) override;
};

}  // namespace roadshow
