#pragma once

namespace platform {

/// Asks for the heap in large pages, where the system has them. Building a scene touches tens of megabytes
/// for the first time, and getting those in small pages can take as long as the building. For the top of
/// `main`.
void prepareHeap();

}  // namespace platform
