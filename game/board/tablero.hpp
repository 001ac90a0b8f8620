// The board of the level in play (`tablero1`): grid, squares, knight, hint graphics and the
// broken-glass look. It takes taps on its squares, decides whether each is a knight's jump,
// paints and scores, and tells the run of every jump, wrong tap and the completion.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/board/laberinto.hpp"
#include "game/board/nivel.hpp"

namespace zelmor {

class Juego;
class Ele;

// One square of the board: a two-frame picture, unpainted then the level's colour.
struct Cuadro {
    eng::Node* imagen = nullptr;
    int estado = 0;  // 0 unpainted, 1 painted
    int columna = 0, fila = 0;
    int idlaberinto = 0;
    float ancho = 0;
    std::string color;
};

class Tablero {
public:
    // `newTablero`: builds the board of level `nivel` (0 for time attack) into its own layer.
    Tablero(Juego& juego, int nivel);
    ~Tablero();
    Tablero(const Tablero&) = delete;
    Tablero& operator=(const Tablero&) = delete;

    int nivel = 0;
    double tiempo = 0;   // seconds; the run counts it down
    std::string color;
    int columnas = 3, filas = 3;
    int nexttiempo = 0;  // time of the following level, for the level card
    float xinicio = 0, yinicio = 0;
    float tamanocuadro = 0;
    int pasos = 0;
    Laberinto laberinto;
    int pintados = 1;
    int colcaballo = 0, filacaballo = 0;
    bool estaCompletado = false;
    bool activo = false;
    int error = 0;  // -1 jump not yet handled, 1 out of reach, 2 the knight's own square, 0 handled
    float xError = 0, yError = 0;
    int rest = 0, resttotal = 0;  // ms: left of the running tick, and the time the clock ran
    std::map<int, Cuadro> cuadros;  // by cell index
    std::vector<eng::Node*> flechas;  // the eight finger pictures; only the first is shown
    eng::Node* caballero1 = nullptr;
    eng::Node* capa = nullptr;        // the board's layer
    eng::Node* capacrash = nullptr;   // the broken-glass pictures, hidden until `romper`
    eng::Node* capaflechas = nullptr; // the finger layer

    void pintaPrimerCuadro();
    void borrar();
    void ocultar();
    void mostrar();
    void romper();
    // Hints.
    void mostrarflechas();
    void ocultarflechas();
    void borrarayuda();

    // A tap on a square: a jump, or a wrong tap.
    void comprovarSalto(Cuadro& cuadro);

private:
    void animacionFlecha();
    Juego& juego_;
    std::unique_ptr<Ele> ele_;
};

}  // namespace zelmor
