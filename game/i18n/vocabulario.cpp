// The fill of the table for a language code: English first, then the language's own texts.
#include <string_view>
#include <utility>

#include "game/i18n/idiomas.hpp"
#include "game/i18n/lenguas.hpp"
#include "game/i18n/textos.hpp"

namespace zelmor {

namespace {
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
    const std::optional<std::string> lengua = canonico(code);
    if (!lengua) return code;
    llenarLengua(textos, *lengua, nombretienda);
    return *lengua;
}

}  // namespace zelmor
