#include "scenery/fittings.h"

#include "platform/animation/clips.h"

namespace roadshow {

void active::onTrigger(const Contact& contact) {
    if (contact.other.hasTag("Marnu")) contact.other.hide();
}

void ok::end() {
    for (int tyre = 0; tyre < TyreCount; ++tyre) trye[tyre].hide();
}

const Operations& ok::operations() const {
    static const Operations table{{"end", &ok::end}};
    return table;
}

void pedal_straight::onFrame() {
    if (++i % 5 != 0) return;
    // The quaternion's parts, taken as degrees, leave a tremble of less than one.
    const Quat rotation = self().localRotation();
    self().setEuler({rotation.x, rotation.y, -178.826f});
}

void Testscript::onStart() {
    self().get<platform::Animator>().setFlag("Runing", false);
}

}  // namespace roadshow
