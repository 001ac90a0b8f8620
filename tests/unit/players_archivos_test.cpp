// The engine's whole-file helpers under the saved state: the atomic replace and the bounded read.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/files.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the engine's file helpers on real files in a temporary folder that each test gets for
// itself and that is removed afterwards. The tests look at the folder's entries as well as the
// contents, since a write can give the right text and still leave a temporary behind. A refused
// read gives `nullopt`, which is distinct from an empty string.
class PlayersArchivos : public ::testing::Test {
protected:
    PlayersArchivos() {
        std::string t = (fs::temp_directory_path() / "zelmor-archivos-XXXXXX").string();
        // `mkdtemp` fills in the X's inside `t` and returns that same buffer, so the path is
        // copied before `t` goes.
        dir = ::mkdtemp(t.data());
    }
    ~PlayersArchivos() override { fs::remove_all(dir); }
    fs::path dir;

    // Names come in no set order; sort them before comparing more than one.
    std::vector<fs::path> entradas() const {
        std::vector<fs::path> v;
        for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename());
        return v;
    }
};

TEST_F(PlayersArchivos, ReplaceLeavesOnlyTheNewFile) {
    const fs::path f = dir / "data.txt";
    ASSERT_TRUE(eng::writeFileAtomically(f, "old|"));
    ASSERT_TRUE(eng::writeFileAtomically(f, "new|"));
    EXPECT_EQ(eng::readSmallFile(f, 100), "new|");
    EXPECT_EQ(entradas(), std::vector<fs::path>{"data.txt"});  // no temporary left behind
    // An empty file is a valid save: the read gives "", not `nullopt`.
    ASSERT_TRUE(eng::writeFileAtomically(f, ""));
    EXPECT_EQ(eng::readSmallFile(f, 100), "");
}

TEST_F(PlayersArchivos, FailedReplaceKeepsTheOldFile) {
    const fs::path f = dir / "data.txt";
    ASSERT_TRUE(eng::writeFileAtomically(f, "old|"));
    {
        std::ofstream o(dir / "notadir");
    }
    EXPECT_FALSE(eng::writeFileAtomically(dir / "notadir" / "data.txt", "x"));  // parent is a file
    EXPECT_FALSE(eng::writeFileAtomically(dir / "missing" / "data.txt", "x"));
    fs::create_directory(dir / "sub");
    fs::create_directory(dir / "sub" / "data.txt");
    EXPECT_FALSE(eng::writeFileAtomically(dir / "sub" / "data.txt", "x"));  // target is a directory
    EXPECT_TRUE(fs::is_empty(dir / "sub" / "data.txt"));
    // Just the `data.txt` directory: the failed replace cleared away its own temporary.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator()), 1);
    EXPECT_EQ(eng::readSmallFile(f, 100), "old|");
}

TEST_F(PlayersArchivos, SweepRemovesOnlyKilledSavesTemporaries) {
    // The two to go are `.data.txt.` plus six letters or digits; `long-name` has nine characters,
    // and `.other.txt` belongs to another file.
    for (const char* n : {"data.txt", ".data.txt.a1B2c3", ".data.txt.zzzzzz", "data.txt.bak", ".data.txt.long-name", ".other.txt.a1B2c3"})
        std::ofstream(dir / n) << "x";
    eng::removeStrayTemporaries(dir / "data.txt");
    auto quedan = entradas();
    std::sort(quedan.begin(), quedan.end());
    EXPECT_EQ(quedan, (std::vector<fs::path>{".data.txt.long-name", ".other.txt.a1B2c3", "data.txt", "data.txt.bak"}));
}

TEST_F(PlayersArchivos, ReadRefusesWhatIsNotASmallRegularFile) {
    const fs::path f = dir / "data.txt";
    ASSERT_TRUE(eng::writeFileAtomically(f, std::string(1000, 'a')));
    EXPECT_EQ(eng::readSmallFile(f, 1000)->size(), 1000u);  // exactly the limit is fine
    EXPECT_EQ(eng::readSmallFile(f, 999), std::nullopt);
    EXPECT_EQ(eng::readSmallFile(dir / "none.txt", 1000), std::nullopt);
    EXPECT_EQ(eng::readSmallFile(dir, 1000), std::nullopt);
    // Opening a fifo to read normally blocks until a writer comes, and here none does.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(eng::readSmallFile(dir / "fifo", 1000), std::nullopt);  // and does not hang
}

}  // namespace
