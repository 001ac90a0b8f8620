// What a key can press: tappable objects in reading order, a button's parts counted as the
// button, nothing covered or hidden, veils only when nothing smaller is there; and the data
// folder's search order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/focus.hpp"
#include "tests/unit/plataforma_nula.hpp"

namespace {

using namespace eng;
namespace fs = std::filesystem;

using prueba::NullPlatform;

struct Focus : ::testing::Test {
    NullPlatform platform;
    RecordingAudio audio;
    EstimatedFonts fonts;
    Engine engine{platform, audio, fonts, Assets{}, Viewport::fit(640, 960)};
    Node& button(Node& parent, float x, float y, const char* name) {
        Node& g = newGroup(parent);
        g.x = x;
        g.y = y;
        g.name = name;
        g.onTouch = [](Node&, const TouchEvent&) { return true; };
        // its picture takes the touch first (a press look) and passes it on
        newRect(g, 0, 0, 60, 30).onTouch = [](Node&, const TouchEvent&) { return false; };
        return g;
    }
    std::vector<std::string> names() {
        std::vector<Tappable> out;
        tappables(engine, out);
        std::vector<std::string> n;
        for (auto& t : out) n.push_back(t.node->name);
        return n;
    }
};

TEST_F(Focus, ButtonsComeInReadingOrderAndHiddenOrCoveredOnesNot) {
    Node& screen = newGroup(engine.root());
    button(screen, 240, 100, "top right");
    button(screen, 80, 103, "top left");  // a few units lower: the same row
    button(screen, 160, 300, "bottom");
    button(screen, 160, 200, "hidden").visible = false;
    button(screen, 160, 400, "covered");
    newRect(engine.root(), 160, 400, 100, 60).onTouch = [](Node&, const TouchEvent&) { return true; };
    Node& tapArea = newRect(screen, 60, 460, 40, 20);  // transparent but touchable
    tapArea.alpha = 0;
    tapArea.hitTestable = true;
    tapArea.name = "tap area";
    tapArea.onTouch = [](Node&, const TouchEvent&) { return true; };
    auto n = names();
    EXPECT_EQ(n, (std::vector<std::string>{"top left", "top right", "bottom", "", "tap area"}));
    std::vector<Tappable> out;
    tappables(engine, out);
    EXPECT_NEAR(out[0].box.middle().x, 80, 0.01);
    EXPECT_NEAR(out[0].box.middle().y, 103, 0.01);
    EXPECT_NEAR(out[0].box.w, 60, 0.01);
}

TEST_F(Focus, AVeilComesOnlyWhenNothingSmallerCanBePressed) {
    Node& veil = newRect(engine.root(), 160, 240, 320, 480);
    veil.name = "veil";
    veil.onTouch = [](Node&, const TouchEvent&) { return true; };
    EXPECT_EQ(names(), (std::vector<std::string>{"veil"}));
    Node& panel = newGroup(engine.root());
    button(panel, 160, 100, "ok");
    EXPECT_EQ(names(), (std::vector<std::string>{"ok"}));
    // skipping a subtree (the board, which has a cursor of its own)
    std::vector<Tappable> out;
    tappables(engine, out, &panel);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].node, &veil);
}

TEST(DataSearch, TheFirstFolderThatIsThereWinsAndANamedOneMustBe) {
    const fs::path root = fs::temp_directory_path() / ("zelmor-data-search-" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* d : {"opt", "env", "prefix/bin/assets", "prefix/share/zelmor", "installed", "tree"})
        fs::create_directories(root / d);
    const fs::path program = root / "prefix/bin/zelmor";
    auto find = [&](fs::path option, fs::path env, bool beside, bool share, bool installed) {
        if (!beside) fs::remove_all(root / "prefix/bin/assets");
        if (!share) fs::remove_all(root / "prefix/share/zelmor");
        return Assets::find({.option = option, .optionName = "--data", .environment = env,
                             .environmentName = "ZELMOR_DATA_DIR", .program = program, .shareName = "zelmor",
                             .installed = installed ? root / "installed" : root / "nothing", .buildTree = root / "tree"});
    };
    EXPECT_EQ(find(root / "opt", root / "env", true, true, true).dir, root / "opt");
    EXPECT_EQ(find("", root / "env", true, true, true).dir, root / "env");
    EXPECT_EQ(find("", "", true, true, true).dir, root / "prefix/bin/assets");
    EXPECT_EQ(find("", "", false, true, true).dir, root / "prefix/share/zelmor");
    EXPECT_EQ(find("", "", false, false, true).dir, root / "installed");
    EXPECT_EQ(find("", "", false, false, false).dir, root / "tree");
    // a folder the player named that is not there is an error, not a quiet fall-back
    const auto missing = find(root / "gone", root / "env", false, false, true);
    EXPECT_TRUE(missing.dir.empty());
    EXPECT_EQ(missing.error, "--data " + (root / "gone").string() + ": no such folder");
    EXPECT_EQ(find("", root / "gone", false, false, true).error,
              "ZELMOR_DATA_DIR=" + (root / "gone").string() + ": no such folder");
    fs::remove_all(root);
}

}  // namespace
