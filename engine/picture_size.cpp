// Reading a PNG's chunks or a JPEG's markers far enough to trust the size they give.
#include "engine/picture_size.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace eng {

namespace {

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int be16(const unsigned char* p) { return p[0] << 8 | p[1]; }

// The table holds the effect of eight one-bit steps for each byte value, so the loop takes a byte
// at a time. It is built once, on the first call.
uint32_t crc32(const unsigned char* p, size_t n) {
    static const std::array<uint32_t, 256> tabla = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) c = tabla[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Walks the chunks after the 8-byte signature: length, type, body, checksum, so 12 bytes besides
// the body. A size is given only if IHDR comes first, an IDAT follows, every checksum up to IEND
// matches and IEND is reached.
std::optional<PictureSize> png(const std::string& b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    size_t at = 8;
    PictureSize s;
    bool header = false, data = false;
    while (at + 12 <= b.size()) {
        const uint32_t length = be32(d + at);
        // The loop condition keeps this subtraction from going below zero; adding the length to
        // `at` instead could wrap where size_t has 32 bits.
        if (length > b.size() - at - 12) return std::nullopt;
        const std::string type = b.substr(at + 4, 4);
        // The checksum covers the type and the body but not the length field, hence the 4 extra
        // bytes.
        if (crc32(d + at + 4, length + 4) != be32(d + at + 8 + length)) return std::nullopt;
        const unsigned char* body = d + at + 8;
        if (!header) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            // Clamped so that a huge value cannot turn negative as an int.
            s = {int(std::min<uint32_t>(be32(body), INT32_MAX)), int(std::min<uint32_t>(be32(body + 4), INT32_MAX))};
            header = true;
        } else if (type == "IDAT") {
            data = true;
        } else if (type == "IEND") {
            return data ? std::optional(s) : std::nullopt;
        }
        at += 12 + length;
    }
    return std::nullopt;  // no end: cut short
}

// Steps from marker to marker after the two opening bytes, remembering the size from the frame
// header until the scan starts.
std::optional<PictureSize> jpeg(const std::string& b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    size_t at = 2;
    std::optional<PictureSize> s;
    while (at + 4 <= b.size()) {
        if (d[at] != 0xFF) return std::nullopt;
        const unsigned char marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers carry no length field, so the step below could not pass them.
        if (marker == 0xD8 || marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) return std::nullopt;
        const int length = be16(d + at + 2);
        // The length counts its own two bytes, so less than 2 is malformed.
        if (length < 2 || at + 2 + size_t(length) > b.size()) return std::nullopt;
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return std::nullopt;
            // Height is stored before width, after one byte of sample precision.
            s = PictureSize{be16(d + at + 7), be16(d + at + 5)};
        }
        if (marker == 0xDA) {  // the scan: its data runs to the end marker
            if (!s) return std::nullopt;
            // The scan is not decoded; a file whose last two bytes are not the end marker counts
            // as cut short.
            return b.size() >= 2 && d[b.size() - 2] == 0xFF && d[b.size() - 1] == 0xD9 ? s : std::nullopt;
        }
        at += 2 + size_t(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSize(const std::filesystem::path& file, int limit, size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    // Checked before reading, so an oversized file is not loaded into memory.
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return std::nullopt;
    std::optional<PictureSize> s;
    // The content's first bytes choose the reader, not the file's extension.
    if (b.size() > 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) s = png(b);
    else if (b.size() > 4 && b.compare(0, 2, "\xFF\xD8") == 0) s = jpeg(b);
    if (!s || s->width < 1 || s->height < 1 || s->width > limit || s->height > limit) return std::nullopt;
    return s;
}

}  // namespace eng
