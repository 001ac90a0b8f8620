// A timeline of the start-up for whoever tunes it: with ZELMOR_TRACE_STARTUP=1 each mark prints
// "startup WHAT NS" (the steady clock) on the standard error; otherwise a mark costs a test.
#pragma once

namespace eng {

void traceStartup(const char* what);

}  // namespace eng
