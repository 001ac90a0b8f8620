// Decimals through strtod and snprintf: both keep to the locale's decimal point, so the point
// is swapped for the C locale's one on the way in and skipped on the way out.
#include "game/core/decimales.hpp"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelmor {

namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> leerDecimal(std::string_view s) {
    // -? (d+ (. d*)? | . d+) ([eE] [+-]? d+)?
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t inicio = i;
    bool distintaDeCero = false;
    while (i < s.size() && cifra(s[i])) distintaDeCero |= s[i++] != '0';
    std::size_t enteras = i - inicio, decimales = 0, punto = std::string_view::npos;
    if (i < s.size() && s[i] == '.') {
        punto = i++;
        const std::size_t d = i;
        while (i < s.size() && cifra(s[i])) distintaDeCero |= s[i++] != '0';
        decimales = i - d;
    }
    if (enteras + decimales == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t d = i;
        while (i < s.size() && cifra(s[i])) ++i;
        if (i == d) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;

    std::string texto(s);
    if (punto != std::string_view::npos) {
        const char* p = std::localeconv()->decimal_point;
        texto[punto] = p && *p ? *p : '.';
    }
    const double v = std::strtod(texto.c_str(), nullptr);
    if (!std::isfinite(v) || (v == 0 && distintaDeCero)) return std::nullopt;
    return v;
}

Cifras cifrasCientificas(double valor) {
    Cifras c;
    c.negativo = std::signbit(valor) && valor != 0;
    // "-d.ddddddddddddde+XX", with the locale's point
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%.13e", std::fabs(valor));
    const std::string_view sci(buf, n > 0 ? std::size_t(n) : 0);
    const std::size_t e = sci.find('e');
    for (char ch : sci.substr(0, e))
        if (cifra(ch)) c.digitos += ch;
    if (e != std::string_view::npos) c.exponente = std::atoi(buf + e + 1);
    return c;
}

}  // namespace zelmor
