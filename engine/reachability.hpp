// Whether the network is reachable: a TCP connection to a host (its name looked up) that is
// closed at once. Never blocks a frame; the answer comes back on the frame loop.
#pragma once
#include <functional>
#include <string>

namespace eng {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual void probe(const std::string& host, int port, std::function<void(bool reachable)> done) = 0;
};

}  // namespace eng
