// The platform's outside services in one bundle: game network, social network, adverts, store,
// reachability, downloads, links, pictures of the screen and sharing. Their answers wait in a queue that the engine empties at the start of each
// frame, so the game's handlers run one at a time on the frame loop, whichever thread answered.
#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/adverts.hpp"
#include "engine/gamenet.hpp"
#include "engine/http.hpp"
#include "engine/links.hpp"
#include "engine/reachability.hpp"
#include "engine/share.hpp"
#include "engine/social.hpp"
#include "engine/store.hpp"

namespace eng {

// Answers posted from any thread, run by `deliver` on the frame loop. An answer posted while
// they run waits for the next frame.
class Answers {
public:
    void post(std::function<void()> answer);
    void deliver();
    bool empty() const;
    void clear();  // answers nobody is left to hear

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> waiting_, running_;
};

class Services {
public:
    virtual ~Services() = default;
    virtual GameNetwork& gamenet() = 0;
    virtual SocialNetwork& social() = 0;
    virtual Adverts& adverts() = 0;
    virtual Store& store() = 0;
    virtual Reachability& reach() = 0;
    virtual Http& http() = 0;
    virtual Links& links() = 0;
    virtual Pictures& pictures() = 0;
    virtual Share& share() = 0;
    // Runs the answers that have arrived. Called by the engine at the start of every frame.
    virtual void deliver() = 0;
};

// One object that is all the services at once, answering through one queue: the shape of
// the fakes.
class ServicesInOne : public Services, public GameNetwork, public SocialNetwork, public Adverts, public Store,
                      public Reachability, public Http, public Links, public Pictures, public Share {
public:
    GameNetwork& gamenet() override { return *this; }
    SocialNetwork& social() override { return *this; }
    Adverts& adverts() override { return *this; }
    Store& store() override { return *this; }
    Reachability& reach() override { return *this; }
    Http& http() override { return *this; }
    Links& links() override { return *this; }
    Pictures& pictures() override { return *this; }
    Share& share() override { return *this; }
    void deliver() override { answers_.deliver(); }

    using GameNetwork::init;  // both the game network and the store start with `init`
    using Store::init;

protected:
    Answers answers_;
};

// A device without any of them: nobody signs in, the store can do nothing, the network is
// out of reach, nothing is shown, opened, captured or shared. Every answer still comes, on the
// next frame.
class NoServices : public ServicesInOne {
public:
    void init(GameNetworkProvider, std::function<void(bool)> done) override;
    void signIn(bool, std::function<void()> done) override;
    void loadLocalPlayer(std::function<void(bool)> done) override;
    void submitScore(const std::string&, int64_t) override {}
    void unlockAchievement(const std::string&) override {}
    void showLeaderboards() override {}
    void publishInstall(const std::string&) override {}
    void setup(const AdvertSettings&) override {}
    void showBanner(float, float) override {}
    void hideBanner() override {}
    void requestInterstitial(const std::string&) override {}
    void init(TransactionListener) override {}
    void consume(const std::vector<std::string>&) override {}
    bool canLoadProducts() const override { return false; }
    void loadProducts(const std::vector<std::string>&, std::function<void(const ProductAnswer&)> done) override;
    bool canMakePurchases() const override { return false; }
    void purchase(const std::string&) override {}
    void finishTransaction(const Transaction&) override {}
    void probe(const std::string&, int, std::function<void(bool)> done) override;
    void get(const std::string&, const std::filesystem::path&, std::function<void(const HttpAnswer&)> done) override;
    void open(const std::string&, std::function<void(bool)> done) override;
    void storePage(const std::string&, std::function<void(bool)> done) override;
    std::string capture(const Node&, Area, float, const std::string&) override { return ""; }
    bool saveJpeg(const Node&, const std::filesystem::path&) override { return false; }
    void mail(const Mail&, std::function<void(Shared)> done) override;
    void web(const std::string&, const std::string&, const std::string&, const std::string&,
             const std::filesystem::path&, std::function<void(Shared)> done) override;
};

}  // namespace eng
