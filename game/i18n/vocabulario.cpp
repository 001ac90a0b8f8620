// Which language a device code selects, and the fill of the table for it.
#include "game/i18n/textos.hpp"
#include "game/i18n/lenguas.hpp"

#include <string_view>
#include <utility>
#include <vector>

namespace zelmor {

namespace {
struct Lengua {
    const char* canonical;
    std::vector<const char*> codes;
};
const std::vector<Lengua>& lenguas() {
    static const std::vector<Lengua> l = {
        {"es", {"es", "es-ES", "es-419", "es-US"}}, {"fr", {"fr", "fr-FR"}},
        {"de", {"de", "de-DE"}}, {"it", {"it", "it-IT"}}, {"pt", {"pt", "pt-PT", "pt-BR"}},
        {"nl", {"nl", "nl-NL"}}, {"pl", {"pl", "pl-PL"}}, {"el", {"el", "el-GR"}},
        {"tr", {"tr", "tr-TR"}}, {"ru", {"ru", "ru-RU"}}, {"ja", {"ja", "ja-JP"}},
        {"zh-Hans", {"zh-Hans", "zh", "zh-HANS", "zh-CN"}}, {"zh-Hant", {"zh-Hant", "zh-HANT", "zh-TW"}},
        {"ko", {"ko", "ko-KR"}}, {"ar", {"ar"}}, {"th", {"th"}},
    };
    return l;
}
// Writes a language's own texts over the English; "%s" in a text is the store's name.
void llenarLengua(Textos& textos, std::string_view canonical, const std::string& nombretienda) {
    for (const LenguaTraducida& lengua : lenguasTraducidas()) {
        if (canonical != lengua.codigo) continue;
        for (const TextoTraducido& t : lengua.textos) {
            std::string texto = t.texto;
            if (const size_t at = texto.find("%s"); at != std::string::npos) texto.replace(at, 2, nombretienda);
            textos.set(t.clave, std::move(texto));
        }
    }
}
}  // namespace

std::string vocabulario(Textos& textos, const std::string& code, const std::string& nombretienda) {
    textos.clear();
    llenarIngles(textos, nombretienda);
    for (const auto& lengua : lenguas())
        for (const char* c : lengua.codes)
            if (code == c) {
                llenarLengua(textos, lengua.canonical, nombretienda);
                return lengua.canonical;
            }
    return code;
}

}  // namespace zelmor
