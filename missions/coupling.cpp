/*
 * Freezes the lorry, swaps the loose trailer for the towed one in the same call, and lets the
 * lorry go from wait one second later.
 */
#include "missions/coupling.h"

#include "platform/physics/body.h"

namespace roadshow {

void jointed::onTriggerStay(const Contact& contact) {
    if (!contact.other.hasTag("joint")) return;
    game().i = MachineControls;
    player.get<Body>().freeze();
    for (const Object object : {indicate, cam1, plane, coll}) object.hide();
    plan1.show();
    brake.setLocalScale(0);
    brake1.setLocalScale(0.8f);
    after(1, &jointed::wait);
}

void jointed::wait() {
    map.show();
    mapioc.show();
    player.get<Body>().release();
}

}  // namespace roadshow
