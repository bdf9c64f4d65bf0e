/*
 * Holds the scene's sky in a service: unloading a scene drops it, and the next sky() finds null
 * and makes a default one.
 */
#include "platform/render/sky.h"

#include "platform/runtime/service.h"

namespace platform {
namespace {

struct SceneSky final : System {
    void onSceneUnloaded() override { current = nullptr; }

    SkyRef current;
};

}  // namespace

SkyRef sky() {
    SkyRef& current = service<SceneSky>().current;
    if (!current) current = std::make_shared<Sky>();
    return current;
}

void setSky(SkyRef sky) {
    service<SceneSky>().current = std::move(sky);
}

}  // namespace platform
