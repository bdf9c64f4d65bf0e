#include "platform/render/camera.h"
#include "platform/ui/overlay.h"
#include "scenes/kit/weather.h"
#include "scenes/screens.h"
#include "scenes/ui/menu_button.h"
#include "scenes/yard/seafront.h"

namespace roadshow {

void buildYard() {
    const Object yard = Object::create("Yard");
    addWeather(yard);
    addSeafront(yard);
    yard.addChild("Camera", {-3.5f, 4.6f, -38}).face({-1.5f, 4, 0}).add<Camera>();
    ui::menuButton(overlay::create("Overlay"));
}

}  // namespace roadshow
