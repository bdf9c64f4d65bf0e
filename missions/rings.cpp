/*
 * Counts each ring once in the shared rings_collected and moves the arrow with the count; takeBack
 * reverses both.
 */
#include "missions/rings.h"

#include "platform/audio/audio.h"

namespace roadshow {

void rings_collect::onTrigger(const Contact&) {
    if (once || !self().hasTag("point")) return;
    pass();
    const int passed = ++game().rings_collected;
    sound.get<AudioSource>().play();
    if (passed > LastArrow) return;
    arrows[passed - 1].hide();
    arrows[passed].show();
}

void rings_collect::takeBack() {
    if (!once) return;
    once = false;
    // Reads the count before lowering it: at 3 it hides arrow 3 and shows arrow 2.
    const int passed = game().rings_collected--;
    if (passed > LastArrow) return;
    arrows[passed].hide();
    arrows[passed - 1].show();
}

}  // namespace roadshow
