// The other languages' texts, made at build time from the translators' files (po/*.po).
#pragma once
#include <span>

namespace zelmor {

struct TextoTraducido {
    int clave;            // the text's number in `textos`
    const char* ingles;   // the English it was translated from ("%s" stands for the store's name)
    const char* texto;
};

struct LenguaTraducida {
    const char* codigo;  // canonical code: "es", "zh-Hans"...
    std::span<const TextoTraducido> textos;
};

std::span<const LenguaTraducida> lenguasTraducidas();

}  // namespace zelmor
