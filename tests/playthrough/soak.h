#pragma once

#include "platform/window/display.h"

namespace roadshow {

/// A figure of the process's memory, by its name in /proc/self/status.
double megabytesOf(std::string_view figure);

/// Prints the resident memory as it goes through 200 scene changes and ten minutes in an arena, drawn. True
/// if no callback was dropped.
bool soak(platform::Display& display);

}  // namespace roadshow
