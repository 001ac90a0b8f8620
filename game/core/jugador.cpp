// Class table and the constructor of a player record.
#include "game/core/jugador.hpp"

#include <array>
#include <utility>

namespace zelmor {

namespace {

struct Clase {
    int desdenivel;  // lowest best level of the class
    int clase;
    int texto;       // index into `textos`
    ColorClase color;
};

// Highest class first; the first row whose level is reached wins. Classes 0 and 1 share the
// title "Rookie": class 1 only marks the first step on the ladder.
constexpr std::array<Clase, 9> kClases = {{
    {25, 8, 85, {20, 18, 22, 255}},
    {20, 7, 84, {89, 13, 38, 255}},
    {16, 6, 83, {103, 59, 131, 255}},
    {12, 5, 82, {44, 67, 158, 255}},
    {9, 4, 81, {34, 143, 99, 255}},
    {7, 3, 80, {203, 111, 88, 255}},
    {5, 2, 79, {229, 212, 128, 255}},
    {4, 1, 78, {252, 252, 252, 255}},
    {0, 0, 78, {252, 252, 252, 255}},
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
