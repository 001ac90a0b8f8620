// The probe's thread: name lookup, a non-blocking connect for each address in turn, waiting
// no longer than the deadline, and the socket closed at once.
#include "engine/desktop/tcp_probe.hpp"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace eng {

using Clock = std::chrono::steady_clock;

// The probe's thread writes `reachable` before `ended`, and `deliver` reads them the other way
// round, so a true `ended` means the result is final.
struct TcpProbe::Slot {
    std::atomic<bool> ended{false};
    std::atomic<bool> reachable{false};
};

namespace {
// Rounds down to whole milliseconds and stops at 0, because a negative timeout would make `poll`
// wait forever.
int msLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

bool connectOne(const addrinfo& a, Clock::time_point deadline) {
    const int fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) return false;
    bool ok = false;
    if (::connect(fd, a.ai_addr, a.ai_addrlen) == 0) ok = true;
    else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int r;
        // A signal restarts the wait with only the time still left, not the full timeout again.
        do r = ::poll(&p, 1, msLeft(deadline));
        while (r < 0 && errno == EINTR && msLeft(deadline) > 0);
        // A refused connection also wakes `poll`, so SO_ERROR decides whether it really opened.
        if (r == 1) {
            int err = 0;
            socklen_t len = sizeof err;
            ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
    }
    ::close(fd);
    return ok;
}
}  // namespace

bool TcpProbe::connectBefore(const std::string& host, int port, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    // The addresses share one deadline: a silent first one can use it all up, and a lookup that
    // overran it leaves none to be tried.
    for (addrinfo* a = found; a && !ok && msLeft(deadline) > 0; a = a->ai_next) ok = connectOne(*a, deadline);
    ::freeaddrinfo(found);
    return ok;
}

void TcpProbe::probe(const std::string& host, int port, std::function<void(bool)> done) {
    auto slot = std::make_shared<Slot>();
    const auto deadline = Clock::now() + bound_;
    // `done` stays here and the thread gets only copies and the slot, so the callback runs in
    // `deliver` and never on the thread.
    pending_.push_back({deadline, slot, std::move(done)});
    // The lookup cannot be interrupted: the thread is left to end on its own when it overruns.
    std::thread([slot, host, port, deadline] {
        slot->reachable = connectBefore(host, port, deadline);
        slot->ended = true;
    }).detach();
}

void TcpProbe::deliver() {
    if (pending_.empty()) return;
    const auto now = Clock::now();
    for (size_t i = 0; i < pending_.size();) {
        Pending& p = pending_[i];
        const bool ended = p.slot->ended;
        if (!ended && now < p.deadline) {
            ++i;
            continue;
        }
        const bool ok = ended && p.slot->reachable;
        // Moved out and erased before the call, since a new probe may reallocate `pending_` and
        // leave `p` dangling. `i` stays put: the next entry has slid into its place.
        auto done = std::move(p.done);
        pending_.erase(pending_.begin() + long(i));
        done(ok);  // may start another probe
    }
}

}  // namespace eng
