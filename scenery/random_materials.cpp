/*
 * Puts a randomly drawn material into a renderer's slot; `change` books its own next call, so one
 * call keeps it going.
 */
#include "scenery/random_materials.h"

#include "platform/render/renderer.h"

namespace roadshow {

void RandomMaterial::drawInto(int slot) {
    self().get<MeshRenderer>().materials[slot] = dice().pick(array);
}

void FlickeringMaterial::change() {
    drawInto(slot());
    after(1, &FlickeringMaterial::change);
}

}  // namespace roadshow
