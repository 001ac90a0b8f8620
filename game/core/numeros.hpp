// Whole numbers as the game shows them: points, credits and best scores with "." between
// groups of thousands.
#pragma once
#include <string>

namespace zelmor {

// `presentarnumero`: "." before the last three and before the last six digits, and nothing
// further to the left: 1680000 -> "1.680.000", 1234567890 -> "1234.567.890". Negative values
// keep their sign in front.
std::string presentarnumero(long long valor);

}  // namespace zelmor
