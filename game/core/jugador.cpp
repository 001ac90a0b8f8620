// Class table and the constructor of a player record.
#include "game/core/jugador.hpp"

#include <array>
#include <utility>

namespace zelmor {

namespace {

struct Clase {
    int desdenivel;  // lowest best level of the class
    int clase;
    Texto texto;
    ColorClase color;
};

// Highest class first; the first row whose level is reached wins. Classes 0 and 1 share the
// title "Rookie": class 1 only marks the first step on the ladder.
constexpr std::array<Clase, 9> kClases = {{
    {25, 8, Texto::Master, {20, 18, 22, 255}},
    {20, 7, Texto::Pro, {89, 13, 38, 255}},
    {16, 6, Texto::Expert, {103, 59, 131, 255}},
    {12, 5, Texto::Senior, {44, 67, 158, 255}},
    {9, 4, Texto::Advanced, {34, 143, 99, 255}},
    {7, 3, Texto::Intermediate, {203, 111, 88, 255}},
    {5, 2, Texto::Beginner, {229, 212, 128, 255}},
    {4, 1, Texto::Rookie, {252, 252, 252, 255}},
    {0, 0, Texto::Rookie, {252, 252, 252, 255}},
}};

}  // namespace

Estatus getStatus(int level, double /*score*/, const Textos& textos) {
    for (const Clase& c : kClases)
        if (level >= c.desdenivel) return {c.clase, textos[c.texto], c.color};
    const Clase& rookie = kClases.back();  // levels below 0 never happen; they are rookies too
    return {rookie.clase, textos[rookie.texto], rookie.color};
}

Jugador newPlayer(int id, std::string nombre) {
    Jugador j;
    j.id = id;
    j.nombre = std::move(nombre);
    return j;
}

Jugador newPlayer(int id, std::string nombre, const Textos& textos) {
    Jugador j = newPlayer(id, std::move(nombre));
    j.status = getStatus(j.bestlevel, 0, textos).nombre;
    return j;
}

}  // namespace zelmor
