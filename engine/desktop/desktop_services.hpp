// The services on a desktop computer, which has none of a phone's: honest stand-ins that never
// report a success that did not happen.
// - Game network: the computer's user is the local player; scores and unlocks are kept in a
//   file of their own in the data folder, and the leaderboard view says it is the local one.
// - Social network: publishes nothing and claims nothing.
// - Adverts: a plain strip labelled as an advert's place; no full-screen advert is shown.
// - Store: a sandbox of the products it is given; every purchase asks the player first
//   (buy or cancel, then complete or fail) and reports exactly that.
// - Reachability: a real TCP probe.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

class DesktopServices : public Services, GameNetwork, SocialNetwork, Adverts, Store {
public:
    // `products`: what the sandbox store sells (titles and prices as the store would give them).
    DesktopServices(Platform& platform, std::vector<Product> products);
    ~DesktopServices() override;

    // Where the advert strip is drawn: on top of this node's children.
    void drawAdvertsOn(Node& stage) { stage_ = &stage; }

    GameNetwork& gamenet() override { return *this; }
    SocialNetwork& social() override { return *this; }
    Adverts& adverts() override { return *this; }
    Store& store() override { return *this; }
    Reachability& reach() override { return probe_; }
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

private:
    LocalLeaderboard& board();
    void report(TransactionState state, const std::string& productId);

    Platform& platform_;
    std::vector<Product> products_;
    std::unique_ptr<LocalLeaderboard> board_;  // made when first used: the data folder is made then
    Answers answers_;
    TcpProbe probe_;
    Node* stage_ = nullptr;
    Node* strip_ = nullptr;
    std::vector<TransactionListener> listeners_;
    int nextTransaction_ = 1;
};

}  // namespace eng
