/*
 * Contact with a "Joint" trigger sets `point` and shows the button; joing, reachable by name
 * through operations(), then poses the quad and swaps the two cart objects.
 */
#include "missions/hitching.h"

#include "core/level/outcome_triggers.h"

namespace roadshow {

namespace {
constexpr int AtTheHitch = 2;
}

void joint::onTrigger(const Contact& contact) {
    if (!contact.other.hasTag("Joint")) return;
    jointbtn.show();
    game().point = AtTheHitch;
}

void joint::onTriggerEnd(const Contact&) {
    game().point = 0;
    jointbtn.hide();
}

void joint::joing() {
    // Set here as well, so the value holds without a contact just before.
    game().point = AtTheHitch;
    jointbtn.hide();
    quadbike.setLocalPosition(Hitched.position).setLocalEuler({0, Hitched.yaw, 0});
    find("GamePlay").get<controloff>().off();
    cart.hide();
    cart1.show();
}

const Operations& joint::operations() const {
    static const Operations table{{"joing", &joint::joing}};
    return table;
}

}  // namespace roadshow
