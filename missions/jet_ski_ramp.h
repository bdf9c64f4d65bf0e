#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// The trigger of the jet ski's big jump: "CameraX" of "0A" watches "JETSKI" dive through four tiles and come
/// up again.
class jet_ski_stunt_1 final : public Component {
public:
    static constexpr float DiveHeight = 30;  ///< Below this height of the world the jet ski is under.
    static constexpr int TileCount = 4;      ///< Named from "Tile1" on.

private:
    void onStart() override { jetski = find("JETSKI"); }
    void onFrame() override;
    void onTrigger(const Contact& contact) override;
    void onTriggerEnd(const Contact& contact) override;

    void ROTX();  ///< Opens the tiles and tips the nose down.
    void RESUME_TIME();
    void cam_fo0();

    Object jetski;
    bool b_coll_on = false;   ///< It has jumped and is not under yet.
    bool b_coll_on2 = false;  ///< It is under, and the tiles are still open.
};

}  // namespace roadshow
