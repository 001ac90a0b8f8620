// The social network, for one thing only: telling it that the app was installed.
#pragma once
#include <string>

namespace eng {

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    // Nobody waits for, or reads, the result.
    virtual void publishInstall(const std::string& appId) = 0;
};

}  // namespace eng
