/*
 * Follows a jump through two flags: `b_coll_on` is set on entry and cleared once the jet ski drops
 * below DiveHeight, and `b_coll_on2` holds from then until it rises above that height. Entry shows
 * the camera and, a moment later, opens the tiles. Surfacing closes the tiles and hides the camera
 * a second later.
 */
#include "missions/jet_ski_ramp.h"

#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace roadshow {

namespace {

Object stuntCamera() {
    return find("0A").findChild("CameraX");
}

void openTiles(bool open) {
    for (int tile = 1; tile <= jet_ski_stunt_1::TileCount; ++tile)
        find(formatted("Tile{}", tile)).get<BoxCollider>().setTrigger(open);
}

}  // namespace

void jet_ski_stunt_1::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("JET")) return;
    stuntCamera().show();
    b_coll_on = true;
    after(0.003f, &jet_ski_stunt_1::ROTX);
}

void jet_ski_stunt_1::onTriggerEnd(const Contact&) {
    after(0.35f, &jet_ski_stunt_1::RESUME_TIME);
}

void jet_ski_stunt_1::ROTX() {
    openTiles(true);
    tween::rotate(jetski, {.x = 43, .time = 1.5f, .local = true});
}

void jet_ski_stunt_1::onFrame() {
    if (b_coll_on) {
        const Vec3 at = jetski.position();
        if (at.y >= DiveHeight) return;
        b_coll_on = false;
        const Object dome = find("Dome");
        dome.setPosition({at.x, dome.position().y, at.z});
        b_coll_on2 = true;
    } else if (b_coll_on2 && jetski.position().y > DiveHeight) {
        b_coll_on2 = false;
        // Closing them any earlier would make the tiles solid while the jet ski is still below the
        // height.
        openTiles(false);
        after(1, &jet_ski_stunt_1::cam_fo0);
    }
}

void jet_ski_stunt_1::RESUME_TIME() {
    time::setScale(1);
}

void jet_ski_stunt_1::cam_fo0() {
    stuntCamera().hide();
}

}  // namespace roadshow
