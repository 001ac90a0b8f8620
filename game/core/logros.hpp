// The twelve achievements: the table of what each one is, the rule that says which are newly
// earned, and the operations on a player's flag string (character i is "1" once achievement i
// is earned). A damaged string (another length, other characters) reads as twelve flags, each
// set only where a "1" stands; the game writes back only clean strings.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/textos.hpp"

namespace zelmor {

inline constexpr int kLogros = 12;

struct Logro {
    const char* trofeo;   // trophy picture
    const char* sello;    // seal picture, "" for none (the time trophies show their name instead)
    Texto textonombre;    // the name, `Texto::None` when `nombre` is the name itself
    const char* nombre;
    Texto textodescripcion;
    const char* refapple;  // the iOS short name, after the platform's group prefix
};

// `listalogros`, 1-based (entry 0 unused).
extern const std::array<Logro, kLogros + 1> kTablaLogros;

// `consiguioLogros`: the achievements not yet held whose condition holds, in this order:
// medals of the ranking position (a medal already held at that position adds no lower one),
// times 9 down to 4, scores 3, 2, 1. `bestlevel` is taken and unused.
std::vector<int> consiguioLogros(std::string_view logros, int posicion, long long bestscore, int bestlevel,
                                 double besttime);

// `stringtotabla`: the twelve flags as 0 or 1.
std::vector<int> stringtotabla(std::string_view logros);
// `contarunostabla`: how many entries are 1.
int contarunostabla(const std::vector<int>& tabla);
// `contarunoscadena`: how many of the twelve flags are set.
int contarunoscadena(std::string_view logros);
// The flag string with each listed achievement (1..12; others ignored) set: a clean string of
// twelve "0"/"1" whatever came in.
std::string sumarlogros(std::string_view logros, const std::vector<int>& lista);
// Whether achievement n (1..12) is held.
bool tienelogro(std::string_view logros, int n);

}  // namespace zelmor
