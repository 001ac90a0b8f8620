// Decimal numbers to and from text by the C library's conversions, in the same text on every
// platform: the browser's C++ library has no floating-point from_chars/to_chars.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zelmor {

// A decimal read whole, as std::from_chars reads one: "-12.5", "3e4", ".5", "7.", an optional
// "-" and nothing else around it (no "+", no spaces, no hexadecimal). Nothing for any other
// text, for a value beyond a double's range, for digits too small to be told from zero, and
// for infinities and NaN.
std::optional<double> leerDecimal(std::string_view s);

// The first 14 significant digits of a finite value, correctly rounded, and the power of ten
// of the first: 1234.5 -> {"12345000000000", 3, false}; zero -> {"00000000000000", 0, false}.
struct Cifras {
    std::string digitos;  // 14 digits
    int exponente = 0;
    bool negativo = false;
};
Cifras cifrasCientificas(double valor);

}  // namespace zelmor
