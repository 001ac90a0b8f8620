// The run's state: the game in progress `partida`, the phase, the clocks' handles and the
// counters of the level in play.
#pragma once
#include <array>
#include <string>

#include "engine/timers.hpp"
#include "game/core/jugador.hpp"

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

struct EstadoPartida {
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

    // Timer handles of the run.
    eng::TimerHandle tmrinicio = 0, tmrreloj = 0, tmrrelojtotal = 0, tmrcronometro = 0, tmrayuda = 0,
                     tmrayuda5 = 0, tmrlevelCompleted = 0, tmrbonus = 0, tmrnextlevel = 0, tmrgameover = 0,
                     tmrbrilloceldas = 0, tmrtarjeta = 0, tmrflechas = 0, tmreles = 0, tmrpulsoboton = 0;
};

}  // namespace zelmor
