#include "core/state/save_keys.h"
#include "scenes/screens.h"

namespace roadshow {

void buildMainMenu() {
    Object::create("FirstRun").add<LockInApps>();
}

}  // namespace roadshow
