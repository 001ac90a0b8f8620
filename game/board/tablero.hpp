// The board of the level in play (`tablero1`): grid, squares, knight, hint graphics and the
// broken-glass look. It takes taps on its squares, decides whether each is a knight's jump,
// paints and scores, and tells the session's news of every jump, wrong tap, new square and the
// completion.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/board/cuadro.hpp"
#include "game/core/laberinto.hpp"
#include "game/core/nivel.hpp"
#include "game/shell/contexto.hpp"

namespace zelmor {

class Ele;

class Tablero {
public:
    // `newTablero`: builds the board of level `nivel` (0 for time attack) into its own layer,
    // fading in, and taking taps at once. The layer goes into `gtablero`; the run restacks it.
    Tablero(const Contexto& c, int nivel);
    // Stops this board's hint timers and removes its layer if it is still on the stage.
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
    // The centre of cell (col, fila), from 0, in content coordinates: where a tap on it lands.
    eng::Vec2 centroCelda(int col, int fila) const {
        return {xinicio + (float(col) + 0.5f) * tamanocuadro, yinicio + (float(fila) + 0.5f) * tamanocuadro};
    }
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

    // True while a tap on a square is a move: the board is the one in play, still active and
    // not yet complete.
    bool aceptaToques() const;
    // A tap on a square: a jump, or a wrong tap.
    void comprovarSalto(Cuadro& cuadro);

    Ele& ele() { return *ele_; }

private:
    void animacionFlecha();
    void fundir(float alpha, int ms);
    Contexto c_;
    std::unique_ptr<Ele> ele_;
    eng::TweenHandle fundido_ = 0;  // the layer's running fade
    // The hint timers this board started, so that it stops only its own.
    eng::TimerHandle mitmrflechas_ = 0, mitmreles_ = 0;
};

}  // namespace zelmor
