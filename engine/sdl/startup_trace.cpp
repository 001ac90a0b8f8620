#include "engine/sdl/startup_trace.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace eng {

void traceStartup(const char* what) {
    static const bool on = [] {
        const char* v = std::getenv("ZELMOR_TRACE_STARTUP");
        return v && *v && *v != '0';
    }();
    if (!on) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // fresh pages are a large part of a start-up where a page fault is dear
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    std::fprintf(stderr, "startup %s %lld faults %ld\n", what, (long long)ns.count(), u.ru_minflt);
}

}  // namespace eng
