// Tour generation and the hint's look-ahead over painted squares.
#include "game/core/laberinto.hpp"

#include <queue>

#include <algorithm>

#include "game/core/aleatorio.hpp"

namespace zelmor {

int pasos(int columnas, int filas, int nivel) {
    if (nivel == 1) return 7;
    // cells / 2.2 rounded halves up, in whole numbers: floor((10 cells + 11) / 22). No board
    // lands on a half, so this is the same as rounding the division.
    return (10 * columnas * filas + 11) / 22;
}

Laberinto& llenarTabla(Laberinto& tabla, int valor) {
    for (int i = 1; i <= tabla.celdas(); ++i) tabla[i] = int8_t(valor);
    return tabla;
}

int saltaAleatoriamente(const Laberinto& tabla, int indice, Aleatorio& azar) {
    const Saltos libres = getconValorenPosibles(tabla, getPosdeSaltosPosibles(tabla, indice), 0);
    if (libres.empty()) return 0;
    return libres[azar.random(1, libres.size()) - 1];
}

bool esTablaComoNivel1(const Laberinto& tabla) {
    constexpr std::array<int, 8> anillo{1, 2, 3, 5, 7, 9, 10, 11};
    if (tabla.celdas() < anillo.back()) return false;
    return std::all_of(anillo.begin(), anillo.end(), [&](int i) { return tabla[i] == 1; });
}

namespace {

Laberinto genera(int columnas, int filas, int saltos, Aleatorio& azar, std::vector<int>* recorrido) {
    assert(saltos <= columnas * filas - 1);
    Laberinto tabla(columnas, filas);
    if (recorrido) recorrido->reserve(std::size_t(saltos) + 1);
    for (;;) {
        llenarTabla(tabla, 0);
        tabla[1] = 1;
        if (recorrido) recorrido->assign(1, 1);
        int actual = 1, hechos = 0;
        while (hechos < saltos) {
            const int siguiente = saltaAleatoriamente(tabla, actual, azar);
            if (siguiente == 0) break;  // stuck: this attempt is abandoned
            tabla[siguiente] = 1;
            actual = siguiente;
            ++hechos;
            if (recorrido) recorrido->push_back(siguiente);
        }
        if (hechos < saltos) continue;
        // Level 2 must not look like level 1 again.
        if (columnas == 4 && esTablaComoNivel1(tabla)) continue;
        return tabla;
    }
}

// The look-ahead's state. Both depths carry over from one candidate to the next, so a later
// candidate is searched only as deep as the best found so far and must beat it strictly.
struct Busqueda {
    const Laberinto& tabla;
    int elmejor;
    int profundidadpredilecto = 10;
    int profundidad = 10;
    int candidato = 0;  // position from 1 of the candidate under search

    // The targets of each cell, looked up once: the search comes back to the same cells
    // again and again, and the table does not change while it runs.
    struct Vecinos {
        bool hecho = false;
        Descendencia d;
    };
    std::vector<Vecinos> vecinos = std::vector<Vecinos>(std::size_t(tabla.celdas()) + 1);

    const Descendencia& descendencia(int celda) {
        Vecinos& v = vecinos[std::size_t(celda)];
        if (!v.hecho) v = {true, BuscaDescendencia(tabla, celda)};
        return v.d;
    }

    // Level k looks at one cell: level 3 is the candidate itself, each level below it the
    // painted targets of a cell of the level above. The walk is free: it may come back to
    // any painted square, the knight's own included, and keeps no record of where it went.
    void nivel(int k, int celda) {
        if (k == 9) {
            // The last level only narrows the bound; no candidate is chosen this deep. The
            // bound is tested before the targets are looked at: same outcome, and once it is
            // 9 these calls cost nothing.
            if (profundidad > 9 && descendencia(celda).sinpintar.empty()) profundidad = 9;
            return;
        }
        // Here too the bound goes first: when it is already k or less the cell is not worth
        // looking at, and the outcome is the one of the "otherwise" below either way.
        if (profundidad > k) {
            const Descendencia& d = descendencia(celda);
            if (d.sinpintar.empty()) {
                for (int hijo : d.pintados) nivel(k + 1, hijo);
                return;
            }
        }
        profundidad = k;
        if (k < profundidadpredilecto) {
            profundidadpredilecto = k;
            elmejor = candidato;
        }
    }
};

}  // namespace

Laberinto generaLaberinto(int columnas, int filas, int saltos, Aleatorio& azar) {
    return genera(columnas, filas, saltos, azar, nullptr);
}

Laberinto generaLaberinto(int columnas, int filas, int saltos, Aleatorio& azar,
                          std::vector<int>& recorrido) {
    return genera(columnas, filas, saltos, azar, &recorrido);
}

Descendencia BuscaDescendencia(const Laberinto& tabla, int indice) {
    Descendencia d;
    for (int i : getPosdeSaltosPosibles(tabla, indice)) {
        if (tabla[i] == 1) d.sinpintar.push_back(i);
        else if (tabla[i] == 2) d.pintados.push_back(i);
    }
    return d;
}

int saltoInteligente(const Laberinto& tabla, std::span<const int> candidatos, Aleatorio& azar) {
    if (candidatos.empty()) return 0;
    Busqueda b{tabla, azar.random(1, int(candidatos.size()))};
    for (std::size_t i = 0; i < candidatos.size(); ++i) {
        b.candidato = int(i) + 1;
        b.nivel(3, candidatos[i]);
    }
    return b.elmejor;
}

int pasoHaciaSinPintar(const Laberinto& tabla, int desde) {
    std::vector<int> primero(std::size_t(tabla.celdas()) + 1, 0);  // the first jump toward each cell
    std::queue<int> cola;
    primero[std::size_t(desde)] = desde;
    cola.push(desde);
    while (!cola.empty()) {
        const int c = cola.front();
        cola.pop();
        for (int n : getPosdeSaltosPosibles(tabla, c)) {
            if (tabla[n] == 0 || primero[std::size_t(n)]) continue;
            primero[std::size_t(n)] = c == desde ? n : primero[std::size_t(c)];
            if (tabla[n] == 1) return primero[std::size_t(n)];
            cola.push(n);
        }
    }
    return 0;
}

}  // namespace zelmor
