/*
 * Releases the pieces in list order, those already in BrigdePart first and then the children, one
 * every 0.35 seconds.
 */
#include "missions/collapsing_bridge.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace roadshow {

void Bridg::onStart() {
    BrigdePart.insert(BrigdePart.end(), self().children().begin(), self().children().end());
}

void Bridg::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("myCar")) runRoutine(DestroyBridge());
}

Routine Bridg::DestroyBridge() {
    while (!BrigdePart.empty()) {
        BrigdePart.front().get<Body>().release();
        co_await seconds(Interval);
        // Solid until now, the piece becomes a trigger so that it drops through whatever lies
        // below.
        BrigdePart.front().get<BoxCollider>().setTrigger(true);
        if (BrigdePart.size() == 1) break;
        BrigdePart.erase(BrigdePart.begin());
    }
}

const Operations& Bridg::operations() const {
    static const Operations table{{"wait", &Bridg::wait}};
    return table;
}

}  // namespace roadshow
