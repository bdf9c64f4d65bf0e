#include "core/state/save_keys.h"
#include "platform/ui/overlay.h"
#include "scenes/adverts/adverts.h"
#include "scenes/screens.h"

namespace roadshow {

void buildMainMenu() {
    Object::create("FirstRun").add<LockInApps>();
    addServices();
    addConsentPanels(overlay::create("Main menu"));
}

}  // namespace roadshow
