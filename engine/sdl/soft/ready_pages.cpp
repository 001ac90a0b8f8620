#include "engine/sdl/soft/ready_pages.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng::readyPages {

namespace {

constexpr size_t kSmallest = size_t(256) << 10;  // below this a fault or two is nothing
// Freed blocks kept for the next request of their class, so many bytes at most, for so long.
constexpr size_t kKeptMost = size_t(16) << 20;
constexpr int64_t kKeptMs = 500;
// SDL asks for a surface's pixels and a little more (its rows' alignment, SIMD padding).
constexpr size_t kPadding = 136;

// Large blocks come in classes a quarter of an octave apart: a picture that grows a little
// each frame (a flower turning into place) finds the block its last size gave back. The tail a
// request leaves of its class is never written, so it costs address space, not memory.
size_t classOf(size_t bytes) {
    size_t top = 1;
    while (top <= bytes / 2) top <<= 1;
    const size_t step = std::max<size_t>(top / 4, 4096);
    return (bytes + step - 1) / step * step;
}

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Block {
    void* p;
    size_t bytes;
    int64_t since;
};

// Never destroyed: SDL may allocate and free while the program exits.
struct Pool {
    std::mutex lock;
    std::vector<Block> free;               // written already, waiting for a request
    std::unordered_map<void*, size_t> out;  // handed out, by their class
    size_t kept = 0;
    Pool() {
        free.reserve(256);
        out.reserve(1024);
    }
};
Pool& pool() {
    static auto* p = new Pool();
    return *p;
}

void* allocate(size_t bytes) {
    if (bytes < kSmallest) return std::malloc(bytes);
    const size_t c = classOf(bytes);
    Pool& pl = pool();
    std::lock_guard<std::mutex> hold(pl.lock);
    for (size_t i = 0; i < pl.free.size(); ++i)
        if (pl.free[i].bytes == c) {
            void* p = pl.free[i].p;
            pl.kept -= c;
            pl.free[i] = pl.free.back();
            pl.free.pop_back();
            pl.out.emplace(p, c);
            return p;
        }
    void* p = std::malloc(c);
    if (p) pl.out.emplace(p, c);
    return p;
}

void* allocateZeroed(size_t count, size_t size) { return std::calloc(count, size); }

void freeBlock(void* p) {
    if (!p) return;
    Pool& pl = pool();
    {
        std::lock_guard<std::mutex> hold(pl.lock);
        if (auto it = pl.out.find(p); it != pl.out.end()) {
            const size_t c = it->second;
            pl.out.erase(it);
            if (pl.kept + c <= kKeptMost && pl.free.size() < pl.free.capacity()) {
                pl.free.push_back({p, c, nowMs()});
                pl.kept += c;
                return;
            }
        }
    }
    std::free(p);
}

void* reallocate(void* p, size_t bytes) {
    size_t had = 0;
    if (p) {
        Pool& pl = pool();
        std::lock_guard<std::mutex> hold(pl.lock);
        if (auto it = pl.out.find(p); it != pl.out.end()) had = it->second;
    }
    if (!had) return bytes >= kSmallest && !p ? allocate(bytes) : std::realloc(p, bytes);
    if (bytes <= had && bytes > 0) return p;
    void* q = allocate(bytes);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min(had, bytes));
    freeBlock(p);
    return q;
}

}  // namespace

void install() {
    // the blocks come from malloc and go back to free: what SDL allocated before stays freeable
    SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, freeBlock);
}

void prepare(size_t bytes) {
    if (bytes < kSmallest) return;
    const size_t c = classOf(bytes + kPadding);
    void* p = std::malloc(c);
    if (!p) return;
    // a write to every page (a memset of zeros after a malloc may become a calloc, which
    // writes nothing to fresh pages)
    volatile char* page = static_cast<char*>(p);
    for (size_t i = 0; i < bytes + kPadding; i += 4096) page[i] = 0;
    Pool& pl = pool();
    {
        std::lock_guard<std::mutex> hold(pl.lock);
        if (pl.free.size() < pl.free.capacity()) {
            pl.free.push_back({p, c, nowMs()});
            pl.kept += c;
            return;
        }
    }
    std::free(p);
}

void trim() {
    Pool& pl = pool();
    std::vector<void*>* old = nullptr;
    static std::vector<void*> going = [] {
        std::vector<void*> v;
        v.reserve(256);
        return v;
    }();
    {
        std::lock_guard<std::mutex> hold(pl.lock);
        if (pl.free.empty()) return;
        const int64_t now = nowMs();
        for (size_t i = pl.free.size(); i-- > 0;)
            if (now - pl.free[i].since >= kKeptMs) {
                going.push_back(pl.free[i].p);
                pl.kept -= pl.free[i].bytes;
                pl.free[i] = pl.free.back();
                pl.free.pop_back();
            }
        old = &going;
    }
    for (void* p : *old) std::free(p);
    old->clear();
}

void release() {
    Pool& pl = pool();
    std::vector<Block> left;
    {
        std::lock_guard<std::mutex> hold(pl.lock);
        left.swap(pl.free);
        pl.free.reserve(256);
        pl.kept = 0;
    }
    for (const Block& b : left) std::free(b.p);
}

size_t waiting() {
    Pool& pl = pool();
    std::lock_guard<std::mutex> hold(pl.lock);
    return pl.free.size();
}

}  // namespace eng::readyPages
