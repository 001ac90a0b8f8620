// The grouped whole-number text shared by the scoreboard, the status bar and the ranking.
#include "game/rules/numeros.hpp"

namespace zelmor {

std::string presentarnumero(long long valor) {
    // Through unsigned so the most negative value has digits too.
    const bool negativo = valor < 0;
    const unsigned long long magnitud = negativo ? 0ULL - (unsigned long long)valor : (unsigned long long)valor;
    std::string digitos = std::to_string(magnitud);
    // Only two separators: the digits before the last six stay together.
    for (size_t corte : {size_t(3), size_t(7)})
        if (digitos.size() > corte) digitos.insert(digitos.size() - corte, ".");
    return negativo ? "-" + digitos : digitos;
}

}  // namespace zelmor
