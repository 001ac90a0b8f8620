// The game: one object made at start-up that holds every global of the game under its own
// name, and the operations the modules share. Its constructor is the start-up sequence.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/board/nivel.hpp"
#include "game/i18n/textos.hpp"
#include "game/players/datos.hpp"
#include "game/rules/estado.hpp"
#include "game/shell/ajustes.hpp"
#include "game/shell/aleatorio.hpp"
#include "game/shell/capas.hpp"
#include "game/shell/edicion.hpp"
#include "game/shell/pantallas.hpp"
#include "game/shell/perfil.hpp"

namespace zelmor {

class Tablero;

// Flags set at the start of the start-up sequence.
struct Banderas {
    bool acabadeentrar = true;
    bool rankingactualizado = false;
    bool mostrobannerdeluxe = false;
    bool juegocargado = false;
    bool facebookonline = false;
    bool variosidiomas = true;
    bool anunciovisible = false;
    std::string appId = "0";
    int regalo = 0;
    int regalo1_0_1 = 100;  // the update gift
};

// The sound files loaded at start-up, in the order of the table.
extern const char* const kSonidos[];
extern const int kNumSonidos;

class Juego : public Edicion, public Perfil, public Capas, public DatosGuardados, public EstadoPartida,
              public GeometriaMenu, public Banderas, public Pantallas {
public:
    // The saved values win over the running build's defaults of the same name.
    using DatosGuardados::reltiempoparavida;
    using DatosGuardados::tiempoparavidamaximo;
    using DatosGuardados::tiempoparavidaminimo;
    using DatosGuardados::topevidas;

    // Runs the start-up sequence to its end (`juegocargado` true).
    Juego(eng::Engine& engine, const BuildFlags& flags, uint64_t seed);
    ~Juego();
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    eng::Engine& eng;
    Aleatorio aleatorio;
    int random(int a, int b) { return aleatorio.random(a, b); }

    Textos textos;
    AjustesPlataforma ajustes;
    Promocion promo;
    ModuloTablero tablero;  // the board module's current size and colour
    std::unique_ptr<Tablero> tablero1;

    // Shared operations.
    void saveJugadores();
    void sonidoCristal();
    void botonpulsado();
    void play(const std::string& file, int channel = 0) { eng.audio().play(file, channel); }

    // System events: application start, suspend, resume, exit.
    void eventoSistema(eng::SystemEvent e);

    // ---- The run (game/rules) ----
    bool hayVidas() const;
    void play();                 // starts a normal run
    void empezarpartida();       // starts the level partida.nivel
    void jugar(int nivel);       // builds the level's board and displays
    void arrancaelreloj();       // the level clock starts, once
    void tictacnivel();          // every second of the level clock
    // Called by the board:
    void elcaballosemovio();     // after every jump
    void elcaballoseequivoco();  // after every wrong tap
    void tablerocompletado();    // on the completing jump, before its square is painted
    void showpoints();           // after every new square in a normal run
    void showAyuda(int error);
    void ocultaayuda();
    void mostrarayuda5();
    void sumarbonus();           // one step of the time bonus
    void nextLevel();
    void mostrartarjetanivel();
    void pararrelojes();
    // The end of a run.
    void tiempoAgotado();
    void esperartoquefinal();
    void terminarpartida();
    void despuesdelapartida();

private:
    void arrancar();
};

}  // namespace zelmor
