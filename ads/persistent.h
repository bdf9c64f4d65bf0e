#pragma once

#include "core/state/engine.h"

namespace roadshow {

/// Makes a component its class's one instance, which outlives scene loads. If there is one already, the
/// newcomer's object is removed instead and the result is false.
template <class T>
bool persistAlone(T& component) {
    Ref<T>& instance = service<Ref<T>>();
    if (instance) {
        component.self().hide().destroy();
        return false;
    }
    instance = component;
    component.self().keepAcrossScenes();
    return true;
}

}  // namespace roadshow
