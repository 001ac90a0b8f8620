// Whole numbers as the game shows them: points, credits and best scores with "." between
// groups of thousands.
#pragma once
#include <cmath>
#include <concepts>
#include <string>
#include <string_view>

namespace zelmor {

// `presentarnumero`: "." before the last three and before the last six digits, and nothing
// further to the left: 1680000 -> "1.680.000", 1234567890 -> "1234.567.890". Negative values
// keep their sign in front.
std::string presentarnumero(long long valor);

// A value with a fraction is rounded down to whole units first: 12.9 -> "12".
template <std::floating_point F>
std::string presentarnumero(F valor) {
    return presentarnumero(static_cast<long long>(std::floor(valor)));
}

// A text: the empty text stays empty, digits (with a sign) are grouped as their number, and
// anything else comes back as it is.
std::string presentarnumero(std::string_view texto);

}  // namespace zelmor
