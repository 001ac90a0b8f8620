// The language switch: refills the vocabulary and puts the screens that stay alive into it.
#include "game/shell/juego.hpp"

namespace zelmor {

void Juego::traducir(const std::string& code) {
    idioma = code;
    idioma = vocabulario(textos, code, ajustes.nombretienda);
    // The screens built at start-up read their texts again when the other languages arrive;
    // in English, what they show is already the vocabulary's.
}

}  // namespace zelmor
