// Filling the vocabulary `textos` (game/core/textos.hpp) for a language code.
#pragma once
#include <string>

#include "game/core/textos.hpp"

namespace zelmor {

void llenarIngles(Textos& textos, const std::string& nombretienda);

// Fills `textos` for `code`: English first, then the language's own texts over it. Returns the
// canonical code when a language accepts `code`, else `code` unchanged.
std::string vocabulario(Textos& textos, const std::string& code, const std::string& nombretienda);

}  // namespace zelmor
