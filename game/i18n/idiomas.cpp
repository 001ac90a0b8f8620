// The device codes each language accepts, and the chooser's names.
#include "game/i18n/idiomas.hpp"

namespace zelmor {

namespace {
// Matches language codes by exact, case-sensitive comparison with fixed tables, and lists the
// chooser's names from the texts in force. canonico searches the accepted device codes, while
// posicionIdioma searches codigosidiomas, so the latter needs a canonical code: "es-419" is not
// found there and gives 1. The name entries follow the order of codigosidiomas, so the two have to
// change together.
struct Lengua {
    const char* canonical;
    std::initializer_list<const char*> codes;
};
// "en" is no entry: any code not listed shows English.
constexpr Lengua kLenguas[] = {
    {"es", {"es", "es-ES", "es-419", "es-US"}},
    {"fr", {"fr", "fr-FR"}},
    {"de", {"de", "de-DE"}},
    {"it", {"it", "it-IT"}},
    {"pt", {"pt", "pt-PT", "pt-BR"}},
    {"nl", {"nl", "nl-NL"}},
    {"pl", {"pl", "pl-PL"}},
    {"el", {"el", "el-GR"}},
    {"tr", {"tr", "tr-TR"}},
    {"ru", {"ru", "ru-RU"}},
    {"ja", {"ja", "ja-JP"}},
    {"zh-Hans", {"zh-Hans", "zh", "zh-HANS", "zh-CN"}},
    {"zh-Hant", {"zh-Hant", "zh-HANT", "zh-TW"}},
    {"ko", {"ko", "ko-KR"}},
    {"ar", {"ar"}},
    {"th", {"th"}},
};
// the names' entries, in the chooser's order
constexpr Texto kNombres[16] = {Texto::English, Texto::Spanish, Texto::French, Texto::German, Texto::Italian, Texto::Portuguese, Texto::Dutch, Texto::Polish, Texto::Greek, Texto::Turkish, Texto::Russian, Texto::Japanese, Texto::ChineseSimplified, Texto::ChineseTraditional, Texto::Korean, Texto::Arabic};
}  // namespace

std::optional<std::string> canonico(std::string_view code) {
    for (const Lengua& l : kLenguas)
        for (const char* c : l.codes)
            if (code == c) return std::string(l.canonical);
    return std::nullopt;
}

std::string idiomaDeArranque(std::string_view dispositivo) {
    // Just this exact code is shortened; "pt-BR" or "es-419" comes back whole and becomes "pt" or
    // "es" only through canonico.
    if (dispositivo == "pt-PT") return "pt";
    return std::string(dispositivo);
}

std::vector<std::string> listaIdiomas(const Textos& textos) {
    std::vector<std::string> l;
    for (Texto n : kNombres) l.push_back(textos[n]);
    return l;
}

int posicionIdioma(std::string_view idioma) {
    for (size_t i = 0; i < codigosidiomas.size(); ++i)
        if (idioma == codigosidiomas[i]) return int(i) + 1;
    // Position 1 is English, the same result the loop gives for "en" (index 0 plus 1).
    return 1;
}

}  // namespace zelmor
