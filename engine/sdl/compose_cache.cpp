#include "engine/sdl/compose_cache.hpp"

#include <cstdlib>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

KeptComposeTable::KeptComposeTable(const fs::path& folder) {
#ifndef __EMSCRIPTEN__
    if (const char* named = std::getenv("XCOMPOSECACHE"); named && *named) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) return;  // X parses the table as before
    // X writes the table only into a folder of the player's alone
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    held_ = setenv("XCOMPOSECACHE", folder.c_str(), 1) == 0;
#else
    (void)folder;
#endif
}

KeptComposeTable::~KeptComposeTable() {
    if (held_) unsetenv("XCOMPOSECACHE");
}

}  // namespace eng
