#include "engine/sdl/soft/ready_pages.hpp"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace eng::readyPages {

namespace {

// SDL asks for a surface's pixels and a little more (its rows' alignment, SIMD padding):
// a block serves requests up to this much smaller than it.
constexpr size_t kSlack = 8192;
constexpr size_t kSmallest = size_t(256) << 10;  // below this a fault or two is nothing

struct Block {
    void* p;
    size_t bytes;
};

std::mutex& lock() {
    static std::mutex m;
    return m;
}
// Never destroyed: SDL may allocate while the program exits.
std::vector<Block>& blocks() {
    static auto* b = new std::vector<Block>();
    return *b;
}

void* allocate(size_t bytes) {
    if (bytes >= kSmallest) {
        std::lock_guard<std::mutex> hold(lock());
        std::vector<Block>& b = blocks();
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i].bytes >= bytes && b[i].bytes - bytes <= kSlack) {
                void* p = b[i].p;
                b[i] = b.back();
                b.pop_back();
                return p;
            }
    }
    return std::malloc(bytes);
}

void* allocateZeroed(size_t count, size_t size) { return std::calloc(count, size); }
void* reallocate(void* p, size_t bytes) { return std::realloc(p, bytes); }
void freeBlock(void* p) { std::free(p); }

}  // namespace

void install() {
    // blocks come from malloc and go back to free: what SDL allocated before stays freeable
    SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, freeBlock);
}

void prepare(size_t bytes) {
    if (bytes < kSmallest) return;
    bytes += kSlack / 2;
    void* p = std::malloc(bytes);
    if (!p) return;
    // a write to every page (a memset of zeros after a malloc may become a calloc, which
    // writes nothing to fresh pages)
    volatile char* page = static_cast<char*>(p);
    for (size_t i = 0; i < bytes; i += 4096) page[i] = 0;
    std::lock_guard<std::mutex> hold(lock());
    blocks().push_back({p, bytes});
}

void release() {
    std::vector<Block> left;
    {
        std::lock_guard<std::mutex> hold(lock());
        left.swap(blocks());
    }
    for (const Block& b : left) std::free(b.p);
}

size_t waiting() {
    std::lock_guard<std::mutex> hold(lock());
    return blocks().size();
}

}  // namespace eng::readyPages
