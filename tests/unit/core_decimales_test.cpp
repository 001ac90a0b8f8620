// Decimals read and written through the C library give what the C++ library's own
// floating-point conversions give, which the browser's lacks.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "game/core/datos.hpp"
#include "game/core/decimales.hpp"

namespace {

// std::from_chars over the whole text, finite values only: what the saved file's reader took.
std::optional<double> comoFromChars(std::string_view s) {
    double v = 0;
    const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

TEST(Decimales, ReadsWhatFromCharsReadsAndRefusesTheRest) {
    const char* casos[] = {
        "0", "-0", "12", "00012", "-12.5", "1.", ".5", "-.5", "3e4", "3E4", "1e+5", "2.5e-3",
        "59.99", "123456789012345678901234567890", "0.1", "2.2250738585072011e-308",
        "1e-310", "4.9e-324",        // below the normal range, still a value
        "2e-324", "1e-400", "0e-400",  // too small to be told from zero, and a plain zero
        "1e400", "-1e400",           // beyond a double
        "", "-", ".", "-.", "+1", " 1", "1 ", "1e", "1e+", "e5", "0x10", "1,5", "1.5e+3x",
        "inf", "-inf", "nan", "infinity", "1..2", "--1", "1e5.5",
    };
    for (const char* s : casos) {
        const auto esperado = comoFromChars(s);
        const auto leido = zelmor::leerDecimal(s);
        ASSERT_EQ(leido.has_value(), esperado.has_value()) << '"' << s << '"';
        if (esperado) {
            EXPECT_EQ(std::memcmp(&*leido, &*esperado, sizeof(double)), 0) << '"' << s << '"';
        }
    }
}

TEST(Decimales, FourteenDigitsAsToCharsWritesThem) {
    std::mt19937_64 azar(23);
    std::vector<double> valores = {1, -1, 0.5, 59.99, 1234.5, 0.1 + 0.2, 1e-5, 9.99999999999995, 99999999999999.5,
                                   1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308, -0.0};
    for (int i = 0; i < 2000; ++i) {
        uint64_t bits = azar();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) valores.push_back(v);
        valores.push_back(double(azar() % 100000000) / 100);  // points and times as the game holds them
    }
    for (double v : valores) {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 13);
        const std::string sci(buf, r.ptr);
        const zelmor::Cifras c = zelmor::cifrasCientificas(v);
        std::string digitos = sci.substr(0, 1) + sci.substr(2, 13);
        EXPECT_EQ(c.digitos, digitos) << sci;
        EXPECT_EQ(c.exponente, std::stoi(sci.substr(sci.find('e') + 1))) << sci;
        EXPECT_EQ(c.negativo, v < 0) << sci;
    }
}

// A locale with a decimal comma (a player's own, taken by a library) changes neither way.
TEST(Decimales, TheLocalesDecimalPointChangesNothing) {
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    const std::string guardado = antes ? antes : "C";
    bool coma = false, locpath = false;
    for (const char* nombre : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE", "fr_FR"})
        if (std::setlocale(LC_NUMERIC, nombre)) {
            coma = *std::localeconv()->decimal_point == ',';
            if (coma) break;
        }
#ifdef ZELMOR_TEST_LOCPATH
    // the build made one where the machine has none installed
    if (!coma && !std::getenv("LOCPATH") && setenv("LOCPATH", ZELMOR_TEST_LOCPATH, 1) == 0) {
        locpath = true;
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) coma = *std::localeconv()->decimal_point == ',';
    }
#endif
    const auto devolver = [&] {
        std::setlocale(LC_NUMERIC, guardado.c_str());
        if (locpath) unsetenv("LOCPATH");  // no other test runs with the build's locales
    };
    if (!coma) {
        devolver();
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    EXPECT_EQ(zelmor::leerDecimal("59.99"), 59.99);
    EXPECT_EQ(zelmor::leerDecimal("59,99"), std::nullopt);
    EXPECT_EQ(zelmor::numeroTexto(59.99), "59.99");
    EXPECT_EQ(zelmor::numeroTexto(-0.000125), "-0.000125");
    devolver();
}

}  // namespace
