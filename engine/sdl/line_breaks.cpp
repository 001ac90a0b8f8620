// Line-break opportunities from libunibreak.
#include "engine/sdl/line_breaks.hpp"

#include <linebreak.h>

#include <mutex>

namespace eng::text {

void lineBreaks(std::string_view paragraph, const std::string& language, std::vector<size_t>& out) {
    static std::once_flag ready;
    std::call_once(ready, [] { init_linebreak(); });
    out.clear();
    if (paragraph.empty()) return;
    thread_local std::vector<char> brks;
    brks.resize(paragraph.size());
    // libunibreak knows languages by their first letters ("ja", "zh", "ko")
    const std::string lang = language.substr(0, language.find('-'));
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(paragraph.data()), paragraph.size(),
                        lang.empty() ? nullptr : lang.c_str(), brks.data());
    // brks[i] says whether a line may end after byte i. Korean is written with spaces between
    // words and keeps each word whole, though the rules would let it break between syllables.
    const bool palabrasEnteras = lang == "ko";
    for (size_t i = 0; i + 1 < paragraph.size(); ++i) {
        if (brks[i] != LINEBREAK_ALLOWBREAK && brks[i] != LINEBREAK_MUSTBREAK) continue;
        if (palabrasEnteras && paragraph[i] != ' ' && paragraph[i + 1] != ' ') {
            const unsigned char antes = static_cast<unsigned char>(paragraph[i]);
            const unsigned char despues = static_cast<unsigned char>(paragraph[i + 1]);
            if (antes >= 0x80 && despues >= 0x80) continue;  // inside a word of letters (Hangul)
        }
        out.push_back(i + 1);
    }
}

}  // namespace eng::text
