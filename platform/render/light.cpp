/*
 * Keeps the running lights in one list held by a service: enabling a light appends its pointer,
 * disabling erases it, and all() returns that list itself.
 */
#include "platform/render/light.h"

#include "platform/runtime/service.h"

namespace platform {
namespace {

struct RunningLights : std::vector<Light*> {};

}  // namespace

const std::vector<Light*>& Light::all() {
    return service<RunningLights>();
}

void Light::onEnable() {
    service<RunningLights>().push_back(this);
}

void Light::onDisable() {
    std::erase(service<RunningLights>(), this);
}

}  // namespace platform
