// Pictures the program draws for itself (the screen's captures), kept in memory under the name
// an image node shows them by. A renderer takes one from here as it would read a file, so none
// is compressed, written or read back: at a record, that round trip stalled the window for a
// good part of a second. Shared by every renderer of the process, from any thread.
#pragma once
#include <string>

struct SDL_Surface;

namespace eng::made {

// Keeps `picture` (taken over) under `name`, in place of any kept before under it.
void keep(const std::string& name, SDL_Surface* picture);
void forget(const std::string& name);
bool has(const std::string& name);
// A copy of the picture kept under `name` (the caller frees it); else the file at `path`,
// read as any picture is; null when neither is there.
SDL_Surface* load(const std::string& name, const std::string& path);

}  // namespace eng::made
