// The achievements' table, their conditions and the flag strings.
#include "game/core/logros.hpp"

#include "game/core/fantasmas.hpp"

namespace zelmor {

// Holds the achievements' display data and works out which ones a result earns. Achievement n is
// row n here but character n - 1 of the flag string, and row 0 is a blank that keeps the numbering
// from 1. consiguioLogros lists only what the string lacks and changes nothing; sumarlogros then
// merges such a list into a new string. Reads of the string go through tienelogro, so a short one
// counts as not earned past its end.
const std::array<Logro, kLogros + 1> kTablaLogros{{
    {"", "", Texto::None, "", Texto::None, ""},
    {"logromaster.png", "", Texto::Master, "", Texto::WinMaster, "master"},
    {"logropro.png", "", Texto::Pro, "", Texto::WinPro, "pro"},
    {"logroexpert.png", "", Texto::Expert, "", Texto::WinExpert, "expert"},
    {"logrotiempo.png", "", Texto::None, "15''", Texto::Biggest15, "15"},
    {"logrotiempo.png", "", Texto::None, "20''", Texto::Biggest20, "20"},
    {"logrotiempo.png", "", Texto::None, "25''", Texto::Biggest25, "25"},
    {"logrotiempo.png", "", Texto::None, "30''", Texto::Biggest30, "30"},
    {"logrotiempo.png", "", Texto::None, "35''", Texto::Biggest35, "35"},
    {"logrotiempo.png", "", Texto::None, "40''", Texto::Biggest40, "40"},
    {"logromedalla.png", "sello1.png", Texto::GoldMedal, "", Texto::EarnGold, "goldmedal"},
    {"logromedalla.png", "sello2.png", Texto::SilverMedal, "", Texto::EarnSilver, "silvermedal"},
    {"logromedalla.png", "sello3.png", Texto::BronzeMedal, "", Texto::EarnBronze, "bronzemedal"},
}};

bool tienelogro(std::string_view logros, int n) { return n >= 1 && n <= kLogros && size_t(n) <= logros.size() && logros[size_t(n - 1)] == '1'; }

std::vector<int> consiguioLogros(std::string_view logros, int posicion, long long bestscore, int /*bestlevel*/,
                                 double besttime) {
    std::vector<int> lista;
    auto anadir = [&](int n) {
        if (!tienelogro(logros, n)) lista.push_back(n);
    };
    // Medals: the position's own medal first; held already, it stops the lower ones.
    if (posicion >= 1 && posicion <= 3) {
        // With no medals yet, position 1 adds 10, 11 and 12, while position 2 adds 11 and 12.
        const int propia = 9 + posicion;  // 1 -> 10 gold, 2 -> 11 silver, 3 -> 12 bronze
        if (!tienelogro(logros, propia))
            for (int n = propia; n <= 12; ++n) anadir(n);
    }
    // Times, the hardest last: strictly below each threshold.
    constexpr std::array<double, 6> umbrales{40.01, 35.01, 30.01, 25.01, 20.0001, 15.0001};  // 9 .. 4
    // The thresholds run in step with falling numbers: 24.8 s passes the first four and adds 9, 8,
    // 7 and 6, but not 5. The 59.99 of a fresh record passes none.
    for (int i = 0; i < 6; ++i)
        if (besttime < umbrales[size_t(i)]) anadir(9 - i);
    // Scores: above the ghost's score minus one, that is, at least the ghost's score.
    for (int n = 3; n >= 1; --n)
        if (bestscore > puntosfantasma(9 - n) - 1) anadir(n);
    // The order is medals, times, then scores from 3 down to 1. A score of 700000 adds only 3,
    // since ghost 6 has 690000 and ghost 7 has 1090000.
    return lista;
}

std::vector<int> stringtotabla(std::string_view logros) {
    std::vector<int> tabla(kLogros, 0);
    for (int n = 1; n <= kLogros; ++n) tabla[size_t(n - 1)] = tienelogro(logros, n) ? 1 : 0;
    return tabla;
}

int contarunostabla(const std::vector<int>& tabla) {
    int n = 0;
    for (int v : tabla) n += v == 1;
    return n;
}

int contarunoscadena(std::string_view logros) { return contarunostabla(stringtotabla(logros)); }

// Flags already set are kept, and repeated or out-of-range numbers do no harm. The result is
// kLogros characters long whatever the input's length: "1" with {3, 3} gives "101" followed by
// zeros.
std::string sumarlogros(std::string_view logros, const std::vector<int>& lista) {
    std::vector<int> tabla = stringtotabla(logros);
    for (int n : lista)
        if (n >= 1 && n <= kLogros) tabla[size_t(n - 1)] = 1;
    std::string s;
    for (int v : tabla) s += v ? '1' : '0';
    return s;
}

}  // namespace zelmor
