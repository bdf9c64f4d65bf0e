// Everything that a component needs of the engine's core.
#pragma once

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/runtime/component.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/service.h"
#include "platform/runtime/time.h"
