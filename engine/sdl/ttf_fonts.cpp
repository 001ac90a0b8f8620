// Font chain, line layout and drawing of texts with SDL_ttf.
#include "engine/sdl/ttf_fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/files.hpp"
#include "engine/sdl/bidi.hpp"
#include "engine/sdl/font_lookup.hpp"
#include "engine/sdl/line_breaks.hpp"

namespace eng {

using text::Script;

namespace {

// Bold throughout: thin strokes of a calligraphic face break up at small sizes over the
// scenery, and the faces behind it match its weight.
constexpr int kMainFace = 0;
constexpr size_t kLargestReadWhole = 8 << 20;

// The Noto CJK family that draws ideographs in the forms of each language.
const char* cjkFamily(std::string_view code) {
    if (code.substr(0, 2) == "ko") return "Noto Sans CJK KR";
    if (code == "zh-Hant" || code == "zh-HANT" || code == "zh-TW") return "Noto Sans CJK TC";
    if (code == "zh-HK") return "Noto Sans CJK HK";
    if (code.substr(0, 2) == "zh") return "Noto Sans CJK SC";
    return "Noto Sans CJK JP";
}

}  // namespace

int TtfFonts::Layout::height() const {
    const int count = std::max<int>(1, int(lines.size()));
    return (count - 1) * lineSkip + ascent + descent;
}

TtfFonts::TtfFonts(float pixelScale) : scale_(pixelScale > 0 ? pixelScale : 1) {
    if (TTF_Init() != 0) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
    int hbMajor = 0, hbMinor = 0, hbPatch = 0;
    TTF_GetHarfBuzzVersion(&hbMajor, &hbMinor, &hbPatch);  // all 0 when SDL_ttf was built without it
    shaping_ = hbMajor > 0 || hbMinor > 0;
    if (!shaping_) std::fprintf(stderr, "fonts: SDL_ttf has no HarfBuzz; Arabic and Thai will not be shaped\n");
    // Each face is the first family of its list installed, bold before regular.
    faces_ = {
        {{"Berenika"}, "Berenika (the game's own face)", "fonts-klaudia-berenika"},
        // Greek and Cyrillic in a serif that sits well beside the calligraphy; the main face's
        // handful of Greek letters is skipped so that a word is never set in two designs.
        {{"Noto Serif", "Noto Sans"}, "Noto Serif", "fonts-noto-core"},
        {{"Noto Naskh Arabic", "Noto Sans Arabic"}, "Noto Naskh Arabic", "fonts-noto-core"},
        {{"Noto Sans Hebrew"}, "Noto Sans Hebrew", "fonts-noto-core"},
        {{"Noto Sans Thai", "Noto Serif Thai"}, "Noto Sans Thai", "fonts-noto-core"},
        {{cjkFamily("ja")}, "Noto Sans CJK", "fonts-noto-cjk"},
        // whatever the faces above lack: accented Latin beyond Europe's, signs, symbols
        {{"Noto Sans"}, "Noto Sans", "fonts-noto-core"},
        {{"Noto Sans Symbols"}, "Noto Sans Symbols", "fonts-noto-core"},
        {{"Noto Sans Symbols2"}, "Noto Sans Symbols 2", "fonts-noto-core"},
        {{"DejaVu Sans"}, "DejaVu Sans", "fonts-dejavu-core"},
    };
    faces_[kMainFace].skipsGreekAndCyrillic = true;
    cjkFace_ = 5;
    findFaces();
    if (const std::string missing = missingFaces(); !missing.empty())
        std::fprintf(stderr, "fonts: not installed: %s%s\n", missing.c_str(),
                     hasAnyFace() ? "; their texts are drawn in the faces there are" : "");
}

TtfFonts::~TtfFonts() {
    for (Instance& i : instances_) TTF_CloseFont(i.font);
    TTF_Quit();
}

void TtfFonts::findFaces() {
    for (Face& f : faces_) findFace(f);
}

void TtfFonts::findFace(Face& f) {
    f.path.clear();
    f.index = 0;
    for (bool bold : {true, false})
        for (const std::string& family : f.families)
            if (std::optional<FontFile> found = findFont(family.c_str(), bold)) {
                f.path = found->path;
                f.index = found->index;
                return;
            }
}

bool TtfFonts::hasMainFace() const { return !faces_[kMainFace].path.empty(); }

bool TtfFonts::hasAnyFace() const {
    return std::any_of(faces_.begin(), faces_.end(), [](const Face& f) { return !f.path.empty(); });
}

std::string TtfFonts::missingFaces() const {
    std::string out;
    for (const Face& f : faces_) {
        if (!f.path.empty()) continue;
        if (!out.empty()) out += ", ";
        out += f.name + " from " + f.package;
    }
    return out;
}

std::string TtfFonts::missingPackages() const {
    std::vector<std::string> packages;
    for (const Face& f : faces_)
        if (f.path.empty() && std::find(packages.begin(), packages.end(), f.package) == packages.end())
            packages.push_back(f.package);
    std::string out;
    for (const std::string& p : packages) out += (out.empty() ? "" : " ") + p;
    return out;
}

void TtfFonts::setLanguage(std::string_view code) {
    language_.assign(code);
    Face& cjk = faces_[size_t(cjkFace_)];
    const char* family = cjkFamily(code);
    if (cjk.families.front() == family) return;
    cjk.families = {family};
    const std::filesystem::path before = cjk.path;
    findFace(cjk);
    if (cjk.path != before) {  // another file: its bytes are read again when next used
        cjk.bytes.clear();
        cjk.read = false;
    }
    for (auto it = instances_.begin(); it != instances_.end();) {
        if (it->face == cjkFace_) {
            TTF_CloseFont(it->font);
            it = instances_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* TtfFonts::font(int face, int px, Script script, bool rtl) {
    Instance* inst = nullptr;
    for (Instance& i : instances_)
        if (i.face == face && i.px == px) { inst = &i; break; }
    if (!inst) {
        Face& f = faces_[size_t(face)];
        if (f.path.empty()) return nullptr;
        // A face read from its file loads each glyph with a seek and a read, and the main face is
        // opened at a dozen sizes and measured thousands of times: a small file is read whole once
        // and every size opens from memory. A large one (the CJK collection, tens of megabytes) is
        // still read from disk as glyphs are needed.
        if (!f.read) f.bytes = readSmallFile(f.path, kLargestReadWhole).value_or(std::string());
        f.read = true;
        TTF_Font* tf = f.bytes.empty()
                           ? TTF_OpenFontIndex(f.path.c_str(), px, f.index)
                           : TTF_OpenFontIndexRW(SDL_RWFromConstMem(f.bytes.data(), int(f.bytes.size())), 1, px, f.index);
        if (!tf) return nullptr;
        TTF_SetFontHinting(tf, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(tf, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(tf, "Latn");
        instances_.push_back({face, px, tf, Script::Latin, false});
        inst = &instances_.back();
    }
    if (inst->script != script || inst->rtl != rtl) {
        TTF_SetFontScriptName(inst->font, text::scriptTag(script));
        TTF_SetFontDirection(inst->font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        inst->script = script;
        inst->rtl = rtl;
    }
    return inst->font;
}

bool TtfFonts::provides(int face, char32_t cp) {
    TTF_Font* f = font(face, 16);  // any size answers: the character map does not change with it
    return f && TTF_GlyphIsProvided32(f, Uint32(cp)) != 0;
}

int TtfFonts::faceFor(char32_t cp, Script script, int preferred) {
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return -1;  // control characters
    const bool invisible = cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x206F) ||
                           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
    if (preferred >= 0 && provides(preferred, cp)) return preferred;
    if (invisible) return -1;  // joiners and marks of direction only matter inside a run
    const bool greekOrCyrillic = script == Script::Greek || script == Script::Cyrillic;
    for (int f = 0; f < int(faces_.size()); ++f) {
        if (greekOrCyrillic && faces_[size_t(f)].skipsGreekAndCyrillic) continue;
        if (provides(f, cp)) return f;
    }
    return -1;
}

int TtfFonts::pixels(float size, float scale) const {
    return std::max(1, int(std::lround(size * kSizeFactor * scale)));
}

int TtfFonts::setLine(const std::string& s, size_t begin, size_t end, Layout& layout) {
    text::decodeUtf8(std::string_view(s).substr(begin, end - begin), cps_);
    for (text::CodePoint& c : cps_) {
        c.begin += begin;
        c.end += begin;
    }
    text::splitRuns(cps_, [this](char32_t cp, Script sc, int pref) { return faceFor(cp, sc, pref); }, runs_);
    text::bidiLevels(cps_, direction_, levels_);
    text::splitByLevel(cps_, levels_, runs_);
    widths_.assign(runs_.size(), 0);
    for (size_t i = 0; i < runs_.size(); ++i) {
        const text::Run& r = runs_[i];
        TTF_Font* f = font(r.face, px_, r.script, r.rtl);
        piece_.assign(s, r.begin, r.end - r.begin);
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, piece_.c_str(), &w, &h) == 0) widths_[i] = w;
        if (f) {
            layout.ascent = std::max(layout.ascent, TTF_FontAscent(f));
            layout.descent = std::max(layout.descent, -TTF_FontDescent(f));
            layout.lineSkip = std::max(layout.lineSkip, TTF_FontLineSkip(f));
        }
    }
    text::visualOrder(runs_, order_);
    Line line;
    line.firstRun = layout.runs.size();
    for (size_t i : order_) {
        layout.runs.push_back({runs_[i], line.width, widths_[i]});
        line.width += widths_[i];
    }
    line.runCount = layout.runs.size() - line.firstRun;
    layout.lines.push_back(line);
    return line.width;
}

int TtfFonts::lineWidth(const std::string& s, size_t begin, size_t end) {
    scratch_.runs.clear();
    scratch_.lines.clear();
    return setLine(s, begin, end, scratch_);
}

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t'; }
}  // namespace

// Greedy wrapping: a line takes words (and single ideographs) while they fit; a word wider than
// the box is cut between characters. Spaces at a line's ends do not count. Every line of a
// paragraph keeps the paragraph's direction, even one with no letter that would tell it.
void TtfFonts::wrapParagraph(const std::string& s, size_t begin, size_t end, int wrapPx, Layout& layout) {
    std::vector<size_t> breaks;
    text::lineBreaks(std::string_view(s).substr(begin, end - begin), language_, breaks);
    for (size_t& b : breaks) b += begin;
    breaks.push_back(end);
    std::vector<text::CodePoint> cps;
    text::decodeUtf8(std::string_view(s).substr(begin, end - begin), cps);
    direction_ = text::bidiLevels(cps, text::Direction::Auto, levels_) ? text::Direction::RightToLeft
                                                                      : text::Direction::LeftToRight;

    auto trimEnd = [&](size_t a, size_t b) {
        while (b > a && isSpace(s[b - 1])) --b;
        return b;
    };
    size_t lineStart = begin;
    size_t accepted = begin;  // end of what the line takes so far
    size_t k = 0;
    while (k < breaks.size()) {
        const size_t b = breaks[k];
        const size_t e = trimEnd(lineStart, b);
        if (lineWidth(s, lineStart, e) <= wrapPx) {
            accepted = b;
            ++k;
            continue;
        }
        if (accepted > lineStart) {  // the line is full: set it and start the next at this word
            setLine(s, lineStart, trimEnd(lineStart, accepted), layout);
            lineStart = accepted;
            continue;
        }
        // one word wider than the box: cut it at the last character that fits (at least one)
        std::vector<text::CodePoint> word;
        text::decodeUtf8(std::string_view(s).substr(lineStart, e - lineStart), word);
        size_t cut = lineStart + (word.empty() ? e - lineStart : word[0].end);
        for (size_t i = 1; i < word.size(); ++i) {
            if (lineWidth(s, lineStart, lineStart + word[i].end) > wrapPx) break;
            cut = lineStart + word[i].end;
        }
        setLine(s, lineStart, cut, layout);
        lineStart = accepted = cut;
        if (cut >= e) ++k;
    }
    if (trimEnd(lineStart, end) > lineStart || layout.lines.empty()) setLine(s, lineStart, trimEnd(lineStart, end), layout);
    direction_ = text::Direction::Auto;
}

// The text without what cannot be drawn: broken UTF-8, control characters and characters no
// face has. Left in, they would split runs or reach SDL_ttf, which draws them as boxes.
const std::string& TtfFonts::drawable(const std::string& s) {
    text::decodeUtf8(s, cps_);
    bool clean = true;
    size_t expect = 0;
    for (const text::CodePoint& c : cps_) {
        if (c.begin != expect || (c.cp != '\n' && faceFor(c.cp, text::scriptOf(c.cp), -1) < 0)) clean = false;
        expect = c.end;
    }
    if (clean && expect == s.size()) return s;
    clean_.clear();
    for (const text::CodePoint& c : cps_)
        if (c.cp == '\n' || faceFor(c.cp, text::scriptOf(c.cp), -1) >= 0) clean_.append(s, c.begin, c.end - c.begin);
    return clean_;
}

void TtfFonts::lay(const std::string& s, int px, int wrapPx, Layout& layout) {
    px_ = px;
    layout = {};
    size_t start = 0;
    while (true) {
        const size_t nl = s.find('\n', start);
        const size_t end = nl == std::string::npos ? s.size() : nl;
        if (wrapPx > 0) wrapParagraph(s, start, end, wrapPx, layout);
        else setLine(s, start, end, layout);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (const Line& l : layout.lines) layout.width = std::max(layout.width, l.width);
    if (layout.ascent == 0 && layout.descent == 0) {  // nothing drawn: one line of the main face
        for (int f = 0; f < int(faces_.size()); ++f)
            if (TTF_Font* tf = font(f, px)) {
                layout.ascent = TTF_FontAscent(tf);
                layout.descent = -TTF_FontDescent(tf);
                layout.lineSkip = TTF_FontLineSkip(tf);
                break;
            }
    }
}

Vec2 TtfFonts::measure(const std::string& original, float size, float wrapWidth) {
    const std::string& s = drawable(original);
    Layout layout;
    const int wrapPx = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * scale_))) : 0;
    lay(s, pixels(size, scale_), wrapPx, layout);
    // a boxed text is as wide as its box, so that alignment inside it means something
    const float w = wrapWidth > 0 ? float(wrapPx) / scale_ : float(layout.width) / scale_;
    return {w, float(layout.height()) / scale_};
}

SDL_Surface* TtfFonts::rasterize(const std::string& original, float size, float wrapWidth, Align align, float scale) {
    const std::string& s = drawable(original);
    if (scale <= 0 || s.find_first_not_of(" \t\n") == std::string::npos) return nullptr;
    Layout layout;
    const int wrapPx = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * scale))) : 0;
    lay(s, pixels(size, scale), wrapPx, layout);
    const int w = wrapPx > 0 ? wrapPx : layout.width;
    const int h = layout.height();
    if (w <= 0 || h <= 0 || layout.runs.empty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // transparent white, so that blending the runs in keeps their edges white
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const Line& line = layout.lines[li];
        const int slack = w - line.width;
        const int x0 = align == Align::Left ? 0 : align == Align::Right ? slack : slack / 2;
        const int top = int(li) * layout.lineSkip;
        for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
            const PlacedRun& pr = layout.runs[r];
            TTF_Font* f = font(pr.run.face, px_, pr.run.script, pr.run.rtl);
            if (!f) continue;
            piece_.assign(s, pr.run.begin, pr.run.end - pr.run.begin);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, piece_.c_str(), white);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
            SDL_Rect at{x0 + pr.x, top + layout.ascent - TTF_FontAscent(f), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, out, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    return out;
}

std::optional<char32_t> TtfFonts::missingGlyph(const std::string& s) {
    text::decodeUtf8(s, cps_);
    for (const text::CodePoint& c : cps_)
        if (c.cp != '\n' && faceFor(c.cp, text::scriptOf(c.cp), -1) < 0) {
            // joiners and marks of direction are meant to draw nothing
            const bool invisible = c.cp == 0xAD || (c.cp >= 0x200B && c.cp <= 0x200F) ||
                                   (c.cp >= 0x2060 && c.cp <= 0x206F) || (c.cp >= 0xFE00 && c.cp <= 0xFE0F) ||
                                   c.cp == 0xFEFF;
            if (!invisible) return c.cp;
        }
    return std::nullopt;
}

std::vector<std::string> TtfFonts::facesFor(std::string_view s) {
    std::vector<text::CodePoint> cps;
    text::decodeUtf8(s, cps);
    text::splitRuns(cps, [this](char32_t cp, Script sc, int pref) { return faceFor(cp, sc, pref); }, runs_);
    std::vector<std::string> out;
    size_t r = 0;
    for (const text::CodePoint& c : cps) {
        while (r < runs_.size() && runs_[r].end <= c.begin) ++r;
        const bool inRun = r < runs_.size() && runs_[r].begin <= c.begin;
        out.push_back(inRun ? faces_[size_t(runs_[r].face)].path.string() : std::string());
    }
    return out;
}

}  // namespace eng
