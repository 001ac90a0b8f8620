#include "engine/sdl/mp3_channels.hpp"

#include <cstdint>
#include <cstdio>
#include <system_error>

namespace eng {

namespace {
constexpr size_t kLook = 4096;  // bytes past the tag where the first frame must start
}

int mp3Channels(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return 0;
    uint8_t b[kLook];
    size_t n = std::fread(b, 1, 10, f);
    long start = 0;
    if (n == 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3') {  // an ID3v2 tag: its size is 7 bits a byte
        start = 10 + (long(b[6] & 0x7f) << 21 | long(b[7] & 0x7f) << 14 | long(b[8] & 0x7f) << 7 | long(b[9] & 0x7f));
        if (b[5] & 0x10) start += 10;  // and a footer
    }
    n = std::fseek(f, start, SEEK_SET) == 0 ? std::fread(b, 1, kLook, f) : 0;
    std::fclose(f);
    for (size_t i = 0; i + 3 < n; ++i) {
        // a frame: 11 bits of sync, a version and layer that exist, a bitrate and a rate that are
        // not the forbidden ones; its channel mode is the top two bits of the fourth byte
        if (b[i] != 0xff || (b[i + 1] & 0xe0) != 0xe0) continue;
        if ((b[i + 1] & 0x18) == 0x08 || (b[i + 1] & 0x06) == 0) continue;
        if ((b[i + 2] & 0xf0) == 0xf0 || (b[i + 2] & 0x0c) == 0x0c) continue;
        return (b[i + 3] >> 6) == 3 ? 1 : 2;
    }
    return 0;
}

bool everyMp3Mono(const std::filesystem::path& dir) {
    std::error_code error;
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.path().extension() != ".mp3") continue;
        if (mp3Channels(entry.path()) != 1) return false;
        any = true;
    }
    return any && !error;
}

}  // namespace eng
