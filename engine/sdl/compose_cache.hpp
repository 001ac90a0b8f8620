// SDL opens X's input method while it starts, and X's own input method reads the locale's table
// of compose sequences (half a megabyte of text for a UTF-8 locale, 10 to 20 ms of the start-up)
// unless it finds that table already parsed in a cache folder. Only the machine's administrator
// can make X's shared folder; a player's own cache folder serves where X looks for one of the
// player's (XCOMPOSECACHE). The folder is offered for as long as SDL starts; the programs the
// game opens later see the environment as it was, and a folder the player named wins.
#pragma once

#include <filesystem>

namespace eng {

class KeptComposeTable {
public:
    explicit KeptComposeTable(const std::filesystem::path& folder);  // while it lives
    ~KeptComposeTable();
    KeptComposeTable(const KeptComposeTable&) = delete;
    KeptComposeTable& operator=(const KeptComposeTable&) = delete;
    bool held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace eng
