/*
 * Builds a loading screen as a layer under `parent`, with a wheel icon and a title, and returns it
 * still hidden.
 */
#include "scenes/ui/loading.h"

#include "scenery/spinners.h"
#include "scenes/ui/ui_kit.h"

namespace roadshow::ui {

Object loadingOverlay(Object parent) {
    const Object overlay = layer(parent, "Loading", 7).hide();
    backdrop(overlay);
    shield(overlay, 0);
    icon(overlay, Icon::SteeringWheel, {0, 0.8f}, 2.6f).add<loadingrota>();
    title(overlay, "Loading", {0, -1.5f});
    return overlay;
}

}  // namespace roadshow::ui
