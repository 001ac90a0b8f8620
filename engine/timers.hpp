// Timers on the engine's clock: once, counted or endless; cancel, pause (returns ms left),
// resume. Due timers fire in due order at the start of a frame, a repeating one at most once
// a frame. Handles are never reused, so a stale handle is simply "gone".
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace eng {

class Node;

using TimerHandle = uint32_t;  // 0 is "no timer"

class Timers {
public:
    explicit Timers(const int64_t& clock) : clock_(clock) { timers_.reserve(64); due_.reserve(64); }

    // Calls fn after ms. count 1 = once, n = n times, 0 = forever. When owner is given, the
    // timer stops silently once the owner is removed from the scene.
    TimerHandle start(int ms, int count, std::function<void()> fn, const Node* owner = nullptr);
    TimerHandle after(int ms, std::function<void()> fn, const Node* owner = nullptr) { return start(ms, 1, std::move(fn), owner); }
    TimerHandle every(int ms, std::function<void()> fn, const Node* owner = nullptr) { return start(ms, 0, std::move(fn), owner); }

    bool exists(TimerHandle h) const;
    bool cancel(TimerHandle h);           // false when there was no such timer
    std::optional<int> pause(TimerHandle h);  // ms left until it would have fired
    bool resume(TimerHandle h);
    bool paused(TimerHandle h) const;
    int iterationsDone(TimerHandle h) const;  // how many times it has fired

    // Drops the timers owned by a node that is being released.
    void forgetOwner(const Node* owner);

    // Fires what is due at the current clock. Called by the engine once a frame.
    void fire();
    size_t count() const { return timers_.size(); }

private:
    struct Timer {
        TimerHandle id;
        int64_t due;       // clock time of the next firing
        int period;
        int left;          // firings left; 0 = forever
        int done = 0;
        bool paused = false;
        int64_t leftWhenPaused = 0;
        const Node* owner;
        std::function<void()> fn;
    };
    Timer* find(TimerHandle h);
    const Timer* find(TimerHandle h) const;

    const int64_t& clock_;
    TimerHandle next_ = 1;
    std::vector<Timer> timers_;
    std::vector<std::pair<int64_t, TimerHandle>> due_;  // scratch, kept to avoid allocating
};

}  // namespace eng
