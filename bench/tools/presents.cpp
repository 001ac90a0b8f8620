// Tells when frames reach the screen: watches the X server for new top-level windows and prints
// "damage NS" (the steady clock, as the harness reads it) each time one of them is drawn into.
// Prints "ready" once it watches. Runs until it is killed.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>

#include <unistd.h>

namespace {
// A window may go before we make its damage record; that is no reason to stop watching.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

int main() {
    Display* d = nullptr;
    for (int i = 0; i < 50 && !(d = XOpenDisplay(nullptr)); ++i) usleep(50000);  // a server just started
    int damageEvent = 0, damageError = 0;
    if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError)) {
        std::fprintf(stderr, "zelmor_presents: no display with the damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (XEvent e;;) {
        XNextEvent(d, &e);
        const long long t = nowNs();
        if (e.type == CreateNotify) {
            XDamageCreate(d, e.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (e.type == damageEvent + XDamageNotify) {
            std::printf("damage %lld\n", t);
            std::fflush(stdout);
        }
    }
}
