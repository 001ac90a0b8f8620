// Building the pause screen; pausing and resuming a level, leaving the run, the sound switch.
#include "game/ui/pausa.hpp"

#include "game/board/tablero.hpp"
#include "game/i18n/tamanos.hpp"
#include "game/rules/marcador.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/shell/juego.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/ui/ayuda.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"
#include "game/ui/tarjeta.hpp"

namespace zelmor {

namespace {
constexpr float kAnchoPanel = 290;
}

Pausa::Pausa(Juego& juego) : juego_(juego) {
    const float W = juego._W;
    capa = juego.gpausa;

    eng::Node& panel = eng::newRoundedRect(*capa, W / 2, 55 + 295.f / 2, kAnchoPanel, 295, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, juego.textos[Texto::GamePaused], W / 2, 85, 40);
    titulo->name = "objpausa.titulo";
    encajar(*titulo, kAnchoPanel - 20);

    botonsonido = std::make_unique<Boton>(juego, *capa,
                                          OpcionesBoton{.x = W / 2, .y = 155, .ancho = 100, .alto = 60, .tam = 34,
                                                        .estilo = 5, .icono = Icono{"sound_on.png", 55, 55, 1, 1},
                                                        .icono2 = "sound_off.png"});
    botonresume = std::make_unique<Boton>(
        juego, *capa, OpcionesBoton{.x = W / 2, .y = 230, .ancho = 210, .alto = 45, .texto = juego.textos[Texto::Resume], .tam = 34});
    botonexit = std::make_unique<Boton>(juego, *capa,
                                        OpcionesBoton{.x = W / 2, .y = 300, .ancho = 170, .alto = 45,
                                                      .texto = juego.textos[Texto::Exit], .tam = 34, .estilo = 2});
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
    Juego& j = juego_;
    if (!j.pausar()) return;
    if (j.fasejuego < kNivelTerminado) {
        j.gbrillos->visible = false;
        if (j.tablero1) j.tablero1->ocultar();
    }
    if (j.fasejuego == kTarjeta && j.tarjeta) {
        j.tarjeta->capa->visible = false;
        j.tarjeta->activar(false);
    }
    j.gmarcadores->visible = false;
    j.gstatusbar->visible = false;
    capa->visible = true;
}

void Pausa::resume() {
    Juego& j = juego_;
    capa->visible = false;
    j.gmarcadores->visible = true;
    j.gstatusbar->visible = true;
    j.gbrillos->visible = true;
    if (j.fasejuego < kNivelTerminado) {
        if (j.tablero1) j.tablero1->mostrar();
    }
    if (j.fasejuego == kTarjeta && j.tarjeta) {
        j.tarjeta->capa->visible = true;
        j.tarjeta->activar(true);
    }
    j.reanudar();
    if (j.timeattack) j.contrarreloj->cronometroresume = true;
    // a help overlay still open keeps the level halted until it closes
    if (j.ayuda && j.ayuda->abierta()) j.juegodetenido = true;
}

void Pausa::exit() {
    Juego& j = juego_;
    j.estaenpausa = false;
    j.estajugando = false;
    j.ocultarbanner2();
    capa->visible = false;
    j.parar();
    if (j.ayuda) j.ayuda->borrarAyuda();
    if (j.tablero1) {
        j.tablero1->borrarayuda();
        j.tablero1.reset();
    }
    j.juegodetenido = false;
    // Only runs that reached the horseshoe level count among the recent levels.
    if (j.partida.nivel >= j._nivelherradura) {
        registrarultimonivel(j, j.partida.nivel);
        j.saveJugadores();
    }
    j._minimoalphaarcoiris = 0;
    j._maximoalphaarcoiris = 0.9f;
    j.escuhargaviotas(1);
    if (j.hayVidas()) j.showfullscreenAD("Main Menu");
    j.mostrarmenu();
}

void Pausa::cambiarsonido() {
    Juego& j = juego_;
    botonsonido->cambiaGfx();
    // The settings screen's sound button, when that screen is open, swaps its picture too.
    if (j.objsettings) j.objsettings->botonsonido->cambiaGfx();
    j.sonidoactivo = -j.sonidoactivo;
    eng::Audio& audio = j.eng.audio();
    if (j.sonidoactivo == 1) {
        audio.setMasterVolume(volumen_);  // back to what the player had
    } else {
        // muted already from elsewhere: unmuting still brings the sound back
        volumen_ = audio.masterVolume() > 0 ? audio.masterVolume() : 1.f;
        audio.setMasterVolume(0.f);
    }
}

void Pausa::traducir(const std::string& idioma) {
    titulo->text = juego_.textos[Texto::GamePaused];
    titulo->fontSize = tamano(Elemento::TituloPausa, idioma);
    encajar(*titulo, kAnchoPanel - 20);
    botonexit->cambiarTexto(juego_.textos[Texto::Exit]);
    botonresume->cambiarTexto(juego_.textos[Texto::Resume]);
    botonexit->tamTextoMenos(tamano(Elemento::BotonExit, idioma));
    botonresume->tamTextoMenos(tamano(Elemento::BotonResume, idioma));
}

}  // namespace zelmor
