// The engine's core, under the short names that all game code uses.
#pragma once

#include "platform/runtime/runtime.h"

namespace roadshow {
using namespace platform;
}
