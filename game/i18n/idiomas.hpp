// The sixteen languages: their codes in the chooser's order, the device codes each accepts,
// and their names as the chooser shows them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/i18n/textos.hpp"

namespace zelmor {

inline constexpr std::array<const char*, 16> codigosidiomas = {
    "en", "es", "fr", "de", "it", "pt", "nl", "pl", "el", "tr", "ru", "ja", "zh-Hans", "zh-Hant", "ko", "ar"};

// The canonical code of the language that accepts a device code ("es-419" -> "es", "zh-TW" ->
// "zh-Hant", "th" -> "th", which has no texts of its own), or nothing: English shows.
std::optional<std::string> canonico(std::string_view code);

// The device's language as the game starts with it, before a saved choice replaces it.
std::string idiomaDeArranque(std::string_view dispositivo);

// `listaidiomas`: the sixteen names in the order of `codigosidiomas`, from the table.
std::vector<std::string> listaIdiomas(const Textos& textos);

// `ididioma`: where the language stands in `codigosidiomas`, 1 to 16; a code the chooser does not
// offer ("sv", "th") stands at English.
int posicionIdioma(std::string_view idioma);

}  // namespace zelmor
