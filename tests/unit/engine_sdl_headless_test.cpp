// The headless platform the simulator drives: queued alerts answered in turn, typing into the
// focused field, folders and the wall clock.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/headless_platform.hpp"

namespace {

namespace fs = std::filesystem;
using namespace eng;

struct HeadlessTest : ::testing::Test {
    fs::path dir;
    HeadlessTest() {
        std::string t = (fs::temp_directory_path() / "zelmor-headless-XXXXXX").string();
        dir = mkdtemp(t.data());
    }
    ~HeadlessTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST_F(HeadlessTest, AlertsWaitInTurnAndAnAnswerMayOpenTheNext) {
    HeadlessPlatform p(dir / "docs");
    std::vector<int> answers;
    p.alert("Delete Player", "Are you sure to delete this player?", {"No", "Yes"}, [&](int b) {
        answers.push_back(b);
        p.alert("", "Deleted", {"Ok"}, [&](int b2) { answers.push_back(10 + b2); });
    });
    p.alert("", "Complete level 7 to unlock !", {"Ok"}, [&](int b) { answers.push_back(100 + b); });
    ASSERT_NE(p.openAlert(), nullptr);
    EXPECT_EQ(p.openAlert()->title, "Delete Player");
    EXPECT_FALSE(p.answer(3));  // no third button: the alert stays
    EXPECT_FALSE(p.answer(0));
    EXPECT_TRUE(p.answer(2));
    EXPECT_EQ(p.openAlert()->message, "Complete level 7 to unlock !");  // the older one comes first
    EXPECT_TRUE(p.answer(1));
    EXPECT_EQ(p.openAlert()->message, "Deleted");
    EXPECT_TRUE(p.answer(1));
    EXPECT_EQ(p.openAlert(), nullptr);
    EXPECT_FALSE(p.answer(1));
    EXPECT_EQ(answers, (std::vector<int>{2, 101, 11}));
}

TEST_F(HeadlessTest, TypingGoesToTheFocusedField) {
    auto p = std::make_unique<HeadlessPlatform>(dir / "docs");
    EXPECT_FALSE(p->type("x"));  // no field at all
    auto a = p->newTextField();
    auto b = p->newTextField();
    std::vector<std::string> edits, submitted;
    b->onEditing = [&](const std::string& t) { edits.push_back(t); };
    b->onSubmitted = [&](const std::string& t) { submitted.push_back(t); };
    a->focus(true);
    b->focus(true);  // one keyboard: b takes the focus from a
    EXPECT_FALSE(a->focused());
    EXPECT_TRUE(p->type("Ana"));
    EXPECT_TRUE(p->type("!"));
    EXPECT_TRUE(p->submit());
    EXPECT_EQ(a->text(), "");
    EXPECT_EQ(edits, (std::vector<std::string>{"Ana", "Ana!"}));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Ana!"}));
    b->setText("Bea");  // set by the game: no editing event
    EXPECT_EQ(edits.size(), 2u);
    b.reset();
    EXPECT_EQ(p->activeField(), a.get());  // without a focus, the newest visible field
    p.reset();
    a->focus(true);  // a field may outlive its platform
}

TEST_F(HeadlessTest, FoldersAreMadeOnFirstUseAndTheClockIsTheCallers) {
    HeadlessPlatform p(DeviceInfo{.model = "iPad"}, dir / "docs", 1767225600);
    EXPECT_EQ(p.device().model, "iPad");
    EXPECT_TRUE(fs::is_directory(p.documentsDir()));
    EXPECT_TRUE(fs::is_directory(p.tempDir()));
    EXPECT_EQ(p.wallClockSeconds(), 1767225600);
    p.advanceWallClock(1500);
    EXPECT_EQ(p.wallClockSeconds(), 1767225601);
}

}  // namespace
