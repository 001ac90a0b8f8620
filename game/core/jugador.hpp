// The player record (`newPlayer`) and the class table that turns a best level into a rank
// title and colour (`getStatus`).
#pragma once
#include <string>

#include "game/core/textos.hpp"

namespace zelmor {

// Red, green, blue and alpha, 0..255.
struct ColorClase {
    int r = 252, g = 252, b = 252, a = 255;
    bool operator==(const ColorClase&) const = default;
};

// One slot of `jugadores`: 1..8 local players, 9..16 ghosts.
struct Jugador {
    int id = 0;
    std::string nombre;                 // at most 12 bytes; "" marks a free slot
    int bestlevel = 1;                  // level where the best-scoring run ended
    long long bestscore = 0;
    double besttime = 59.99;            // seconds; 59.99 means no time yet
    std::string logros = "000000000000";  // character i: achievement i earned
    std::string avatar;                 // social-network id; kept for slot 1 only
    // Derived from `bestlevel` by `getStatus`, never saved.
    std::string status;
    int clase = 0;
    ColorClase color;

    bool operator==(const Jugador&) const = default;
};

struct Estatus {
    int clase = 0;
    std::string nombre;  // rank title in the language in force
    ColorClase color;
};

// The class follows from the best level alone; `score` is taken and ignored, as every caller
// passes it.
Estatus getStatus(int level, double score, const Textos& textos);

// A fresh record: no score, level 1, 59.99 s, no achievements, class 0. The rank title needs the
// vocabulary, so this form leaves `status` empty...
Jugador newPlayer(int id, std::string nombre);
// ...and this one fills it.
Jugador newPlayer(int id, std::string nombre, const Textos& textos);

}  // namespace zelmor
