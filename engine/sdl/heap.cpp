#include "engine/sdl/heap.hpp"

#include <cstdlib>  // says whether this is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void giveBackLargeBuffers() {
#if defined(__GLIBC__)
    // a fixed threshold (glibc's default start) also stops it sliding upwards
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace eng
