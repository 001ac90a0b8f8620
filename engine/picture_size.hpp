// What a picture file from outside claims to be, read without drawing it: a PNG or a JPEG
// whose structure holds together, and its size in pixels. Anything else is no picture.
#pragma once
#include <filesystem>
#include <optional>

namespace eng {

struct PictureSize {
    int width = 0, height = 0;
};

// The size of a PNG (signature, header first, every chunk's checksum, image data, end) or of a
// JPEG (start, a frame header, a scan, end), when it is at most `limit` pixels a side and the
// file at most `maxBytes`; none for anything else, a damaged file or one that cannot be read.
std::optional<PictureSize> pictureSize(const std::filesystem::path& file, int limit = 4096,
                                       size_t maxBytes = 2 * 1024 * 1024);

}  // namespace eng
