// Font families found through fontconfig.
#include "engine/sdl/font_lookup.hpp"

#include <fontconfig/fontconfig.h>
#include <strings.h>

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

bool hasFamily(FcPattern* p, const char* family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
    return false;
}

}  // namespace

std::optional<FontFile> findFont(const char* family, bool bold) {
    FcConfig* c = config();
    if (!c) return std::nullopt;
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(want, FC_WIDTH, FC_WIDTH_NORMAL);
    FcConfigSubstitute(c, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* got = FcFontMatch(c, want, &result);
    FcPatternDestroy(want);
    std::optional<FontFile> out;
    if (got) {
        FcChar8* file = nullptr;
        int weight = 0, slant = 0, index = 0;
        const bool known = FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch &&
                           FcPatternGetInteger(got, FC_WEIGHT, 0, &weight) == FcResultMatch;
        FcPatternGetInteger(got, FC_SLANT, 0, &slant);
        FcPatternGetInteger(got, FC_INDEX, 0, &index);
        // the family asked for, in the weight asked for, upright
        const bool right = known && hasFamily(got, family) && slant == FC_SLANT_ROMAN &&
                           (bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD);
        if (right) out = FontFile{reinterpret_cast<const char*>(file), index & 0xFFFF};  // above: a variable instance
        FcPatternDestroy(got);
    }
    return out;
}

}  // namespace eng
