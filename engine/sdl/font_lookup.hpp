// Where an installed font family is, asked of fontconfig: the system's own answer, whatever
// folders its fonts live in.
#pragma once
#include <filesystem>
#include <optional>

namespace eng {

struct FontFile {
    std::filesystem::path path;
    long index = 0;  // the face inside a collection (.ttc)
};

// The upright face of `family` in bold or regular, or nothing when that family is not
// installed in that weight: fontconfig's nearest substitute is never taken, so that the chain
// of faces behind the game's own stays the one we chose.
std::optional<FontFile> findFont(const char* family, bool bold);

}  // namespace eng
