// Building the players screen, its labels and selector, and what its rows and buttons do.
#include "game/players/pantallajugadores.hpp"
#include "game/i18n/tamanos.hpp"

#include <initializer_list>
#include <string>

#include "game/core/datos.hpp"
#include "game/players/editarjugador.hpp"
#include "game/shell/menu.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"

namespace zelmor {

namespace {

// A free slot reads quieter than a name, in the whitewash of the terrace rather than pure white,
// and stays legible on the pale panel and on the dark glass of the selector alike.
constexpr eng::Color kEtiquetaLibre{243, 239, 230, 230};
// The panel spans y 18 to 395. The eighth row, centred at 364, ends at 381 and so stays inside it,
// while the buttons at 440 stand below.
constexpr float kAnchoPanel = 290, kArribaPanel = 18, kAbajoPanel = 395;
constexpr float kYTitulo = 52;
constexpr float kYPrimeraFila = 98, kPasoFila = 38;
constexpr float kAnchoFila = 260, kAltoFila = 34;
constexpr float kYBotones = 440;

}  // namespace

PantallaJugadores::PantallaJugadores(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W;
    capa = &eng::newGroup(c_.eng.root());
    capa->name = "objscreenplayers";

    eng::Node& panel =
        eng::newRoundedRect(*capa, W / 2, (kArribaPanel + kAbajoPanel) / 2, kAnchoPanel, kAbajoPanel - kArribaPanel, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, c_.textos[Texto::SelectPlayer], W / 2, kYTitulo, 42);
    titulo->name = "objscreenplayers.titulo";

    // The selector lies under the rows, so that the row's frame and name stay on top of it.
    selector = &eng::newImage(*capa, "banner2.png", kAnchoFila + 16, kAltoFila + 14);
    selector->x = W / 2;
    selector->alpha = 0.6f;  // glass, as the menu's name plate
    selector->name = "objscreenplayers.selector";

    // Slots count from 1, so `filas[0]` stays empty with null nodes and the row number serves as
    // index, slot and touch argument alike.
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        Fila& f = filas[size_t(i)];
        f.marco = &eng::newRoundedRect(*capa, W / 2, yFila(i), kAnchoFila, kAltoFila, 8);
        f.marco->color = {255, 255, 255, 18};
        f.marco->strokeColor = {255, 255, 255, 70};
        f.marco->strokeWidth = 1;
        // A row answers when the finger comes down, Edit and Ok when it lifts. `i` is captured by
        // value because the handler outlives the loop.
        f.marco->onTouch = [this, i](eng::Node&, const eng::TouchEvent& e) {
            if (e.phase == eng::Phase::Began) selectplayer(i);
            return true;
        };
        f.etiqueta = &eng::newText(*capa, "", W / 2, yFila(i), 30);
        f.etiqueta->name = "objscreenplayers.fila" + std::to_string(i);
    }

    botonedit = std::make_unique<Boton>(
        c_, *capa, OpcionesBoton{.x = W / 2 - 72, .y = kYBotones, .ancho = 120, .alto = 46, .texto = c_.textos[Texto::Edit]});
    botonok = std::make_unique<Boton>(c_, *capa,
                                      OpcionesBoton{.x = W / 2 + 72, .y = kYBotones, .ancho = 120, .alto = 46,
                                                    .texto = c_.textos[Texto::Ok], .estilo = 2});
    botonedit->capa.name = "objscreenplayers.botonedit";
    botonok->capa.name = "objscreenplayers.botonok";
    botonedit->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) editar();
        return true;
    };
    botonok->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) ok();
        return true;
    };

    // These two come last: they write to the title, both buttons, the rows and the selector, all
    // of which must exist by now.
    traducir();
    atualizaScreenPlayers();
    capa->visible = false;
}

// Defined here and not in the header, where `Boton` is only declared: the `unique_ptr` members
// need the whole type to destroy it.
PantallaJugadores::~PantallaJugadores() = default;

// Rows count from 1: row 1 is at 98, row 3 at 98 + 2 * 38 = 174.
float PantallaJugadores::yFila(int fila) const { return kYPrimeraFila + float(fila - 1) * kPasoFila; }

// Rewrites all the rows from the saved data, so call it after a change to a name, a slot or the
// selection made elsewhere.
void PantallaJugadores::atualizaScreenPlayers() {
    const float tamNombres = tamano(Elemento::NombresLista, c_.datos.idioma);
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        eng::Node& t = *filas[size_t(i)].etiqueta;
        const std::string& nombre = c_.datos.jugadores[size_t(i)].nombre;
        if (!nombre.empty()) {
            t.text = nombre;
            t.color = {255, 255, 255, 255};
        } else if (i == 1) {
            // Slot 1 is the owner's and is never offered as free: unnamed, it asks for a name in
            // full white, where an empty slot 3 shows its number in brackets and the quieter
            // colour.
            t.text = c_.textos[Texto::YourName];
            t.color = {255, 255, 255, 255};
        } else {
            t.text = "[" + c_.textos[Texto::Player] + " #" + std::to_string(i) + "]";
            t.color = kEtiquetaLibre;
        }
        t.fontSize = tamNombres;
        encajar(t, kAnchoFila - 14);
    }
    // A slide still running would overwrite the position set here, so it is cancelled first; the
    // selector then jumps without animation.
    c_.eng.tweens().cancelAll(*selector);
    selector->y = yFila(c_.datos.jugadorseleccionado);
}

void PantallaJugadores::seleccionarJugadores() {
    atualizaScreenPlayers();
    // A second call within the wait replaces the pending opening instead of adding another.
    c_.eng.timers().cancel(tmreditar_);
    // This screen stays hidden in this case. The edit screen calls back here as its 100 ms
    // fade-out begins, so the 200 ms wait lets it finish closing before it opens again. If the
    // owner confirms an empty name, the same path asks once more.
    if (contarjugadoresconpuntos(c_.datos) < 2 && c_.datos.jugadores[1].nombre.empty()) {
        // the owner names slot 1 before anything else
        tmreditar_ = c_.eng.timers().after(kEsperaEdicion, [this] { c_.pantallas.editarjugadores->editarJugador(1); });
        return;
    }
    c_.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    c_.eng.to(*capa, {.alpha = 1.f}, {.time = kEntrada});
}

// The first touch selects a row, a touch on the row already selected opens it for editing. The
// selection changes at once, not when the slide ends, so a quick second touch already counts as
// the editing one.
void PantallaJugadores::selectplayer(int fila) {
    c_.acciones.sonidoCristal();
    if (fila == c_.datos.jugadorseleccionado) {
        ocultar();
        c_.pantallas.editarjugadores->editarJugador(fila);
        return;
    }
    c_.eng.tweens().cancelAll(*selector);
    c_.eng.to(*selector, {.y = yFila(fila)}, {.time = kSelector});
    c_.datos.jugadorseleccionado = fila;
}

void PantallaJugadores::editar() {
    ocultar();
    c_.pantallas.editarjugadores->editarJugador(c_.datos.jugadorseleccionado);
}

void PantallaJugadores::ok() {
    // not before the menu has gone: its own hide would otherwise come after this showing
    if (c_.pantallas.menu && c_.pantallas.menu->capa->visible) return;
    ocultar();
    const int sel = c_.datos.jugadorseleccionado;
    Jugador& jugador = c_.datos.jugadores[size_t(sel)];
    // Slot 1 may play unnamed, the others may not. Naming the slot leads back to this screen,
    // where Ok has to be pressed again to play.
    if (sel != 1 && jugador.nombre.empty()) {  // a free slot is named before it plays
        c_.pantallas.editarjugadores->editarJugador(sel);
        return;
    }
    // Players are told apart by the address of their slot, so confirming the same slot keeps the
    // ranking as it is. A deletion moves players between slots without changing addresses, which
    // is why `eliminar` clears the flag itself.
    if (c_.sesion.partida.jugador != &jugador) c_.banderas.rankingactualizado = false;
    c_.sesion.partida.jugador = &jugador;
    // The edit screen's own Ok does not save, so a new name is also written by this call.
    c_.acciones.saveJugadores();
    c_.acciones.mostrarmenu();
}

// Hides at once, without a fade. The fade-in is cancelled first, or it would go on changing the
// opacity of a hidden screen, and a half-reached opacity is put back to 1.
void PantallaJugadores::ocultar() {
    c_.eng.tweens().cancelAll(*capa);
    capa->visible = false;
    capa->alpha = 1;
}

// Text comes before size, and the title is fitted last, to 290 - 20 = 270 units. The row labels
// are not renewed here: `seleccionarJugadores` rewrites them at the next opening.
void PantallaJugadores::traducir() {
    const std::string& idioma = c_.datos.idioma;
    titulo->text = c_.textos[Texto::SelectPlayer];
    titulo->fontSize = tamano(Elemento::TituloJugadores, idioma);
    encajar(*titulo, kAnchoPanel - 20);
    botonok->cambiarTexto(c_.textos[Texto::Ok]);
    botonok->aumentarTamTexto();
    botonedit->cambiarTexto(c_.textos[Texto::Edit]);
    botonedit->tamTextoMenos(tamano(Elemento::BotonEdit, idioma));
}
}  // namespace zelmor
