// The clock's number format with decimals.
#include "game/core/shownumero.hpp"

#include <cmath>

namespace zelmor {

std::string shownumero(double x, int decimales) {
    if (x == 0) return "0";
    const bool dos = decimales == 2;
    double w = std::floor(x);
    double entero = 0;
    // The fraction keeps the sign of x, so a negative time would give a negative decimal part:
    // it is shown as 0 rather than as "-3.-5".
    const double fraccion = std::modf(x, &entero);
    long long p = std::llround(fraccion * (dos ? 100 : 10));
    if (p < 0) p = 0;
    std::string decimal;
    if (dos) {
        if (p >= 100) {
            decimal = "00";
            w += 1;
        } else {
            decimal = (p < 10 ? "0" : "") + std::to_string(p);
        }
    } else {
        if (p >= 10) {
            p = 0;
            w += 1;
        }
        decimal = std::to_string(p);
    }
    return std::to_string((long long)w) + "." + decimal;
}

}  // namespace zelmor
