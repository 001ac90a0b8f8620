// Memory for textures that is written already. The first write to a fresh page costs the
// writing thread a fault, some microseconds each on the virtual machines this game is measured
// on (30 MB of pictures at their drawn sizes took the first frame 20 ms), and SDL clears every
// texture it makes on the thread that makes it: the drawing thread. So SDL's large blocks come
// from a pool: blocks of the sizes the first frame's textures will ask for are written ahead on
// a worker, and a block a texture gives back waits a moment for the next texture of its class
// (a picture growing into place is made anew each frame, a little larger).
#pragma once
#include <cstddef>

namespace eng::readyPages {

// Puts the pool in front of SDL's allocator: the C library's, except for large blocks. Call it
// before SDL allocates anything.
void install();
// On any thread: a block for `bytes` of pixels, written, for a request of about that size.
void prepare(size_t bytes);
// Frees the blocks that waited half a second for a request (once a frame is plenty).
void trim();
// Frees every block waiting for a request.
void release();
size_t waiting();  // blocks waiting

}  // namespace eng::readyPages
