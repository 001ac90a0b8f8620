// Font families found through fontconfig.
#include "engine/sdl/font_lookup.hpp"

#include <fontconfig/fontconfig.h>
#include <cstdlib>

namespace eng {

namespace {

// Loaded once and kept for the run (fonts do not move under a game), released at exit.
struct Configuracion {
    FcConfig* c = FcInitLoadConfigAndFonts();
    ~Configuracion() {
        if (c) FcConfigDestroy(c);
        FcFini();
    }
};

FcConfig* config() {
    static Configuracion cfg;
    return cfg.c;
}

// How far a face is from the one wanted: its weight first, then its width. For bold, a face of
// medium weight or less will do when there is no bold one, as fontconfig's match takes it (to
// be made bold by the renderer).
int distance(FcPattern* face, int weight, bool& usable, bool bold) {
    int w = 0, width = FC_WIDTH_NORMAL;
    usable = FcPatternGetInteger(face, FC_WEIGHT, 0, &w) == FcResultMatch &&
             (bold ? w >= FC_WEIGHT_BOLD || w <= FC_WEIGHT_MEDIUM : w < FC_WEIGHT_DEMIBOLD);
    FcPatternGetInteger(face, FC_WIDTH, 0, &width);
    return std::abs(w - weight) * 1000 + std::abs(width - FC_WIDTH_NORMAL);
}

}  // namespace

// Only the faces of the family are listed and the nearest in weight and width taken: what
// fontconfig's match gives for a family that is installed, without scoring every font on the
// system against it (a third of a millisecond a family, which the start-up paid ten times).
std::optional<FontFile> findFont(const char* family, bool bold) {
    FcConfig* c = config();
    if (!c) return std::nullopt;
    FcPattern* want = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_SLANT, FcTypeInteger,
                                     FC_SLANT_ROMAN, static_cast<char*>(nullptr));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, static_cast<char*>(nullptr));
    FcFontSet* faces = want && fields ? FcFontList(c, want, fields) : nullptr;
    if (fields) FcObjectSetDestroy(fields);
    if (want) FcPatternDestroy(want);
    std::optional<FontFile> out;
    int nearest = 0;
    const int weight = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        bool usable = false;
        const int d = distance(faces->fonts[i], weight, usable, bold);
        FcChar8* file = nullptr;
        int index = 0;
        if (!usable || FcPatternGetString(faces->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(faces->fonts[i], FC_INDEX, 0, &index);
        if (out && d >= nearest) continue;  // the first of equals, in fontconfig's order
        out = FontFile{reinterpret_cast<const char*>(file), index & 0xFFFF};  // above: a variable instance
        nearest = d;
    }
    if (faces) FcFontSetDestroy(faces);
    return out;
}

}  // namespace eng
