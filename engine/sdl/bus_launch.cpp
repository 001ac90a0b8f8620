/*
 * Holds a placeholder bus address in the process environment for the lifetime of one object, which
 * must therefore span SDL's start. The constructor first looks for a bus or a dbus-launch and
 * changes nothing if it finds either. The destructor removes the address only if the constructor
 * managed to set it.
 */
#include "engine/sdl/bus_launch.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

bool there(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool onPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty() && there(fs::path(dir) / program)) return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

// What D-Bus looks at before it launches a bus of its own.
bool busToFind() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime && there(fs::path(runtime) / "bus");
}

}  // namespace

NoBusLaunch::NoBusLaunch() {
#ifndef __EMSCRIPTEN__
    if (busToFind() || onPath("dbus-launch")) return;
    held_ = setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1) == 0;  // an address of no transport
#endif
}

NoBusLaunch::~NoBusLaunch() {
    // Removing is enough: the constructor sets the variable only after busToFind found it unset or
    // empty.
    if (held_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace eng
