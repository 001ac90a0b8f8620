// Reachability in the browser: a page opens no sockets, so the answer is the browser's own
// idea of being online (navigator.onLine), given on the next frame.
#include "engine/desktop/tcp_probe.hpp"

#include <emscripten.h>

namespace eng {

struct TcpProbe::Slot {};

void TcpProbe::probe(const std::string&, int, std::function<void(bool)> done) {
    pending_.push_back({std::chrono::steady_clock::now(), nullptr, std::move(done)});
}

void TcpProbe::deliver() {
    if (pending_.empty()) return;
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
    auto answered = std::move(pending_);
    pending_.clear();
    for (Pending& p : answered)
        if (p.done) p.done(online);
}

bool TcpProbe::connectBefore(const std::string&, int, std::chrono::steady_clock::time_point) {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace eng
