// Programs by posix_spawnp, their ends by waitpid without waiting.
#include "engine/desktop/programs.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <utility>

extern char** environ;

namespace eng {

void Programs::run(const std::vector<std::string>& argv, std::function<void(const ProgramEnd&)> done) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (argv.empty() || posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        if (done) ended_.push_back([done = std::move(done)] { done(ProgramEnd{ProgramEnd::NotStarted}); });
        return;
    }
    running_.push_back({pid, std::chrono::steady_clock::now() + wait_, std::move(done)});
}

void Programs::deliver() {
    if (running_.empty() && ended_.empty()) return;
    auto now = std::move(ended_);
    ended_.clear();
    for (auto& e : now) e();
    const auto time = std::chrono::steady_clock::now();
    for (size_t i = 0; i < running_.size();) {
        int status = 0;
        const pid_t r = waitpid(running_[i].pid, &status, WNOHANG);
        if (!running_[i].done) {  // heard already, still running: reaped when it ends
            if (r != 0) running_.erase(running_.begin() + long(i));
            else ++i;
            continue;
        }
        ProgramEnd end;
        if (r == running_[i].pid) {
            end.how = ProgramEnd::Exited;
            // a program killed by a signal did not do its work
            end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // posix_spawnp of a missing program may start a child that exits with 127
            if (end.status == 127) end.how = ProgramEnd::NotStarted;
        } else if (r < 0) {
            end.how = ProgramEnd::NotStarted;  // not our child any more: nothing to tell
        } else if (time >= running_[i].deadline) {
            end.how = ProgramEnd::StillRunning;
            auto done = std::move(running_[i].done);
            running_[i].done = nullptr;
            ++i;
            done(end);
            continue;
        } else {
            ++i;
            continue;
        }
        auto done = std::move(running_[i].done);
        running_.erase(running_.begin() + long(i));
        done(end);
    }
}

}  // namespace eng
