// The game: one object made at start-up that holds every global of the game under its own
// name, and the operations the modules share. Its constructor is the start-up sequence.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "game/core/nivel.hpp"
#include "game/i18n/textos.hpp"
#include "game/online/redjuego.hpp"
#include "game/core/datos.hpp"
#include "game/sesion/sesion.hpp"
#include "game/shell/ajustes.hpp"
#include "game/core/aleatorio.hpp"
#include "game/shell/acciones.hpp"
#include "game/shell/capas.hpp"
#include "game/shell/contexto.hpp"
#include "game/core/edicion.hpp"
#include "game/shell/pantallas.hpp"
#include "game/shell/perfil.hpp"
#include "game/store/publicidad.hpp"
#include "game/store/tienda.hpp"

namespace zelmor {

class Tablero;
class VentanaVidas;
class CaidaHerradura;
class PantallaReintentar;
class PantallaRanking;
class Logros;
class PantallaSettings;
class Promociones;
class TimeAttack;
class Compartir;

// The sound files loaded at start-up, in the order of the table.
extern const char* const kSonidos[];
extern const int kNumSonidos;

class Juego : public Edicion, public Perfil, public Capas, public DatosGuardados, public Sesion,
              public GeometriaMenu, public Banderas, public Pantallas, public Acciones {
public:
    // The saved values win over the running build's defaults of the same name.
    using DatosGuardados::reltiempoparavida;
    using DatosGuardados::tiempoparavidamaximo;
    using DatosGuardados::tiempoparavidaminimo;
    using DatosGuardados::topevidas;

    // Runs the start-up sequence to its end (`juegocargado` true).
    Juego(eng::Engine& engine, const BuildFlags& banderas, uint64_t seed);
    ~Juego();
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

    // What a screen is given of the game (game/shell/contexto.hpp).
    Contexto contexto();
    operator Contexto() { return contexto(); }

    eng::Engine& eng;
    Aleatorio aleatorio;
    int random(int a, int b) { return aleatorio.random(a, b); }

    Textos textos;
    std::vector<std::string> listaidiomas;  // the chooser's names, in the order of `codigosidiomas`
    AjustesPlataforma ajustes;
    Promocion promo;

    // The outside services' game side (game/online, game/store), wired in the constructor.
    RedDeJuego redjuego;    // game network
    Publicidad publicidad;  // adverts
    Tienda tienda;          // in-app purchases


    // Shared operations.
    void saveJugadores() override;  // a failure is told on standard error, and the first one to the player
    CargaDatos cargadatos;      // what start-up found in the data folder
    bool avisoguardado = false;  // a failed save was told to the player in this launch
    void avisarCargaDatos();    // tells of a file that could not be loaded
    void sonidoCristal() override;
    void botonpulsado() override;
    void play(const std::string& file, int channel = 0) { eng.audio().play(file, channel); }

    // System events: application start, suspend, resume, exit.
    void eventoSistema(eng::SystemEvent e);

    // ---- The run (game/rules) ----
    bool hayVidas() const override;
    void play() override;        // starts a normal run
    void empezarpartida() override;       // starts the level partida.nivel
    void jugar(int nivel);       // builds the level's board and displays
    void arrancaelreloj();       // the level clock starts, once
    void tictacnivel();          // every second of the level clock
    // Called by the board:
    // What the run does with the board's news (connected in game/shell/noticias.cpp):
    void elcaballosemovio();              // after every jump
    void elcaballoseequivoco(int tipo);   // after every wrong tap
    void tablerocompletado();             // on the completing jump, before its square is painted
    void showAyuda(int error);
    void ocultaayuda();
    void mostrarayuda5();
    void sumarbonus();           // one step of the time bonus
    void nextLevel();
    void mostrartarjetanivel();
    // The end of a run.
    void tiempoAgotado();
    void esperartoquefinal() override;
    void terminarpartida() override;
    void despuesdelapartida();
    // Horseshoes: the charge at a level start (the falling horseshoe is a later screen).
    void cobrarHerradura();
    // What a purchase credits (game/shell/servicios.cpp).
    void herradurascompradas(int n);
    void tryagaincomprados(int n);

    // ---- What the run asks of the screens; each is defined beside its screen. ----
    void transicionconnubes(float opacidad, int duracion) override;  // cloud cover (game/ui/nublado)
    void mostrarIglesias() override;                                  // scenery poses (game/ui/fondo)
    void segundonivel() override;
    void ocultarIglesias(int d) override;
    void escuhargaviotas(int f) override;
    void showBrillo() override;                                       // effect pools (game/ui/efectos)
    void showDestellos(int n);
    void BrillaTablero(int k) override;
    void showvidas() override;                                        // horseshoes (game/rules/vidas)
    void controlVidas();
    void cerrarVidas() override;                                      // the lives window is gone
    void sonidoherrero() override;
    void DarRegalo();
    void PerderHerradura();                                  // the falling horseshoe
    void decidirReintento();                                 // try-again (game/rules/reintento)
    void mostrarReintentar();
    void repetirnivel() override;
    void borrarRetry();
    void preparareintentar() override;
    void seleccionarJugadores() override;                             // players screens (game/players)
    void mostrarmenu() override;                                      // the main menu (game/shell/pantallas)
    void hacerpausa() override;                                       // the pause screen
    void mostrarayuda3();                                    // help overlays (game/ui/ayuda)
    void PlayAyuda5();
    void ayudaconflechas();
    void traducir(const std::string& code) override;                  // the language switch (game/i18n)
    void traducirinstrucciones();
    // The ranking and the achievements (game/ranking/llamadas.cpp).
    void preparaRanking();
    void mostrarRanking() override;
    int getposicion();            // the selected player's rank over every record now; 0 for none
    bool consiguioLogros();       // the run's end: the pending achievements; true when any
    void mostrarLogros() override;
    bool cargologros() const override;     // the achievements window has been built
    void desbloquearLogro(int n) override; // achievement n (1..12) to the game network, for player 1 signed in
    void traducirFantasmas();     // the ghosts in play take the names of the language in force
    void quitarRanking() override;  // a run starts: the ranking list and the achievements window go

    // ---- Where the services and the later screens plug in, each defined beside its part. ----
    void showbannerextra();                                  // adverts (game/shell/servicios.cpp)
    void ocultarbanner2() override;
    void showfullscreenAD(const std::string& lugar) override;
    void cargafullscreenAD(const std::string& lugar) override;
    void actualizarVersion() override;                                // version notice (game/promociones)
    void tirarfoto(int n) override;                                   // capture n (1..3) of the record (game/compartir)
    void mostrarCompartir();                                          // the record screen after a run that beat a best
    void subirRecord() override;                                      // game network: player 1's best score

    void crearSettings() override;  // the settings screen (game/settings), into `objsettings`

private:
    void arrancar();
    void conectarNoticias();  // who hears the session's news, in order
};

}  // namespace zelmor
