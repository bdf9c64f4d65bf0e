/*
 * Moves one shared effect to the finish object that the stored preference selects, and lights it a
 * single time.
 */
#include "missions/finish_line.h"

#include "platform/preferences/preferences.h"
#include "platform/render/renderer.h"

namespace roadshow {

void collider_to_create_finish_line::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("collider_bike")) fx1();
    if (contact.other.hasTag("myCar") && second) {
        second = false;
        find("FXinish").children()[0].get<platform::Renderer>().setEnabled(true);
    }
}

void collider_to_create_finish_line::fx1() {
    // A stored value of 3 selects the object named "finish3".
    const Object finish = find(formatted("finish{}", prefs::integer("levelConditions")));
    find("FXinish").setPosition(finish.position()).setRotation(finish.rotation());
}

}  // namespace roadshow
