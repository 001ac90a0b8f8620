// `shownumero`: a time in seconds written with one or two decimals, as the clock and the
// records show it ("59.99", "10.0"); exactly 0 is written "0".
#pragma once
#include <string>

namespace zelmor {

// `decimales` is 1 or 2. The decimal part is rounded to the nearest, never negative, and a
// rounding that reaches the next whole number carries into it (9.96 with one decimal is "10.0").
std::string shownumero(double x, int decimales);

}  // namespace zelmor
