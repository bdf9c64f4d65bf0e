#include "platform/runtime/heap.h"

#include <cstdint>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void prepareHeap() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Enough for building most scenes; beyond it, memory comes in small pages. The graphics driver comes
    // later, and leaves much of what it allocates untouched, which in large pages would be wasted.
    constexpr std::size_t Room = 40 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 4 * Room);
    void* room = std::malloc(Room);
    if (!room) return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t toPage = page - reinterpret_cast<std::uintptr_t>(room) % page;
    madvise(static_cast<char*>(room) + toPage, Room - page, MADV_HUGEPAGE);
    std::free(room);
#endif
}

}  // namespace platform
