// Timers on the engine clock. Firing takes a snapshot of what is due, so callbacks may start,
// cancel or pause timers freely; a timer started during the pass waits for the next frame.
#include "engine/timers.hpp"

#include <algorithm>

#include "engine/node.hpp"

namespace eng {

TimerHandle Timers::start(int ms, int count, std::function<void()> fn, const Node* owner) {
    const TimerHandle id = next_++;
    const int period = std::max(ms, 0);
    timers_.push_back(Timer{id, clock_ + period, period, std::max(count, 0), 0, false, 0, owner, std::move(fn)});
    return id;
}

Timers::Timer* Timers::find(TimerHandle h) {
    if (h == 0) return nullptr;
    for (auto& t : timers_)
        if (t.id == h) return &t;
    return nullptr;
}

const Timers::Timer* Timers::find(TimerHandle h) const {
    return const_cast<Timers*>(this)->find(h);
}

bool Timers::exists(TimerHandle h) const { return find(h) != nullptr; }

bool Timers::cancel(TimerHandle h) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [h](const Timer& t) { return t.id == h; });
    if (h == 0 || it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

std::optional<int> Timers::pause(TimerHandle h) {
    Timer* t = find(h);
    if (!t) return std::nullopt;
    if (!t->paused) {
        t->paused = true;
        t->leftWhenPaused = std::max<int64_t>(t->due - clock_, 0);
    }
    return int(t->leftWhenPaused);
}

bool Timers::resume(TimerHandle h) {
    Timer* t = find(h);
    if (!t || !t->paused) return false;
    t->paused = false;
    t->due = clock_ + t->leftWhenPaused;
    return true;
}

bool Timers::paused(TimerHandle h) const {
    const Timer* t = find(h);
    return t && t->paused;
}

int Timers::iterationsDone(TimerHandle h) const {
    const Timer* t = find(h);
    return t ? t->done : 0;
}

void Timers::forgetOwner(const Node* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) {
            t.owner = nullptr;
            t.left = -1;  // removed at the next fire(); never called again
            t.paused = true;
        }
}

void Timers::fire() {
    due_.clear();
    for (auto& t : timers_) {
        if (t.left < 0) continue;  // its owner was released
        if (t.owner && t.owner->removed()) t.left = -1;  // marked for removal below
        else if (!t.paused && t.due <= clock_) due_.push_back({t.due, t.id});
    }
    std::erase_if(timers_, [](const Timer& t) { return t.left < 0; });
    std::sort(due_.begin(), due_.end());
    for (auto [when, id] : due_) {
        Timer* t = find(id);
        if (!t || t->paused || t->left < 0 || t->due > clock_) continue;  // cancelled, paused or released meanwhile
        t->done++;
        const bool last = t->left == 1;
        if (t->left > 1) t->left--;
        t->due += std::max(t->period, 1);
        // The callback may start timers and so move the vector: call it from a local, then
        // hand it back if the timer still runs.
        std::function<void()> fn = std::move(t->fn);
        if (last) cancel(id);
        if (fn) fn();
        if (!last)
            if (Timer* again = find(id); again && !again->fn) again->fn = std::move(fn);
    }
}

}  // namespace eng
