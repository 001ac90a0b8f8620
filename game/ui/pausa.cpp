// Building the pause screen; pausing and resuming a level, leaving the run, the sound switch.
#include "game/ui/pausa.hpp"

#include "game/board/tablero.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/rules/marcador.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/ui/ayuda.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"
#include "game/ui/tarjeta.hpp"

namespace zelmor {

namespace {
// Draws the pause panel once into a shared layer and afterwards only shows or hides it. Pausing
// asks the session first and then hides what the current phase has on screen; resuming puts those
// pieces back before the session runs again, and leaving stops the run, drops the board and ends
// in the main menu. The sound switch works apart from that, keeping the session's flag, the
// remembered volume and the button pictures in step.
constexpr float kAnchoPanel = 290;
}

Pausa::Pausa(const Contexto& c) : c_(c) {
    const float W = c.perfil._W;
    // The layer is borrowed from the context: it is not made here, and the destructor does not
    // remove it.
    capa = c.capas.gpausa;

    // The y is a centre: 55 + 147.5 = 202.5, so the panel spans 55 to 350 and the lowest button,
    // centred at 300 and 45 high, ends inside it at 322.5.
    eng::Node& panel = eng::newRoundedRect(*capa, W / 2, 55 + 295.f / 2, kAnchoPanel, 295, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, c.textos[Texto::GamePaused], W / 2, 85, 40);
    titulo->name = "objpausa.titulo";
    encajar(*titulo, kAnchoPanel - 20);

    botonsonido = std::make_unique<Boton>(c, *capa,
                                          OpcionesBoton{.x = W / 2, .y = 155, .ancho = 100, .alto = 60, .tam = 34,
                                                        .estilo = 5, .icono = Icono{"sound_on.png", 55, 55, 1, 1},
                                                        .icono2 = "sound_off.png"});
    botonresume = std::make_unique<Boton>(
        c, *capa, OpcionesBoton{.x = W / 2, .y = 230, .ancho = 210, .alto = 45, .texto = c.textos[Texto::Resume], .tam = 34});
    botonexit = std::make_unique<Boton>(c, *capa,
                                        OpcionesBoton{.x = W / 2, .y = 300, .ancho = 170, .alto = 45,
                                                      .texto = c.textos[Texto::Exit], .tam = 34, .estilo = 2});
    botonsonido->capa.name = "objpausa.botonsonido";
    botonresume->capa.name = "objpausa.botonresume";
    botonexit->capa.name = "objpausa.botonexit";
    // The switch answers as the finger lands; Resume and Exit when it lifts.
    botonsonido->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Began) cambiarsonido();
        return true;
    };
    botonresume->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) resume();
        return true;
    };
    botonexit->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) exit();
        return true;
    };

    capa->visible = false;
}

Pausa::~Pausa() = default;

void Pausa::hacerpausa() {
    // A refused pause leaves before anything is hidden, so the screen never covers a run that the
    // session did not halt.
    if (!c_.sesion.pausar()) return;
    if (c_.sesion.fasejuego < kNivelTerminado) {
        c_.capas.gbrillos->visible = false;
        if (c_.pantallas.tablero1) c_.pantallas.tablero1->ocultar();
    }
    // The card is deactivated as well as hidden, and `resume` has to undo both.
    if (c_.sesion.fasejuego == kTarjeta && c_.pantallas.tarjeta) {
        c_.pantallas.tarjeta->capa->visible = false;
        c_.pantallas.tarjeta->activar(false);
    }
    if (c_.pantallas.ayuda) c_.pantallas.ayuda->ocultar();
    c_.capas.gmarcadores->visible = false;
    c_.capas.gstatusbar->visible = false;
    capa->visible = true;
}

void Pausa::resume() {
    capa->visible = false;
    c_.capas.gmarcadores->visible = true;
    c_.capas.gstatusbar->visible = true;
    c_.capas.gbrillos->visible = true;
    if (c_.sesion.fasejuego < kNivelTerminado) {
        if (c_.pantallas.tablero1) c_.pantallas.tablero1->mostrar();
    }
    if (c_.sesion.fasejuego == kTarjeta && c_.pantallas.tarjeta) {
        c_.pantallas.tarjeta->capa->visible = true;
        c_.pantallas.tarjeta->activar(true);
    }
    if (c_.pantallas.ayuda) c_.pantallas.ayuda->mostrar();
    // The flags below come after this call, so that an open help overlay has the last word on
    // whether the level stays halted.
    c_.sesion.reanudar();
    if (c_.sesion.timeattack) c_.pantallas.contrarreloj->cronometroresume = true;
    // a help overlay still open keeps the level halted until it closes
    if (c_.pantallas.ayuda && c_.pantallas.ayuda->abierta()) c_.sesion.juegodetenido = true;
}

// The session is stopped before the help and the board go, and the board clears its own help
// before it is destroyed. The menu comes last, once the pause layer is hidden and the level
// reached has been recorded.
void Pausa::exit() {
    c_.sesion.estaenpausa = false;
    c_.sesion.estajugando = false;
    c_.acciones.ocultarbanner2();
    capa->visible = false;
    c_.sesion.parar();
    if (c_.pantallas.ayuda) c_.pantallas.ayuda->borrarAyuda();
    if (c_.pantallas.tablero1) {
        c_.pantallas.tablero1->borrarayuda();
        c_.pantallas.tablero1.reset();
    }
    c_.sesion.juegodetenido = false;
    // Only runs that reached the horseshoe level count among the recent levels.
    if (c_.sesion.partida.nivel >= c_.edicion._nivelherradura) {
        registrarultimonivel(c_.datos, c_.sesion.partida.nivel);
        c_.acciones.saveJugadores();
    }
    c_.sesion._minimoalphaarcoiris = 0;
    c_.sesion._maximoalphaarcoiris = 0.9f;
    c_.acciones.escuhargaviotas(1);
    if (c_.acciones.hayVidas()) c_.acciones.showfullscreenAD("Main Menu");
    c_.acciones.mostrarmenu();
}

// With the sound on at volume 0.6, one press turns the flag to -1, stores 0.6 and sets 0; the next
// turns it to 1 and sets 0.6 again. The volume must be read before it is zeroed, or there would be
// nothing to restore.
void Pausa::cambiarsonido() {
    botonsonido->cambiaGfx();
    // The settings screen's sound button, when that screen is open, swaps its picture too.
    if (c_.pantallas.objsettings) c_.pantallas.objsettings->botonsonido->cambiaGfx();
    // Negation swaps 1 (on) and -1 (muted), so the flag must hold one of those two: a 0 would
    // never change.
    c_.sesion.sonidoactivo = -c_.sesion.sonidoactivo;
    eng::Audio& audio = c_.eng.audio();
    if (c_.sesion.sonidoactivo == 1) {
        audio.setMasterVolume(volumen_);  // back to what the player had
    } else {
        // muted already from elsewhere: unmuting still brings the sound back
        volumen_ = audio.masterVolume() > 0 ? audio.masterVolume() : 1.f;
        audio.setMasterVolume(0.f);
    }
}

// The texts come from the context, which must already hold the new language; `idioma` only selects
// the sizes. The title gets its new text and full size before it is fitted, because the earlier
// fit was for other words.
void Pausa::traducir(const std::string& idioma) {
    titulo->text = c_.textos[Texto::GamePaused];
    titulo->fontSize = tamano(Elemento::TituloPausa, idioma);
    encajar(*titulo, kAnchoPanel - 20);
    botonexit->cambiarTexto(c_.textos[Texto::Exit]);
    botonresume->cambiarTexto(c_.textos[Texto::Resume]);
    botonexit->tamTextoMenos(tamano(Elemento::BotonExit, idioma));
    botonresume->tamTextoMenos(tamano(Elemento::BotonResume, idioma));
}

}  // namespace zelmor
