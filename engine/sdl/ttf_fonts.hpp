// The game's fonts with SDL_ttf and HarfBuzz: the calligraphic main face, with Noto faces
// behind it for the scripts it lacks. A text is split into runs by the face that has each
// character, each run is shaped with its script and direction, and the runs are set on the line
// (right to left for Arabic and Hebrew). Measuring and drawing share one layout, so a text's
// measured size is the size of its picture.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fonts.hpp"
#include "engine/sdl/bidi.hpp"
#include "engine/sdl/text_raster.hpp"
#include "engine/sdl/text_runs.hpp"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class TtfFonts : public Fonts, public TextRasterizer {
public:
    // Berenika sets about a quarter wider than the calligraphic face the game's sizes were laid
    // out for; every size is set this much smaller so texts keep the room their screens give.
    static constexpr float kSizeFactor = 0.8f;

    // Finds the faces through fontconfig; they are opened at a size when first used.
    // `pixelScale` is the scale measure() lays text out at (pixels per content unit).
    explicit TtfFonts(float pixelScale = 2);
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    bool hasMainFace() const;  // false: the game's own face is not installed (a fallback draws)
    bool hasAnyFace() const;   // false: not one face is installed, and every text would be blank
    // The faces not installed and the packages that bring them, for a report ("" when none):
    // "Noto Sans CJK from fonts-noto-cjk, DejaVu Sans from fonts-dejavu-core".
    std::string missingFaces() const;
    std::string missingPackages() const;  // "fonts-noto-cjk fonts-dejavu-core"
    bool shaping() const { return shaping_; }  // SDL_ttf was built with HarfBuzz

    void setPixelScale(float scale) { scale_ = scale > 0 ? scale : 1; }
    float pixelScale() const { return scale_; }
    // Ideographs are drawn in the forms of the language shown ("ja", "ko", "zh-Hans", "zh-Hant").
    void setLanguage(std::string_view code) override;
    std::optional<char32_t> missingGlyph(const std::string& text) override;

    Vec2 measure(const std::string& text, float size, float wrapWidth) override;
    SDL_Surface* rasterize(const std::string& text, float size, float wrapWidth, Align align,
                           float pixelScale) override;

    // The font file of the face that draws each character of `text` (empty for a character no
    // face has, which is left out): what the tests check to promise "never a missing-glyph box".
    std::vector<std::string> facesFor(std::string_view text);

private:
    struct Face {
        std::vector<std::string> families;  // fontconfig's names; the first one installed wins
        std::string name, package;          // for the report of a missing face (a Debian package)
        long index = 0;                  // face inside a collection
        std::filesystem::path path;      // empty when not installed
        bool skipsGreekAndCyrillic = false;
        // the file's bytes, read on its first use when it is small; every size opens from them
        std::string bytes;
        bool read = false;
    };
    struct Instance {
        int face = 0, px = 0;
        TTF_Font* font = nullptr;
        text::Script script = text::Script::Latin;
        bool rtl = false;
    };
    struct PlacedRun {
        text::Run run;
        int x = 0, width = 0;
    };
    struct Line {
        size_t firstRun = 0, runCount = 0;
        int width = 0;
    };
    struct Layout {
        std::vector<PlacedRun> runs;
        std::vector<Line> lines;
        int width = 0, ascent = 0, descent = 0, lineSkip = 0;
        int height() const;
    };

    void findFaces();
    void findFace(Face& f);
    TTF_Font* font(int face, int px, text::Script script = text::Script::Latin, bool rtl = false);
    bool provides(int face, char32_t cp);
    int faceFor(char32_t cp, text::Script script, int preferred);
    int pixels(float size, float scale) const;
    // Lays [begin, end) of text out as one line, appending its runs to layout; returns its width.
    int setLine(const std::string& text, size_t begin, size_t end, Layout& layout);
    int lineWidth(const std::string& text, size_t begin, size_t end);
    void wrapParagraph(const std::string& text, size_t begin, size_t end, int wrapPx, Layout& layout);
    const std::string& drawable(const std::string& text);
    void lay(const std::string& text, int px, int wrapPx, Layout& layout);

    std::vector<Face> faces_;
    std::vector<Instance> instances_;
    float scale_ = 2;
    bool shaping_ = false;
    int cjkFace_ = -1;
    std::string language_;  // the language shown, for its line breaks
    int px_ = 0;  // the size being laid out
    // scratch, reused between calls
    std::vector<text::CodePoint> cps_;
    std::vector<text::Run> runs_;
    std::vector<size_t> order_;
    std::vector<uint8_t> levels_;
    std::vector<int> widths_;
    text::Direction direction_ = text::Direction::Auto;  // a wrapped paragraph's, for each of its lines
    std::string piece_, clean_;
    Layout scratch_;
};

}  // namespace eng
