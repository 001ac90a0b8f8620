// The outside services' engine side: the reachability probe against listeners of our own on
// 127.0.0.1, the answer queue, the desktop's local leaderboard and its sandbox store.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/desktop/desktop_services.hpp"
#include "engine/desktop/tcp_probe.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/headless_services.hpp"

namespace {

using namespace std::chrono;
using Clock = steady_clock;

// A TCP socket on 127.0.0.1 with a port of its own. `backlog` 0 and one connection waiting
// fill its queue: the next connection's handshake is never answered.
struct Listener {
    int fd = -1, port = 0;
    explicit Listener(bool listening, int backlog = 16) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        if (listening) ::listen(fd, backlog);
    }
    ~Listener() { ::close(fd); }
};

// Probes as the frame loop does: deliver once a frame until the answer comes, timing each frame.
struct Sondeo {
    std::optional<bool> answer;
    milliseconds took{0}, longestCall{0};
};
Sondeo sondear(eng::TcpProbe& probe, int port, const char* host = "127.0.0.1") {
    Sondeo s;
    const auto t0 = Clock::now();
    probe.probe(host, port, [&](bool ok) { s.answer = ok; });
    s.longestCall = duration_cast<milliseconds>(Clock::now() - t0);
    while (!s.answer && Clock::now() - t0 < seconds(5)) {
        std::this_thread::sleep_for(milliseconds(33));
        const auto f0 = Clock::now();
        probe.deliver();
        s.longestCall = std::max(s.longestCall, duration_cast<milliseconds>(Clock::now() - f0));
    }
    s.took = duration_cast<milliseconds>(Clock::now() - t0);
    return s;
}

TEST(TcpProbe, ReachesAListenerByAddressOrNameAndNotAClosedPort) {
    eng::TcpProbe probe;
    Listener open(true);
    Sondeo s = sondear(probe, open.port);
    ASSERT_TRUE(s.answer.has_value());
    EXPECT_TRUE(*s.answer);
    EXPECT_LT(s.took, milliseconds(1000));

    Listener closed(false);  // bound, never listening: the connection is refused at once
    s = sondear(probe, closed.port);
    ASSERT_TRUE(s.answer.has_value());
    EXPECT_FALSE(*s.answer);
    EXPECT_LT(s.took, milliseconds(1000));

    s = sondear(probe, open.port, "localhost");  // a name, looked up in the hosts file
    ASSERT_TRUE(s.answer.has_value());
    EXPECT_TRUE(*s.answer);
}

TEST(TcpProbe, APeerThatNeverAnswersIsOutOfReachAtTheBoundAndNoFrameWaits) {
    Listener silent(true, 0);
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(silent.port));
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);

    eng::TcpProbe probe;
    const Sondeo s = sondear(probe, silent.port);
    ::close(filler);
    ASSERT_TRUE(s.answer.has_value());
    EXPECT_FALSE(*s.answer);
    EXPECT_GE(s.took, milliseconds(1900));
    EXPECT_LT(s.took, milliseconds(3000));
    EXPECT_LT(s.longestCall, milliseconds(50));  // neither the probe nor a frame's delivery waited
    EXPECT_FALSE(probe.waiting());
}

TEST(Answers, AnAnswerPostedWhileTheyRunWaitsForTheNextFrame) {
    eng::Answers answers;
    int runs = 0;
    answers.post([&] {
        ++runs;
        answers.post([&] { ++runs; });
    });
    answers.deliver();
    EXPECT_EQ(runs, 1);
    answers.deliver();
    EXPECT_EQ(runs, 2);
}

struct Carpeta {
    std::filesystem::path dir;
    Carpeta() {
        std::string t = (std::filesystem::temp_directory_path() / "zelmor-servicios-XXXXXX").string();
        dir = ::mkdtemp(t.data());
    }
    ~Carpeta() { std::filesystem::remove_all(dir); }
};

TEST(LocalLeaderboard, KeepsTheBestScoreAndEachUnlockOnceAcrossLaunches) {
    Carpeta c;
    const auto file = c.dir / eng::kLocalLeaderboardFile;
    {
        eng::LocalLeaderboard b(file);
        b.submit("best", 5000);
        b.submit("best", 3000);  // lower: kept out
        b.unlock("first");
        b.unlock("first");
    }
    eng::LocalLeaderboard again(file);
    EXPECT_EQ(again.scores().at("best"), 5000);
    EXPECT_EQ(again.unlocked(), std::vector<std::string>{"first"});
    again.submit("best", 7000);
    EXPECT_EQ(eng::LocalLeaderboard(file).scores().at("best"), 7000);
    EXPECT_NE(eng::localLeaderboardText(again.scores()).find("local leaderboard"), std::string::npos);

    std::ofstream(file) << "score\nscore best many\nrubbish\n";  // a damaged file reads as what it holds whole
    EXPECT_TRUE(eng::LocalLeaderboard(file).scores().empty());
}

// The sandbox store sells what it was given, asks the player first, and reports exactly the
// answers: cancel, or buy and then complete or fail.
TEST(DesktopServices, TheSandboxPurchaseReportsWhatThePlayerChose) {
    Carpeta c;
    eng::HeadlessPlatform platform(c.dir);
    eng::DesktopServices services(platform, {{"pack", "50 Credits", "0.99 (sandbox)"}});
    std::vector<eng::Transaction> heard;
    services.store().init([&](const eng::Transaction& t) { heard.push_back(t); });

    std::optional<eng::ProductAnswer> products;
    services.store().loadProducts({"pack", "unknown"}, [&](const eng::ProductAnswer& a) { products = a; });
    services.deliver();
    ASSERT_TRUE(products);
    ASSERT_EQ(products->products.size(), 1u);
    EXPECT_EQ(products->products[0].title, "50 Credits");

    const struct {
        std::vector<int> buttons;  // pressed in the alerts, one after the other
        eng::TransactionState state;
    } casos[] = {{{2, 2}, eng::TransactionState::Purchased}, {{1}, eng::TransactionState::Cancelled},
                 {{2, 1}, eng::TransactionState::Failed}};
    for (auto& caso : casos) {
        heard.clear();
        services.store().purchase("pack");
        for (int button : caso.buttons) {
            services.deliver();
            EXPECT_TRUE(heard.empty()) << "nothing happens before the player answers";
            ASSERT_NE(platform.openAlert(), nullptr);
            EXPECT_EQ(platform.openAlert()->title, "Sandbox store");
            EXPECT_EQ(platform.openAlert()->buttons.size(), 2u);
            ASSERT_TRUE(platform.answer(button));
        }
        services.deliver();
        EXPECT_EQ(platform.openAlert(), nullptr);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].state, caso.state);
        EXPECT_EQ(heard[0].productIdentifier, "pack");
    }
    heard.clear();
    services.store().purchase("unknown");  // nothing to sell: failed, without asking
    services.deliver();
    EXPECT_EQ(platform.openAlert(), nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].state, eng::TransactionState::Failed);
}

// The desktop's game network: the user is the local player; the scores go to the local file.
TEST(DesktopServices, TheLocalPlayerSignsInAndTheLeaderboardSaysItIsLocal) {
    Carpeta c;
    eng::HeadlessPlatform platform(c.dir);
    eng::DesktopServices services(platform, {});
    std::optional<bool> signedIn;
    services.gamenet().init(eng::GameNetworkProvider::GooglePlay, [&](bool s) { signedIn = s; });
    EXPECT_FALSE(signedIn) << "answers come on the frame loop";
    services.deliver();
    EXPECT_EQ(signedIn, true);
    services.gamenet().submitScore("board", 1234);
    services.gamenet().showLeaderboards();
    ASSERT_NE(platform.openAlert(), nullptr);
    EXPECT_EQ(platform.openAlert()->title, "Local leaderboard");
    EXPECT_NE(platform.openAlert()->message.find("1234"), std::string::npos);
    EXPECT_EQ(eng::LocalLeaderboard(c.dir / eng::kLocalLeaderboardFile).scores().at("board"), 1234);
}

}  // namespace
