// The folder offered to X for its parsed table of compose sequences while SDL starts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/sdl/compose_cache.hpp"
#include "tests/unit/superficies.hpp"

namespace {

namespace fs = std::filesystem;
using eng::KeptComposeTable;

std::optional<std::string> variable() {
    const char* v = std::getenv("XCOMPOSECACHE");
    return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(KeptComposeTable, OffersThePlayersOwnFolderOnlyWhileItLives) {
    const std::optional<std::string> saved = variable();
    const fs::path dir = prueba::freshDir("zelmor-compose");
    std::ofstream(dir / "file") << "in the way";
    const struct {
        const char* named;  // the player's XCOMPOSECACHE, if any
        const char* folder;
        bool held;
    } cases[] = {
        {nullptr, "cache/compose", true},   // made, with its parents
        {nullptr, "file/compose", false},   // a file in the way: X parses the table as before
        {"/somewhere/else", "cache/compose", false},  // the player's own wins
    };
    for (const auto& c : cases) {
        if (c.named) setenv("XCOMPOSECACHE", c.named, 1);
        else unsetenv("XCOMPOSECACHE");
        const fs::path folder = dir / c.folder;
        {
            KeptComposeTable kept(folder);
            EXPECT_EQ(kept.held(), c.held) << c.folder;
            if (c.held) {
                EXPECT_EQ(variable(), folder.string());
                // X writes only into a folder no one else can write to
                EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
            } else {
                EXPECT_EQ(variable(), c.named ? std::optional<std::string>(c.named) : std::nullopt);
            }
        }
        EXPECT_EQ(variable(), c.named ? std::optional<std::string>(c.named) : std::nullopt) << "as it was after";
    }
    if (saved) setenv("XCOMPOSECACHE", saved->c_str(), 1);
    else unsetenv("XCOMPOSECACHE");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
