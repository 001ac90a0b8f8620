// Runs of one face and one script.
#include "engine/sdl/text_runs.hpp"

namespace eng::text {

void decodeUtf8(std::string_view s, std::vector<CodePoint>& out) {
    out.clear();
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is dropped byte by byte, never read past the
        // end.
        if (len == 0 || i + size_t(len) > s.size()) { ++i; continue; }
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (d & 0x3F);
        }
        // overlong forms, surrogates and values past Unicode are not text
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // Only one byte is skipped, so a good character right after a broken lead survives: C3 41
        // still yields "A". The overlong C0 80 decodes to 0, below the least value 0x80 for two
        // bytes, and is dropped.
        if (!ok || cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; continue; }
        // The offsets refer to the original text, so dropped bytes show up as a gap between one
        // end and the next begin.
        out.push_back({cp, i, i + size_t(len)});
        i += size_t(len);
    }
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Common: return "Zyyy";
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Arabic: return "Arab";
        case Script::Hebrew: return "Hebr";
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Hangul: return "Hang";
    }
    return "Latn";
}

bool isRightToLeft(Script s) { return s == Script::Arabic || s == Script::Hebrew; }

Script scriptOf(char32_t c) {
    // The tests run in order: letters and digits must be picked out before the next line calls the
    // rest below 0xC0 Common.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Script::Latin;
    if (c < 0xC0) return Script::Common;  // ASCII punctuation, spaces, Latin-1 signs
    // The multiplication and division signs sit among the accented letters and are taken out as
    // Common.
    if (c <= 0x24F || (c >= 0x1E00 && c <= 0x1EFF)) return c == 0xD7 || c == 0xF7 ? Script::Common : Script::Latin;
    if (c >= 0x300 && c <= 0x36F) return Script::Common;  // combining marks
    if ((c >= 0x370 && c <= 0x3FF) || (c >= 0x1F00 && c <= 0x1FFF)) return Script::Greek;
    if (c >= 0x400 && c <= 0x52F) return Script::Cyrillic;
    if (c >= 0x591 && c <= 0x5FF) return Script::Hebrew;
    if ((c >= 0x600 && c <= 0x6FF) || (c >= 0x750 && c <= 0x77F) || (c >= 0x8A0 && c <= 0x8FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE)) {
        // Arabic-Indic digits are written left to right like ours
        if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) return Script::Latin;
        if (c == 0x60C || c == 0x61B || c == 0x61F || c == 0x640) return Script::Common;  // comma, semicolon, question mark, tatweel
        return Script::Arabic;
    }
    if (c >= 0xE00 && c <= 0xE7F) return Script::Thai;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
        return Script::Hangul;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x31F0 && c <= 0x31FF))
        return Script::Han;
    return Script::Common;  // general punctuation, symbols, CJK punctuation, full-width forms
}

void splitRuns(const std::vector<CodePoint>& cps, const FaceFor& faceFor, std::vector<Run>& out) {
    out.clear();
    bool open = false;
    for (const CodePoint& p : cps) {
        const Script s = scriptOf(p.cp);
        // Fetched anew for each code point, because push_back below may move the runs.
        Run* cur = open ? &out.back() : nullptr;
        // a code point may join the current run when it is common or of the run's script
        const bool mayJoin = cur && (s == Script::Common || cur->script == Script::Common || cur->script == s);
        // Passing -1 tells the chain that there is no face to prefer; otherwise a sign stays in
        // the face of the word around it.
        const int face = faceFor(p.cp, s, mayJoin ? cur->face : -1);
        // Closing the run keeps the bytes of the omitted character out of it: the next code point
        // opens a new run even with the same face and script.
        if (face < 0) { open = false; continue; }  // no face has it: left out
        if (mayJoin && face == cur->face) {
            cur->end = p.end;
            // A run opened by signs takes the script of its first letter: "(" followed by Hebrew
            // in the same face becomes one Hebrew run, bracket included.
            if (cur->script == Script::Common && s != Script::Common) cur->script = s;
            continue;
        }
        out.push_back({p.begin, p.end, face, s, false, 0});
        open = true;
    }
    // Direction is settled only now, since a run's script may still change while it grows. The
    // level stays 0 here.
    for (Run& r : out) {
        r.rtl = isRightToLeft(r.script);
        if (r.script == Script::Common) r.script = Script::Latin;  // only signs: any script shapes them
    }
}

}  // namespace eng::text
