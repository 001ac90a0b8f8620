// The grouped whole-number text of points and best scores.
#include <gtest/gtest.h>

#include "game/core/numeros.hpp"

namespace {

TEST(Presentarnumero, GroupsTheLastThreeAndTheLastSixDigitsOnly) {
    const std::pair<long long, const char*> casos[] = {
        {0, "0"},           {999, "999"},          {1000, "1.000"},
        {45000, "45.000"},  {999999, "999.999"},   {1680000, "1.680.000"},
        {1234567890, "1234.567.890"},  // the first group is never split
        {-1234, "-1.234"},
    };
    for (auto [valor, texto] : casos) EXPECT_EQ(zelmor::presentarnumero(valor), texto) << valor;
}

}  // namespace
