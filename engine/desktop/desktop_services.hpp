// The services on a desktop computer, which has none of a phone's: honest stand-ins that never
// report a success that did not happen.
// - Game network: the computer's user is the local player; scores and unlocks are kept in a
//   file of their own in the data folder, and the leaderboard view says it is the local one.
// - Social network: publishes nothing and claims nothing.
// - Adverts: a plain strip labelled as an advert's place; no full-screen advert is shown.
// - Store: a sandbox of the products it is given; every purchase asks the player first
//   (buy or cancel, then complete or fail) and reports exactly that.
// - Reachability: a real TCP probe.
// - Downloads: real, by libcurl (curl_http.hpp).
// - Links and store pages: the desktop's URL opener (`xdg-open`) with the web address; a store's
//   page is its web page.
// - Pictures: drawn by the engine's renderer when one is given (drawPicturesWith), else none.
// - Sharing: the desktop's mail composer through `xdg-email` ("not available" without one); a
//   social network's web share page in the browser, with the picture shown in the file manager
//   for the player to add. Nothing ever says that a post was made.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/desktop/curl_http.hpp"
#include "engine/desktop/programs.hpp"
#include "engine/desktop/tcp_probe.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"

namespace eng {

class Node;

// Scores (the best of each leaderboard) and unlocked achievements, one line each:
// "score BOARD VALUE", "unlock ID". A file that cannot be read counts as empty.
class LocalLeaderboard {
public:
    explicit LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}
    void submit(const std::string& board, int64_t value);  // kept when above the best so far
    void unlock(const std::string& id);
    std::map<std::string, int64_t> scores() const;
    std::vector<std::string> unlocked() const;
    const std::filesystem::path& file() const { return file_; }

private:
    struct Contents {
        std::map<std::string, int64_t> scores;
        std::vector<std::string> unlocked;
    };
    Contents read() const;
    void write(const Contents& c) const;  // whole and atomic
    std::filesystem::path file_;
};

inline constexpr const char* kLocalLeaderboardFile = "gamenet.txt";

// The text the leaderboard view shows.
std::string localLeaderboardText(const std::map<std::string, int64_t>& scores);

// The programs links and mails are handed to (a test gives its own).
struct DesktopPrograms {
    std::string opener = "xdg-open", mailer = "xdg-email";
};

class DesktopServices : public Services, GameNetwork, SocialNetwork, Adverts, Store, Links, Pictures, Share {
public:
    // `products`: what the sandbox store sells (titles and prices as the store would give them).
    DesktopServices(Platform& platform, std::vector<Product> products, DesktopPrograms programs = {},
                    HttpLimits limits = {});
    ~DesktopServices() override;

    // Where the advert strip is drawn: on top of this node's children.
    void drawAdvertsOn(Node& stage) { stage_ = &stage; }
    // What draws captures and saved pictures (the window's renderer, engine/sdl/snapshots.hpp).
    void drawPicturesWith(Pictures& drawer) { drawer_ = &drawer; }

    GameNetwork& gamenet() override { return *this; }
    SocialNetwork& social() override { return *this; }
    Adverts& adverts() override { return *this; }
    Store& store() override { return *this; }
    Reachability& reach() override { return probe_; }
    Http& http() override { return http_; }
    Links& links() override { return *this; }
    Pictures& pictures() override { return *this; }
    Share& share() override { return *this; }
    void deliver() override;

    // GameNetwork
    void init(GameNetworkProvider provider, std::function<void(bool)> done) override;
    void signIn(bool userInitiated, std::function<void()> done) override;
    void loadLocalPlayer(std::function<void(bool)> done) override;
    void submitScore(const std::string& leaderboard, int64_t value) override;
    void unlockAchievement(const std::string& id) override;
    void showLeaderboards() override;
    // SocialNetwork
    void publishInstall(const std::string&) override {}
    // Adverts
    void setup(const AdvertSettings&) override {}
    void showBanner(float x, float y) override;
    void hideBanner() override;
    void requestInterstitial(const std::string&) override {}
    // Store
    void init(TransactionListener listener) override { listeners_.push_back(std::move(listener)); }
    void consume(const std::vector<std::string>&) override {}
    bool canLoadProducts() const override { return true; }
    void loadProducts(const std::vector<std::string>& productIds, std::function<void(const ProductAnswer&)> done) override;
    bool canMakePurchases() const override { return true; }
    void purchase(const std::string& productId) override;
    void finishTransaction(const Transaction&) override {}
    // Links
    void open(const std::string& url, std::function<void(bool)> done) override;
    void storePage(const std::string& appId, std::function<void(bool)> done) override;
    // Pictures
    std::string capture(const Node& root, Area area, float scale, const std::string& name) override;
    bool saveJpeg(const Node& group, const std::filesystem::path& file) override;
    // Share
    void mail(const Mail& mail, std::function<void(Shared)> done) override;
    void web(const std::string& network, const std::string& page, const std::string& message,
             const std::string& link, const std::filesystem::path& picture,
             std::function<void(Shared)> done) override;

private:
    void browse(const std::optional<std::string>& address, std::function<void(bool)> done);
    LocalLeaderboard& board();
    void report(TransactionState state, const std::string& productId);

    Platform& platform_;
    std::vector<Product> products_;
    std::unique_ptr<LocalLeaderboard> board_;  // made when first used: the data folder is made then
    Answers answers_;
    TcpProbe probe_;
    CurlHttp http_;
    DesktopPrograms programNames_;
    Programs programs_;
    Pictures* drawer_ = nullptr;
    Node* stage_ = nullptr;
    Node* strip_ = nullptr;
    std::vector<TransactionListener> listeners_;
    int nextTransaction_ = 1;
};

}  // namespace eng
