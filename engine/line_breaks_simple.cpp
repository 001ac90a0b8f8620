#include "engine/line_breaks_simple.hpp"

namespace eng::text {

namespace {

// The code point at byte i and its length; a broken sequence reads as one byte of its own.
char32_t decode(std::string_view s, size_t i, size_t& len) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + len > s.size()) len = 1;
    if (len == 1) return c;
    char32_t cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const unsigned char t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            len = 1;
            return c;
        }
        cp = (cp << 6) | (t & 0x3F);
    }
    return cp;
}

// Ideographs, kana and the full-width forms: a line may end between any two of them.
bool ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// What may not start a line: closing stops, brackets and quotes, small kana.
bool closing(char32_t c) {
    static constexpr char32_t kClosing[] = {
        U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}', U'%', U'\u00BB', U'\u2019', U'\u201D', U'\u2026',
        U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015',
        U'\u3017', U'\u301F', U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083',
        U'\u3085', U'\u3087', U'\u308E', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3',
        U'\u30E3', U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\uFF01',
        U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D', U'\uFF5D',
    };
    for (char32_t k : kClosing)
        if (c == k) return true;
    return false;
}

// What may not end a line: opening brackets and quotes.
bool opening(char32_t c) {
    static constexpr char32_t kOpening[] = {
        U'(', U'[', U'{', U'\u00AB', U'\u2018', U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
        U'\u3010', U'\u3014', U'\u3016', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B',
    };
    for (char32_t k : kOpening)
        if (c == k) return true;
    return false;
}

bool letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x2000); }

}  // namespace

void simpleLineBreaks(std::string_view p, const std::string& language, std::vector<size_t>& out) {
    out.clear();
    if (p.empty()) return;
    const bool korean = language.rfind("ko", 0) == 0;
    size_t n = 0;
    char32_t twoBefore = 0, before = decode(p, 0, n);
    bool leading = before == U' ';  // the spaces a paragraph starts with are not a break
    for (size_t i = n; i < p.size(); i += n) {
        const char32_t c = decode(p, i, n);
        const bool space = before == U' ' && c != U' ' && !leading;
        leading = leading && c == U' ';
        const bool hyphen = before == U'-' && letter(twoBefore) && letter(c);
        const bool ideographs = !korean && (ideographic(before) || ideographic(c)) && before != U' ' && c != U' ';
        if ((space || hyphen || ideographs) && !closing(c) && !opening(before)) out.push_back(i);
        twoBefore = before;
        before = c;
    }
}

}  // namespace eng::text
