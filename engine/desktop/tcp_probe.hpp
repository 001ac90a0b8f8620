// The reachability test of a real device: a TCP connection to host:port, its name looked up,
// closed as soon as it opens. It runs on a thread of its own; whatever has not answered within
// the bound (2 s: lookup and connection together) is taken as out of reach. Answers are handed
// over by `deliver`, on the frame loop.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reachability.hpp"

namespace eng {

class TcpProbe : public Reachability {
public:
    explicit TcpProbe(std::chrono::milliseconds bound = std::chrono::milliseconds(2000)) : bound_(bound) {}
    void probe(const std::string& host, int port, std::function<void(bool)> done) override;
    // Answers the probes that have ended or run out of time. Cheap when none is waiting.
    void deliver();
    bool waiting() const { return !pending_.empty(); }

    // The connection itself, on the caller's thread: true when it opened before the deadline.
    static bool connectBefore(const std::string& host, int port, std::chrono::steady_clock::time_point deadline);

private:
    struct Slot;  // shared with the probe's thread, which may outlive a probe given up on
    struct Pending {
        std::chrono::steady_clock::time_point deadline;
        std::shared_ptr<Slot> slot;
        std::function<void(bool)> done;
    };
    std::chrono::milliseconds bound_;
    std::vector<Pending> pending_;
};

}  // namespace eng
