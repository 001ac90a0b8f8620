// The platform's game network: one leaderboard and the achievements of the device's owner.
// Every answer comes back on the frame loop, never inside the call that asked for it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

enum class GameNetworkProvider { GameCenter, GooglePlay };

class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    // Starts the network. `done` says whether the answer carries the local player's data
    // (Game Center signs in here; Google Play only says that initialisation has ended).
    virtual void init(GameNetworkProvider provider, std::function<void(bool signedIn)> done) = 0;
    // A sign-in; `done` runs however it ended.
    virtual void signIn(bool userInitiated, std::function<void()> done) = 0;
    // The local player: `done(true)` when someone is signed in.
    virtual void loadLocalPlayer(std::function<void(bool signedIn)> done) = 0;
    // Requests whose answers nobody reads.
    virtual void submitScore(const std::string& leaderboard, int64_t value) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;  // 100 percent, with the network's banner
    virtual void showLeaderboards() = 0;
};

}  // namespace eng
