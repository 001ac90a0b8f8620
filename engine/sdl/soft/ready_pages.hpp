// Memory for the first frame's textures, written once on a worker before the frame needs it.
// The first write to a fresh page costs the writing thread a fault, some microseconds each on
// the virtual machines this game is measured on (30 MB of pictures at their drawn sizes took
// the first frame 20 ms), and SDL clears every texture it makes on the thread that makes it: the
// drawing thread. Blocks of the sizes the first frame's textures will ask for are made ready
// on a worker; SDL's allocator hands them out when a request of that size comes.
#pragma once
#include <cstddef>

namespace eng::readyPages {

// Puts the allocator in front of SDL's: the same as the C library's except that a request
// of a size made ready takes that block. Call it before SDL allocates anything.
void install();
// On any thread: a block for `bytes` of pixels, written, for a request of about that size.
void prepare(size_t bytes);
// Frees the blocks no request took.
void release();
size_t waiting();  // blocks not taken yet

}  // namespace eng::readyPages
