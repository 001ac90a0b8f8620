// The kept pictures: a map under a lock (pictures are decoded ahead on worker threads).
#include "engine/sdl/made_pictures.hpp"

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>

#include "engine/sdl/picture_files.hpp"

namespace eng::made {

namespace {

// Lets unique_ptr release surfaces through SDL, which allocated them.
struct Free {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Kept {
    std::mutex lock;
    std::map<std::string, std::unique_ptr<SDL_Surface, Free>> pictures;
};

// Built on first use, which C++ guarantees happens once even when several threads arrive together.
Kept& kept() {
    static Kept k;
    return k;
}

}  // namespace

void keep(const std::string& name, SDL_Surface* picture) {
    // Takes ownership before anything can throw; a picture already kept under this name is freed
    // by the assignment.
    std::unique_ptr<SDL_Surface, Free> p(picture);
    std::lock_guard g(kept().lock);
    kept().pictures[name] = std::move(p);
}

void forget(const std::string& name) {
    // Declared before the guard, so it is destroyed after the unlock.
    std::unique_ptr<SDL_Surface, Free> gone;  // freed outside the lock
    std::lock_guard g(kept().lock);
    if (auto it = kept().pictures.find(name); it != kept().pictures.end()) {
        gone = std::move(it->second);
        kept().pictures.erase(it);
    }
}

bool has(const std::string& name) {
    std::lock_guard g(kept().lock);
    return kept().pictures.count(name) > 0;
}

SDL_Surface* load(const std::string& name, const std::string& path) {
    {
        std::lock_guard g(kept().lock);
        // The caller gets its own copy, which a later keep() or forget() cannot free.
        if (auto it = kept().pictures.find(name); it != kept().pictures.end()) return SDL_DuplicateSurface(it->second.get());
    }
    // Runs with the lock released, so a slow load does not hold up other threads.
    return pictures::load(path.c_str());
}

}  // namespace eng::made
