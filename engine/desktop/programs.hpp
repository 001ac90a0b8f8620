// Other programs of the desktop (the URL opener, the mail composer's launcher), started with a
// list of arguments and never through a shell: an address is one argument, whatever it holds.
// Their ends are heard on the frame loop, so a program that takes its time never holds a frame.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace eng {

// How a program ended: its exit status, or that it could not be started (not installed), or
// that it is still running after the wait (a browser that stays in the foreground: it shows
// what it was given).
struct ProgramEnd {
    enum How { Exited, NotStarted, StillRunning } how = NotStarted;
    int status = 0;  // the exit status when Exited
};

class Programs {
public:
    explicit Programs(std::chrono::milliseconds wait = std::chrono::milliseconds(5000)) : wait_(wait) {}
    // Starts `argv` (argv[0] looked up in PATH); `done` hears how it ended, from `deliver`.
    void run(const std::vector<std::string>& argv, std::function<void(const ProgramEnd&)> done);
    // Hears the programs that ended or ran out of the wait. Cheap when none is running.
    void deliver();
    bool running() const { return !running_.empty(); }  // heard or not

private:
    struct Running {
        pid_t pid;
        std::chrono::steady_clock::time_point deadline;
        std::function<void(const ProgramEnd&)> done;
    };
    std::chrono::milliseconds wait_;
    std::vector<Running> running_;
    std::vector<std::function<void()>> ended_;  // not started: heard at the next deliver
};

}  // namespace eng
