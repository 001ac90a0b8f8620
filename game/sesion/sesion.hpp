// The run as a session: the game in progress `partida`, the phase, the counters of the level
// in play and its timers under one owner. Pausing, resuming and stopping the run are one call
// each, whoever asks (the pause screen, a suspend, a lost focus, the end of a run).
#pragma once
#include <array>
#include <string>

#include "engine/engine.hpp"
#include "game/core/jugador.hpp"
#include "game/core/nivel.hpp"
#include "game/sesion/noticias.hpp"
#include "game/sesion/relojes.hpp"

namespace zelmor {

struct Partida {
    Jugador* jugador = nullptr;  // the selected player's record, inside `jugadores`
    int nivel = 1;               // 0 in time attack
    long long score = 0;         // whole points: the bonus counts tenths as 10 points each
    bool record = false;
    bool haypuntos = false;      // a run has set `score` since launch (zero counts)
};

// Phases of `fasejuego`.
enum Fase { kMenu = 0, kJugando = 1, kNivelTerminado = 3, kTarjeta = 4, kTiempoAgotado = 5 };

struct Sesion {
    explicit Sesion(eng::Engine& motor) : relojes(motor) {}

    // Halts play: the clocks are held and every timer that asks sees the run halted. Nothing
    // while a level is ending or its clock ran out; false then.
    bool pausar();
    // Play goes on from where the pause held it.
    void reanudar();
    // The run's timers end (leaving a run, a game over).
    void parar() { relojes.parar(); }

    Partida partida;
    bool estajugando = false;
    int fasejuego = kMenu;
    bool juegodetenido = false;
    bool timeattack = false;
    bool _parado = true;
    bool _tmrayudaactivo = false;
    std::string puntosnivel;
    long long puntosinicionivel = 0;
    int tiempolimitenivel = 45;
    int tiemporeintento = 0;      // a replayed level's time, for its new board (0: the table's)
    int decimasrestantes = 0;  // the clock left on a completed board, in whole tenths
    int tiempoparavida = 900;     // seconds: the blacksmith's current interval
    long long resto = 0;          // seconds until the next horseshoe
    std::string cuentaatras;      // "Next in: 14:59" or "Full of horseshoes"
    eng::TimerHandle tmrvidas = 0;
    long long startbestscore = 0;
    int startbestlevel = 1;
    bool tiempomejorado = false;
    bool muestraranking = false;
    std::array<int, 3> fallos{};  // by error kind: 1 out of reach, 2 the knight's own square
    bool ayuda3mostrada = false;
    bool yasemovio = false;
    bool estaenpausa = false;
    bool reintentar = false;
    int sonidoactivo = 1;
    bool pulsoboton = false;
    bool pulsosettings = false;
    bool pulsologros = false;
    int posicioninicial = 0;
    float _xinicio = 0, _yinicio = 89;  // board origin
    float _minimoalphaarcoiris = 0.6f, _maximoalphaarcoiris = 0.9f;  // the rainbow's opacity range as the levels go

    ModuloTablero tablero;  // the board module's current size and colour
    Noticias noticias;  // what happened, for the screens that show it
    RelojesPartida relojes;
    eng::TimerHandle tmrflechas = 0, tmreles = 0;  // the board's hint animations, which it ends itself
    eng::TimerHandle tmrpulsoboton = 0;            // the guard against a second tap on a button
};

}  // namespace zelmor
