// Links, store pages and sharing: which addresses a browser is given, web parameters, the
// desktop's programs run with one argument an address and their failures heard, and the
// recording fakes with their failures on demand.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/desktop/desktop_services.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/headless_services.hpp"
#include "engine/links.hpp"
#include "engine/node.hpp"
#include "engine/share.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The scheme is matched without regard to case, yet an http address comes back exactly as given,
// capitals included. An address with no host, or with a space or line break anywhere in it, gives
// nothing at all rather than a repaired version.
TEST(Links, OnlyHttpAddressesGoToTheBrowserAndAStoresOwnBecomesItsWebPage) {
    const struct {
        const char* url;
        std::optional<std::string> web;
    } cases[] = {
        {"http://example.com/a?b=c", "http://example.com/a?b=c"},
        {"HTTPS://example.com", "HTTPS://example.com"},
        {"itms-apps://itunes.apple.com/app/id123456", "https://itunes.apple.com/app/id123456"},
        {"market://details?id=com.example.game", "https://play.google.com/store/apps/details?id=com.example.game"},
        {"amzn://apps/android?p=com.example.game", "https://www.amazon.com/gp/mas/dl/android?p=com.example.game"},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"/usr/bin/xterm", std::nullopt},
        {"--help", std::nullopt},
        {"http://", std::nullopt},
        {"http:///etc/passwd", std::nullopt},
        {"http://example.com/a b", std::nullopt},
        {"http://example.com/\nsecond", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(eng::webAddress(c.url), c.web) << c.url;
}

// Digits alone lead to one store and a dotted package name to the other; an identifier of neither
// shape has no page.
TEST(Links, AStorePageIsFoundByTheShapeOfTheAppsIdentifier) {
    EXPECT_EQ(eng::storeWebPage("1234567"), "https://apps.apple.com/app/id1234567");
    EXPECT_EQ(eng::storeWebPage("com.example.game_hd"), "https://play.google.com/store/apps/details?id=com.example.game_hd");
    // A package name needs at least two parts, none empty and none starting with a digit. The
    // entries with & and / would otherwise change the query or path of the address they are put
    // into.
    for (const char* bad : {"", "com", "com..x", ".com.x", "com.x.", "1com.x", "com.x&y=1", "com.x/../y", "12 34"})
        EXPECT_EQ(eng::storeWebPage(bad), std::nullopt) << bad;
}

TEST(Links, WebParametersArePercentEncodedIntoTheSharePage) {
    // Letters, digits and these four marks pass through unchanged.
    EXPECT_EQ(eng::percentEncode("a-b_c.d~e"), "a-b_c.d~e");
    // Encoding goes byte by byte over UTF-8, so é is two bytes and becomes %C3%A9. A space becomes
    // %20, not a plus sign.
    EXPECT_EQ(eng::percentEncode("45.000 & more=yes?\n#é"), "45.000%20%26%20more%3Dyes%3F%0A%23%C3%A9");
    // The values are encoded before they take the place of the braces, while the template's own
    // marks stay as they are. So the & before u= still separates two parameters, but the ?a=1
    // inside the link becomes %3Fa%3D1 and stays part of its value.
    EXPECT_EQ(eng::sharePageAddress("https://x.example/share?text={message}&u={link}", "I scored 1.680.000 & won!",
                                    "https://zelmor.example/?a=1"),
              "https://x.example/share?text=I%20scored%201.680.000%20%26%20won%21&u=https%3A%2F%2Fzelmor.example%2F%3Fa%3D1");
    EXPECT_EQ(eng::sharePageAddress("market://details?id={link}", "m", "l"), std::nullopt);
    EXPECT_EQ(eng::sharePageAddress("javascript:{message}", "m", "l"), std::nullopt);
}

// Programs of our own in the desktop's place: each writes its arguments, one a record ended by
// a zero byte, to a file, and ends with the status it was made with.
struct DesktopShare : ::testing::Test {
    fs::path dir;
    // Optional because it needs the folder's name, which is known only once the constructor's body
    // has made the folder.
    std::optional<eng::HeadlessPlatform> platform;
    DesktopShare() {
        // mkdtemp overwrites the six X characters in place, so it must be given a writable string
        // of our own.
        std::string t = (fs::temp_directory_path() / "zelmor-links-XXXXXX").string();
        dir = mkdtemp(t.data());
        platform.emplace(dir / "docs");
    }
    ~DesktopShare() override {
        // The overload that takes an error code does not throw on a file system error, which a
        // destructor must not let out.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string program(const std::string& name, int status) {
        const fs::path p = dir / name;
        // The script appends, so several runs of one program add up in a single record file. The
        // stream is a temporary that closes at the end of the statement, so the script is complete
        // on disk before anything runs it.
        std::ofstream(p) << "#!/bin/sh\nprintf '%s\\0' \"$@\" >> '" << (dir / (name + ".args")).string() << "'\nexit "
                         << status << "\n";
        // Without the execute permission the script could not be started as a program.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    // Splitting at zero bytes keeps arguments that contain line breaks whole, as a mail's body
    // does. A program that has not run yet has no file, which reads as an empty list, so this can
    // be polled.
    std::vector<std::string> args(const std::string& name) {
        std::ifstream in(dir / (name + ".args"), std::ios::binary);
        std::vector<std::string> out;
        for (std::string a; std::getline(in, a, '\0');) out.push_back(a);
        return out;
    }
    template <class T>
    static std::optional<T> await(eng::DesktopServices& s, const std::optional<T>& answer) {
        // The answer is a reference to the variable that the test's callback fills, and deliver is
        // what runs that callback, here on the test's own thread. After five seconds the still
        // empty optional is returned, so the caller's comparison fails instead of the test
        // hanging.
        for (auto t0 = steady_clock::now(); !answer && steady_clock::now() - t0 < seconds(5);) {
            std::this_thread::sleep_for(milliseconds(5));
            s.deliver();
        }
        return answer;
    }
};

TEST_F(DesktopShare, ALinkIsOneArgumentOfTheOpenerWhateverItHolds) {
    eng::DesktopServices s(*platform, {}, {.opener = program("opener", 0), .mailer = program("mailer", 0)});
    // through a shell this would make a file, and the address would come in pieces
    const std::string url = "https://example.com/?q=$(touch${IFS}" + (dir / "made").string() + ");a&b='c'\"";
    // Empty means not answered yet, which a plain bool could not tell apart from an answer of
    // false.
    std::optional<bool> opened;
    s.links().open(url, [&](bool ok) { opened = ok; });
    EXPECT_FALSE(opened);  // never inside the call
    EXPECT_EQ(await(s, opened), true);
    // The record can be read at once: the answer depends on the program's exit status, and the
    // script writes its arguments before it exits.
    EXPECT_EQ(args("opener"), std::vector<std::string>{url});
    EXPECT_FALSE(fs::exists(dir / "made"));

    std::optional<bool> store;
    s.links().storePage("com.example.game", [&](bool ok) { store = ok; });
    EXPECT_EQ(await(s, store), true);
    EXPECT_EQ(args("opener").back(), "https://play.google.com/store/apps/details?id=com.example.game");

    // a store's own address goes as its web page; what is no web address is never run
    std::optional<bool> market, refused, badId;
    s.links().open("market://details?id=com.example.game", [&](bool ok) { market = ok; });
    s.links().open("file:///etc/passwd", [&](bool ok) { refused = ok; });
    s.links().storePage("--help", [&](bool ok) { badId = ok; });
    // Each request fills its own variable, so an answer delivered while another is awaited is not
    // lost.
    EXPECT_EQ(await(s, market), true);
    EXPECT_EQ(await(s, refused), false);
    EXPECT_EQ(await(s, badId), false);
    // The first link, the store page and the market address make three runs; the two refused
    // requests add none.
    EXPECT_EQ(args("opener").size(), 3u);
}

TEST_F(DesktopShare, AnOpenerThatFailsOrIsMissingIsReportedAsNotOpened) {
    // One opener starts but ends with status 4, the other does not exist; the caller hears the
    // same false for both.
    for (const std::string& opener : {program("failing", 4), (dir / "not installed").string()}) {
        eng::DesktopServices s(*platform, {}, {.opener = opener});
        std::optional<bool> opened;
        s.links().open("https://example.com", [&](bool ok) { opened = ok; });
        EXPECT_EQ(await(s, opened), false) << opener;
    }
}

TEST_F(DesktopShare, AMailGoesToTheComposerWithItsPictureOrIsNotAvailable) {
    // No picture is ever written here: only its path has to reach the mailer.
    const fs::path picture = dir / "docs" / "zelmor.jpg";
    const eng::Mail m{"My record", "I jumped 64 squares!", "https://zelmor.example", picture};
    // The mailer's exit status decides the result, and a mailer that is missing altogether counts
    // as not available, not as failed.
    const struct {
        int status;
        bool installed;
        eng::Shared expected;
    } cases[] = {
        {0, true, eng::Shared::Shown},
        {3, true, eng::Shared::NotAvailable},  // xdg-email: no mail client found
        {0, false, eng::Shared::NotAvailable},
        {1, true, eng::Shared::Failed},
    };
    for (auto& c : cases) {
        // The status is part of the name, so each installed mailer has its own record file, and
        // mailer0 runs just once.
        const std::string mailer = c.installed ? program("mailer" + std::to_string(c.status), c.status)
                                               : (dir / "no mailer").string();
        eng::DesktopServices s(*platform, {}, {.mailer = mailer});
        std::optional<eng::Shared> shared;
        s.share().mail(m, [&](eng::Shared r) { shared = r; });
        EXPECT_EQ(await(s, shared), c.expected) << c.status << c.installed;
    }
    // The text and the link travel as one body argument with a blank line between them.
    EXPECT_EQ(args("mailer0"), (std::vector<std::string>{"--utf8", "--subject", "My record", "--body",
                                                         "I jumped 64 squares!\n\nhttps://zelmor.example", "--attach",
                                                         picture.string()}));
}

TEST_F(DesktopShare, AWebSharePageOpensWithItsParametersAndThePicturesFolderBeside) {
    eng::DesktopServices s(*platform, {}, {.opener = program("opener", 0)});
    std::optional<eng::Shared> shared, refused;
    s.share().web("twitter", "https://x.example/intent?text={message}", "Beat me! https://z.example", "",
                  dir / "docs" / "zelmor.jpg", [&](eng::Shared r) { shared = r; });
    s.share().web("twitter", "file:///{message}", "m", "", {}, [&](eng::Shared r) { refused = r; });
    EXPECT_EQ(await(s, shared), eng::Shared::Shown);
    EXPECT_EQ(await(s, refused), eng::Shared::Failed);
    // The share's answer does not show that both programs have written, so the record itself is
    // polled until it holds two entries.
    for (auto t0 = steady_clock::now(); args("opener").size() < 2 && steady_clock::now() - t0 < seconds(5);)
        std::this_thread::sleep_for(milliseconds(5));
    // The page and the folder are opened by two programs at once: either may write first.
    auto opened = args("opener");
    // Sorting gives a fixed order: the folder's path starts with a slash, which comes before the h
    // of https.
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{(dir / "docs").string(),
                                                "https://x.example/intent?text=Beat%20me%21%20https%3A%2F%2Fz.example"}));
}

TEST_F(DesktopShare, WithoutARendererNoPictureIsClaimed) {
    eng::DesktopServices s(*platform, {});
    eng::Node root(eng::Kind::Group);
    // An empty name is how a capture reports failure.
    EXPECT_EQ(s.pictures().capture(root, {0, 0, 10, 10}, 1, "capture1"), "");
    EXPECT_FALSE(s.pictures().saveJpeg(root, dir / "zelmor.jpg"));
}

TEST(HeadlessServices, RecordsEveryCallAndFailsWhenToldTo) {
    eng::HeadlessServices s;
    std::vector<std::string> heard;
    auto opened = [&](bool ok) { heard.push_back(ok ? "opened" : "not opened"); };
    auto shared = [&](eng::Shared r) { heard.push_back(eng::toString(r)); };
    s.open("https://example.com", opened);
    // The flag is used up by one call: the first store page below fails and the same request after
    // it succeeds.
    s.failNextOpen = true;
    s.storePage("1234567", opened);
    s.storePage("1234567", opened);
    s.open("file:///x", opened);  // no web address: refused as the real one refuses it
    s.mail({"Sub", "Line one\nline two", "https://l.example", "/docs/zelmor.jpg"}, shared);
    // Unlike the one-time flags this lasts, but it touches mail only: the second web share below
    // is still shown.
    s.mailClient = false;
    s.mail({"Sub", "b", "", ""}, shared);
    s.failNextShare = true;
    s.web("facebook", "https://f.example/s?u={link}", "m", "https://l.example", "/docs/zelmor.jpg", shared);
    s.web("facebook", "https://f.example/s?u={link}", "m", "https://l.example", "/docs/zelmor.jpg", shared);
    eng::Node root(eng::Kind::Group);
    EXPECT_EQ(s.capture(root, {0, 0, 96, 144}, 1, "capture1"), "capture1");  // no drawer: a name, no file
    s.failNextPicture = true;
    EXPECT_EQ(s.capture(root, {0, 0, 96, 144}, 1, "capture2"), "");
    EXPECT_TRUE(s.saveJpeg(root, "/docs/zelmor.jpg"));
    EXPECT_TRUE(heard.empty());  // answers come on the next frame
    // A single delivery hands out all eight answers, in the order the calls were made.
    s.deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "not opened", "opened", "not opened", "shown",
                                               "not available", "failed", "shown"}));
    // Refused and failed calls are logged too. A line break is written as a backslash and an n so
    // that each call stays on one line, and a picture appears by its file name without the folder.
    EXPECT_EQ(s.take(), (std::vector<std::string>{
                            "open https://example.com", "storepage 1234567", "storepage 1234567", "open file:///x",
                            "share mail Sub | Line one\\nline two | https://l.example | zelmor.jpg",
                            "share mail Sub | b |  | ", "share web facebook https://f.example/s?u=https%3A%2F%2Fl.example",
                            "share web facebook https://f.example/s?u=https%3A%2F%2Fl.example", "capture capture1",
                            "capture capture2", "save zelmor.jpg"}));
    // Stops the test here if there is no mail, since the next line dereferences it.
    ASSERT_TRUE(s.lastMail());
    EXPECT_EQ(s.lastMail()->subject, "Sub");
}

TEST(HeadlessServices, AGetWaitsForItsAnswerWhichWritesTheFileWhole) {
    std::string t = (fs::temp_directory_path() / "zelmor-get-XXXXXX").string();
    const fs::path dir = mkdtemp(t.data());
    eng::HeadlessServices s;
    std::vector<eng::HttpAnswer> answers;
    auto done = [&](const eng::HttpAnswer& a) { answers.push_back(a); };
    // The gets queue up and each answerGet below settles the oldest one, so the order of these
    // three decides which answer each receives.
    s.get("https://files.example/banner.png", dir / "banner-inicio.png", done);
    s.get("https://files.example/other", dir / "other", done);
    s.get("https://files.example/x", dir / "no folder" / "x", done);
    EXPECT_EQ(s.waitingGets(), 3u);
    // An error status is still an answer: its body is written to the file and the status is passed
    // on.
    EXPECT_TRUE(s.answerGet({.status = 404}, "not here"));
    EXPECT_TRUE(s.answerGet({.error = "timed out"}));
    // The get is used up even so, and its callback hears a transport error in place of the 200.
    EXPECT_FALSE(s.answerGet({.status = 200}, "body"));  // its file cannot be written
    EXPECT_FALSE(s.answerGet({.status = 200}));           // none waits
    s.deliver();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].status, 404);
    EXPECT_EQ(answers[1].error, "timed out");
    EXPECT_TRUE(answers[2].transportError());
    std::ifstream in(dir / "banner-inicio.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not here");
    // A get that timed out leaves no file behind.
    EXPECT_FALSE(fs::exists(dir / "other"));
    EXPECT_EQ(s.take()[0], "http get https://files.example/banner.png");
    s.get("https://files.example/late", dir / "late", done);
    s.relaunch();  // the game that asked is gone
    EXPECT_EQ(s.waitingGets(), 0u);
    // This test has no fixture, so it removes its folder itself.
    fs::remove_all(dir);
}

}  // namespace
