// The sanitizer build's leak report at exit names the library a leak comes from, so that the
// leaks inside system libraries (a suppression file lists them) are told from ours. Libraries
// that SDL unloads before exit (Mesa's driver goes when the window closes) would be reported
// from an "unknown module" that no suppression can name: they are kept loaded instead.
#pragma once

namespace eng {

// In the sanitizer build, every shared library loaded so far stays loaded until exit.
// Elsewhere it does nothing.
void keepLibrariesForLeakReports();

}  // namespace eng
