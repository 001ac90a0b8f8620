// How the process's heap treats the drawing's large buffers: decoded pictures, their scaled
// copies, texts' pictures and layers, a few hundred kilobytes to megabytes each, made and
// freed as screens come and go.
#pragma once

namespace eng {

// Large buffers are mapped on their own and given back to the system when freed. Left to
// itself, glibc raises its threshold for that after the first large buffer is freed, and later
// ones then live in the heap, whose freed pages are kept: a run to level 8 on the software path
// held some 50 MB that nothing used. Once, at start-up; elsewhere than glibc it does nothing.
void giveBackLargeBuffers();

}  // namespace eng
