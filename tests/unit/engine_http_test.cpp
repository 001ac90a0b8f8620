// The desktop's downloads against a server of our own on 127.0.0.1: a picture, a missing page,
// a body over the bound (announced or not), a peer that never answers, redirect chains, and
// schemes other than http. Each ends with its exact report, and no frame waits for the network.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdlib.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/desktop/curl_http.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// One answer a path gets: the raw head and body, or silence until the server stops.
struct Route {
    // The head goes out exactly as written, so a route may leave out Content-Length; with stall
    // set, neither head nor body is sent.
    std::string head, body;
    bool stall = false;
};

// Only the head is returned: the body is given here for its length and must be given again as the
// route's body.
std::string ok(const std::string& body, const std::string& type = "image/png") {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n";
}

std::string redirect(const std::string& to) {
    return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// An HTTP server on a port of its own, a thread a connection.
class Server {
public:
    // The socket is bound and listening and the port known before the accepter starts, so a client
    // may connect as soon as the constructor returns. The thread starts in the body, when every
    // member it uses, workers_ included, has been built.
    explicit Server(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which lets the system pick a free one; getsockname then reads back
        // which it was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 16);
        accepter_ = std::thread([this] {
            while (true) {
                const int c = ::accept(fd_, nullptr, nullptr);
                // Shutting the socket down makes accept fail, which ends this loop; a connection
                // that slips in once stop_ is set is closed unserved.
                if (c < 0 || stop_) {
                    if (c >= 0) ::close(c);
                    return;
                }
                workers_.emplace_back([this, c] { serve(c); });
            }
        });
    }
    ~Server() {
        // The flag goes first, so that stalled workers and the accepter see it. The accepter is
        // joined before the workers are walked, because until then it may still add to the vector.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        accepter_.join();
        for (auto& w : workers_) w.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    void serve(int c) {
        std::string request;
        char buf[1024];
        // A request may come in pieces, so reading goes on to the blank line that ends its
        // headers; a GET has no body after it.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, size_t(n));
        }
        // In "GET /picture HTTP/1.1" the spaces are at 3 and 12, so the path is the 8 characters
        // from 4. A peer that closes without sending anything leaves an empty path, which no route
        // has.
        const auto a = request.find(' '), b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos ? "" : request.substr(a + 1, b - a - 1);
        auto it = routes_.find(path);
        // A path without a route gets 500, so a mistyped one cannot pass for the 404 that /missing
        // gives on purpose.
        if (it == routes_.end()) {
            const std::string r = "HTTP/1.1 500 Unknown\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(c, r.data(), r.size(), MSG_NOSIGNAL);
        } else if (it->second.stall) {
            while (!stop_) std::this_thread::sleep_for(milliseconds(10));
        } else {
            const std::string r = it->second.head + it->second.body;
            // send may take only part of a large body, so the rest is offered again. A client that
            // hangs up at its size bound makes send fail, and MSG_NOSIGNAL turns what would be a
            // fatal SIGPIPE into that plain error.
            for (size_t sent = 0; sent < r.size();) {
                const ssize_t n = ::send(c, r.data() + sent, r.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
        }
        ::close(c);
    }

    // Nothing changes the routes after construction, so the workers look them up without a lock.
    std::map<std::string, Route> routes_;
    int fd_ = -1, port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accepter_;
    std::vector<std::thread> workers_;  // only the accepter adds to it, joined after it
};

// A GET driven as the frame loop drives it: deliver once a frame until the answer, timing each.
struct Fetched {
    std::optional<eng::HttpAnswer> answer;
    milliseconds took{0}, longestFrame{0};
};
// The callback must run inside deliver, never inside get, and the call to get is timed as a frame
// too. After 20 seconds the loop gives up and returns an empty answer, which the callers'
// ASSERT_TRUE reports.
Fetched fetch(eng::CurlHttp& http, const std::string& url, const fs::path& file) {
    Fetched f;
    const auto t0 = steady_clock::now();
    http.get(url, file, [&](const eng::HttpAnswer& a) { f.answer = a; });
    f.longestFrame = duration_cast<milliseconds>(steady_clock::now() - t0);
    EXPECT_FALSE(f.answer) << "answered inside the call";
    while (!f.answer && steady_clock::now() - t0 < seconds(20)) {
        std::this_thread::sleep_for(milliseconds(33));
        // The clock starts after the sleep, so longestFrame holds only the time spent in deliver,
        // not the wait between frames.
        const auto f0 = steady_clock::now();
        http.deliver();
        f.longestFrame = std::max(f.longestFrame, duration_cast<milliseconds>(steady_clock::now() - f0));
    }
    f.took = duration_cast<milliseconds>(steady_clock::now() - t0);
    return f;
}

// A file that is not there reads as an empty string, just like an empty one, so tests that care
// check exists as well.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct HttpTest : ::testing::Test {
    fs::path dir;
    // picture and big must stay declared above server: members are built in that order, and the
    // routes copy both.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(5000, 'p');
    const std::string big = std::string(2 * 1024 * 1024 + 1, 'x');  // a byte over the bound
    Server server{{
        {"/picture", {ok(picture), picture}},
        {"/missing", {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n", "not here\n"}},
        {"/bad-gateway", {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", ""}},
        {"/big", {ok(big, "text/plain"), big}},
        {"/big-unannounced", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", big}},
        {"/just-2mb", {ok(big.substr(1), "text/plain"), big.substr(1)}},
        {"/stall", {"", "", true}},
        {"/r0", {redirect("/r1"), ""}},
        {"/r1", {redirect("/r2"), ""}},
        {"/r2", {redirect("/r3"), ""}},
        {"/r3", {redirect("/picture"), ""}},
        {"/to-ftp", {redirect("ftp://127.0.0.1/x"), ""}},
    }};
    HttpTest() {
        // mkdtemp writes the unique name over the X's in place, so it needs a string that can be
        // changed; each test gets a folder of its own.
        std::string t = (fs::temp_directory_path() / "zelmor-http-XXXXXX").string();
        dir = mkdtemp(t.data());
    }
    ~HttpTest() override {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string url(const std::string& path) const { return server.url(path); }
};

}  // namespace

TEST_F(HttpTest, APictureComesWholeUnderItsNameWithItsStatus) {
    eng::CurlHttp http;
    const fs::path file = dir / "banner-inicio.png";
    const Fetched f = fetch(http, url("/picture"), file);
    ASSERT_TRUE(f.answer);
    EXPECT_EQ(f.answer->error, "");
    EXPECT_EQ(f.answer->status, 200);
    EXPECT_EQ(contents(file), picture);
    // The .part name beside the target must be gone by the time the answer is delivered.
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    EXPECT_LT(f.longestFrame, milliseconds(100));
}

// /r1 goes through /r2 and /r3 to /picture, three redirects; /r0 puts one more in front.
TEST_F(HttpTest, ThreeRedirectsAreFollowedAndAFourthIsATransportError) {
    eng::CurlHttp http;
    const Fetched three = fetch(http, url("/r1"), dir / "three.png");
    ASSERT_TRUE(three.answer);
    EXPECT_EQ(three.answer->status, 200);
    EXPECT_EQ(contents(dir / "three.png"), picture);

    const Fetched four = fetch(http, url("/r0"), dir / "four.png");
    ASSERT_TRUE(four.answer);
    EXPECT_EQ(four.answer->error, "Maximum (3) redirects followed");
    // The 302 that was not followed is not reported as a status: a transport error leaves 0.
    EXPECT_EQ(four.answer->status, 0);
    EXPECT_FALSE(fs::exists(dir / "four.png"));
    EXPECT_FALSE(fs::exists(dir / "four.png.part"));
}

TEST_F(HttpTest, MoreThanTwoMegabytesIsATransportErrorAndTheFormerFileStays) {
    eng::CurlHttp http;
    const fs::path file = dir / "banner-inicio.png";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // first download starts.
    std::ofstream(file) << "the former banner";
    // The first body gives its size away in Content-Length; the second has no such header, so only
    // counting the bytes as they come can stop it.
    for (const char* path : {"/big", "/big-unannounced"}) {
        const Fetched f = fetch(http, url(path), file);
        ASSERT_TRUE(f.answer) << path;
        EXPECT_EQ(f.answer->error, "the answer is larger than 2 MB") << path;
        EXPECT_EQ(f.answer->status, 0) << path;
        EXPECT_EQ(contents(file), "the former banner") << path;
        EXPECT_FALSE(fs::exists(file.string() + ".part")) << path;
        EXPECT_LT(f.longestFrame, milliseconds(100)) << path;
    }
    const Fetched exact = fetch(http, url("/just-2mb"), file);  // 2 MB to the byte is allowed
    ASSERT_TRUE(exact.answer);
    EXPECT_EQ(exact.answer->status, 200);
    // big without its first character is 2097152 bytes, and this time the download replaces the
    // former banner.
    EXPECT_EQ(fs::file_size(file), 2u * 1024 * 1024);
}

TEST_F(HttpTest, StatusesAreReportedAsTheServerGaveThemWithTheirBodies) {
    eng::CurlHttp http;
    const Fetched missing = fetch(http, url("/missing"), dir / "a");
    ASSERT_TRUE(missing.answer);
    // A 404 is still a complete answer, so error stays empty and the page's body is written to the
    // file.
    EXPECT_EQ(missing.answer->error, "");
    EXPECT_EQ(missing.answer->status, 404);
    EXPECT_EQ(contents(dir / "a"), "not here\n");
    const Fetched bad = fetch(http, url("/bad-gateway"), dir / "b");
    ASSERT_TRUE(bad.answer);
    EXPECT_EQ(bad.answer->status, 502);
}

TEST_F(HttpTest, APeerThatNeverAnswersRunsOutOfTheWholeTimeWithoutHoldingAFrame) {
    // The server does accept the connection, so the 500 ms for connecting do not end this one; the
    // 1200 ms for the whole transfer do.
    eng::CurlHttp http(eng::HttpLimits{.connect = milliseconds(500), .total = milliseconds(1200)});
    const Fetched f = fetch(http, url("/stall"), dir / "stall");
    ASSERT_TRUE(f.answer);
    // rfind with position 0 asks whether the text starts so; the rest of the message varies with
    // the time measured.
    EXPECT_EQ(f.answer->error.rfind("Operation timed out after ", 0), 0u) << f.answer->error;
    EXPECT_EQ(f.answer->status, 0);
    EXPECT_GE(f.took, milliseconds(1200));
    EXPECT_LT(f.took, milliseconds(3000));
    EXPECT_LT(f.longestFrame, milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "stall"));
    EXPECT_FALSE(fs::exists(dir / "stall.part"));
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetchedAndAClosedPortIsATransportError) {
    eng::CurlHttp http;
    const struct {
        std::string url, error;
    } cases[] = {
        {"ftp://127.0.0.1/x", "Protocol \"ftp\" not supported or disabled in libcurl"},
        {"file:///etc/hostname", "Protocol \"file\" not supported or disabled in libcurl"},
        {url("/to-ftp"), "Protocol \"ftp\" not supported or disabled in libcurl"},  // nor redirected to
        {"not an address", "URL using bad/illegal format or missing URL"},
    };
    // One CurlHttp serves all the cases, so each also shows that the failure before it left the
    // object usable.
    for (auto& c : cases) {
        const Fetched f = fetch(http, c.url, dir / "x");
        ASSERT_TRUE(f.answer) << c.url;
        EXPECT_EQ(f.answer->error, c.error) << c.url;
        EXPECT_FALSE(fs::exists(dir / "x")) << c.url;
    }
    // a port nobody listens on: refused
    int port = 0;
    {
        // A server that lives only for this block yields a port that was free a moment ago and has
        // no listener once the destructor has run.
        Server gone({});
        port = gone.port();
    }
    const Fetched refused = fetch(http, "http://127.0.0.1:" + std::to_string(port) + "/", dir / "x");
    ASSERT_TRUE(refused.answer);
    EXPECT_TRUE(refused.answer->transportError());
    EXPECT_EQ(refused.answer->error.rfind("Failed to connect to 127.0.0.1 port ", 0), 0u) << refused.answer->error;
}

TEST_F(HttpTest, AFileThatCannotBeWrittenIsATransportError) {
    eng::CurlHttp http;
    // The server would answer 404 here, so an error about the file can only come from the folder
    // that does not exist.
    const Fetched f = fetch(http, url("/missing"), dir / "no such folder" / "x");
    ASSERT_TRUE(f.answer);
    EXPECT_EQ(f.answer->error.rfind("the file could not be written: ", 0), 0u) << f.answer->error;
    // The failed download must not stay behind as a pending one.
    EXPECT_FALSE(http.waiting());
}

// Run in a process of its own (nothing else has downloaded there): the game starts without
// libcurl and the fifty libraries it brings, and loads it for the first download.
TEST(HttpLoading, LibcurlIsLoadedAtTheFirstDownloadNotWithTheProgram) {
    // In this style the child runs the test program afresh instead of going on from a fork, so
    // libcurl loaded by an earlier test is not there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    auto loaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    // The exit code tells the failures apart: 1 if libcurl was there before the first download, 2
    // if it was still missing after get, 0 if both are right. The malformed address is enough to
    // cause the loading without any server.
    EXPECT_EXIT(
        {
            eng::CurlHttp http;
            const bool atStart = loaded();
            http.get("not an address", fs::temp_directory_path() / "zelmor-http-loading", [](const eng::HttpAnswer&) {});
            std::exit((atStart ? 1 : 0) + (loaded() ? 0 : 2));
        },
        testing::ExitedWithCode(0), "");
}
