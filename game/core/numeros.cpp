// The grouped whole-number text shared by the scoreboard, the status bar and the ranking.
#include "game/core/numeros.hpp"

#include <charconv>

namespace zelmor {

std::string presentarnumero(long long valor) {
    // Through unsigned so that the most negative value has digits too.
    const unsigned long long magnitud = valor < 0 ? 0ULL - (unsigned long long)valor : (unsigned long long)valor;
    const std::string digitos = std::to_string(magnitud);
    const size_t n = digitos.size();
    std::string texto = valor < 0 ? "-" : "";
    for (size_t i = 0; i < n; ++i) {
        // Only two separators: the digits before the last six stay together.
        if (i > 0 && (n - i == 3 || n - i == 6)) texto += '.';
        texto += digitos[i];
    }
    return texto;
}

std::string presentarnumero(std::string_view texto) {
    long long valor = 0;
    const auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || ec != std::errc() || fin != texto.data() + texto.size()) return std::string(texto);
    return presentarnumero(valor);
}

}  // namespace zelmor
