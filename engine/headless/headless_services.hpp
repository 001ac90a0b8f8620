// The services of the simulator and the tests: every call is written down as one line
// ("gamenet score ID VALUE", "store buy ID", "http get URL"...), and answers come only when
// the caller says so, on the next frame. What the caller set (products, modes) lasts across launches;
// `relaunch` forgets what belonged to the game that ended.
#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"

namespace eng {

class HeadlessServices : public ServicesInOne {
public:
    // The calls made since the last take, oldest first.
    std::vector<std::string> take();
    const std::vector<std::string>& calls() const { return calls_; }
    // A new launch: listeners, waiting requests, unanswered answers and open transactions go.
    void relaunch();

    // The game network. Hold: requests wait. Ok or Fail answers the waiting ones and every later one.
    enum class Answer { Hold, Ok, Fail };
    void setGamenet(Answer a);

    // Reachability: what every probe finds.
    bool reachable = true;

    // The store.
    bool canLoad = true, canBuy = true;
    void addProduct(const Product& p);  // one with the same identifier is replaced
    bool answerProducts(bool error);    // the oldest waiting product request; false when none
    bool answerPurchase(TransactionState state);  // the oldest waiting purchase; false when none
    void send(TransactionState state, const std::string& productId);  // unasked
    size_t listeners() const { return listeners_.size(); }
    size_t openTransactions() const { return open_.size(); }

    // Downloads: each GET waits for `answerGet`, which writes the body into the GET's file
    // (whole, as a real answer would: not on a transport error) and answers; false when none
    // waits or the file cannot be written (the GET then ends with a transport error).
    bool answerGet(const HttpAnswer& answer, const std::string& body = "");
    size_t waitingGets() const { return getWaiting_.size(); }

    // Links and store pages are opened at once, unless told that the next one fails.
    bool failNextOpen = false;

    // Pictures: drawn by `drawer` when there is one (the simulator's offscreen renderer), else
    // named after the capture with no file behind the name. The next capture or save can fail.
    void drawWith(Pictures* drawer) { drawer_ = drawer; }
    bool failNextPicture = false;

    // Sharing: shown at once, unless the device has no mail client or the next call fails.
    bool mailClient = true;
    bool failNextShare = false;
    const std::optional<Mail>& lastMail() const { return lastMail_; }

    // GameNetwork
    void init(GameNetworkProvider provider, std::function<void(bool)> done) override;
    void signIn(bool userInitiated, std::function<void()> done) override;
    void loadLocalPlayer(std::function<void(bool)> done) override;
    void submitScore(const std::string& leaderboard, int64_t value) override;
    void unlockAchievement(const std::string& id) override;
    void showLeaderboards() override { calls_.push_back("gamenet show"); }
    // SocialNetwork
    void publishInstall(const std::string& appId) override { calls_.push_back("social install " + appId); }
    // Adverts
    void setup(const AdvertSettings&) override { calls_.push_back("ads setup"); }
    void showBanner(float x, float y) override;
    void hideBanner() override { calls_.push_back("ads hide"); }
    void requestInterstitial(const std::string& placement) override { calls_.push_back("ads interstitial " + placement); }
    // Store
    void init(TransactionListener listener) override;
    void consume(const std::vector<std::string>& productIds) override;
    bool canLoadProducts() const override { return canLoad; }
    void loadProducts(const std::vector<std::string>& productIds, std::function<void(const ProductAnswer&)> done) override;
    bool canMakePurchases() const override { return canBuy; }
    void purchase(const std::string& productId) override;
    void finishTransaction(const Transaction& t) override;
    // Reachability
    void probe(const std::string& host, int port, std::function<void(bool)> done) override;
    // Http
    void get(const std::string& url, const std::filesystem::path& file,
             std::function<void(const HttpAnswer&)> done) override;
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
    void gamenetRequest(std::function<void(bool)> answer);
    void report(const Transaction& t);

    std::vector<std::string> calls_;
    Answer gamenet_ = Answer::Hold;
    std::deque<std::function<void(bool)>> gamenetWaiting_;
    std::vector<Product> products_;
    struct ProductRequest {
        std::vector<std::string> ids;
        std::function<void(const ProductAnswer&)> done;
    };
    std::deque<ProductRequest> productWaiting_;
    std::deque<std::string> purchaseWaiting_;
    std::vector<TransactionListener> listeners_;
    std::vector<Transaction> open_;
    int nextTransaction_ = 1;
    struct GetRequest {
        std::filesystem::path file;
        std::function<void(const HttpAnswer&)> done;
    };
    std::deque<GetRequest> getWaiting_;
    Pictures* drawer_ = nullptr;
    std::optional<Mail> lastMail_;
};

}  // namespace eng
