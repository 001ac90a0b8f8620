// Building the edit screen with its text field; naming, renaming and deleting a slot.
#include "game/players/editarjugador.hpp"
#include "game/i18n/tamanos.hpp"

#include <initializer_list>
#include <string>

#include "game/core/datos.hpp"
#include "game/core/nombres.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/encajar.hpp"

namespace zelmor {

namespace {

constexpr float kAnchoPanel = 290, kArribaPanel = 18, kAbajoPanel = 335;
constexpr float kYTitulo = 52, kYEtiqueta = 103, kYCampo = 145, kYDescripcion = 222, kYBotones = 292;
constexpr float kAnchoCampo = 240;
constexpr float kAnchoDescripcion = 250;

}  // namespace

std::array<Jugador, 17>& borrajugadorvacio(std::array<Jugador, 17>& jugadores, int slot, const Textos& textos) {
    if (slot < 1 || slot > kJugadoresLocales) return jugadores;
    if (slot == 1) {
        jugadores[1] = newPlayer(1, "", textos);
        return jugadores;
    }
    for (int i = slot; i < kJugadoresLocales; ++i) {
        jugadores[size_t(i)] = std::move(jugadores[size_t(i) + 1]);
        jugadores[size_t(i)].id = i;
    }
    jugadores[kJugadoresLocales] = newPlayer(kJugadoresLocales, "", textos);
    return jugadores;
}

EditarJugador::EditarJugador(const Contexto& c) : c_(c) {
    const float W = c_.perfil._W;
    capa = &eng::newGroup(c_.eng.root());
    capa->name = "editarjugadores";

    eng::Node& panel =
        eng::newRoundedRect(*capa, W / 2, (kArribaPanel + kAbajoPanel) / 2, kAnchoPanel, kAbajoPanel - kArribaPanel, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, "", W / 2, kYTitulo, 42);
    titulo->name = "editarjugadores.titulo";
    etiqueta = &eng::newText(*capa, c_.textos[Texto::Name], W / 2, kYEtiqueta, 30);
    descripcion = &eng::newText(*capa, c_.textos[Texto::ScoreOnline], W / 2, kYDescripcion, 22);
    descripcion->wrapWidth = kAnchoDescripcion;
    descripcion->name = "editarjugadores.descripcion";

    campo = c_.eng.platform().newTextField();
    campo->x = W / 2;
    campo->y = kYCampo;
    campo->width = kAnchoCampo;
    if (c_.edicion.isAndroid) {
        campo->height = 45;
        campo->fontSize = 26;
    } else {
        campo->height = 30;
        campo->fontSize = c_.perfil.iPad ? 34 : 28;
    }
    campo->visible = false;
    campo->alpha = 0;
    // The cut happens here rather than in the field, so that every keyboard behaves the same:
    // at most 12 bytes, never half a character, and nothing the saved file cannot hold.
    campo->onEditing = [this](const std::string& texto) {
        std::string limpio = limpiarNombre(texto);
        if (limpio != texto) campo->setText(limpio);
    };
    campo->onSubmitted = [this](const std::string&) { campo->focus(false); };

    // Delete is a plank like Ok beside it, stained red: the one button here that loses something.
    botondelete = std::make_unique<Boton>(
        c_, *capa, OpcionesBoton{.x = W / 2 - 72, .y = kYBotones, .ancho = 120, .alto = 46, .texto = c_.textos[Texto::Delete]});
    botondelete->tablon->image = "botontablonborrar.png";
    c_.eng.assets().checkPicture(botondelete->tablon->image);
    botonok = std::make_unique<Boton>(c_, *capa,
                                      OpcionesBoton{.x = W / 2 + 72, .y = kYBotones, .ancho = 120, .alto = 46,
                                                    .texto = c_.textos[Texto::Ok], .estilo = 2});
    botondelete->capa.name = "editarjugadores.botondelete";
    botonok->capa.name = "editarjugadores.botonok";
    botondelete->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) borrar();
        return true;
    };
    botonok->touch = [this](Boton&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended) ok();
        return true;
    };

    traducir();
    capa->visible = false;
}

EditarJugador::~EditarJugador() { c_.eng.timers().cancel(tmrseguir_); }

void EditarJugador::ponerTitulo() {
    const std::string& idioma = c_.datos.idioma;
    titulo->text = c_.textos[Texto::EditPlayer] + " #" + std::to_string(slot_);
    titulo->fontSize = tamano(Elemento::TituloEditarJugador, idioma);
    encajar(*titulo, kAnchoPanel - 20);
}

void EditarJugador::seguirPantalla() {
    campo->visible = capa->effectivelyVisible();
    campo->alpha = kAlfaCampo * capa->effectiveAlpha();
}

void EditarJugador::editarJugador(int slot) {
    auto& timers = c_.eng.timers();
    if (slot < 1 || slot > kJugadoresLocales) slot = 1;
    cerrando_ = false;
    slot_ = slot;
    c_.datos.jugadorseleccionado = slot;  // the screen acts on the selected slot, always
    ponerTitulo();
    descripcion->text = c_.textos[slot == 1 ? Texto::ScoreOnline : Texto::ScoreOnThisDevice];
    campo->setText(c_.datos.jugadores[size_t(slot)].nombre);

    c_.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    c_.eng.to(*capa, {.alpha = 1.f}, {.time = kEntrada});
    // The field is the platform's, outside the scene: it follows the screen frame by frame.
    timers.cancel(tmrseguir_);
    seguirPantalla();
    tmrseguir_ = timers.every(1, [this] { seguirPantalla(); });
    // The screen is there to type a name: the keys go to the field from the first moment, on the
    // first visit and when renaming alike (a desktop's keyboard hides nothing of the note).
    focoenCampo();
}

void EditarJugador::focoenCampo() { campo->focus(true); }

void EditarJugador::cerrar(std::function<void()> despues) {
    cerrando_ = true;
    campo->focus(false);
    c_.eng.tweens().cancelAll(*capa);
    c_.eng.to(*capa, {.alpha = 0.f}, {.time = kSalida, .onComplete = [this] {
                                          c_.eng.timers().cancel(tmrseguir_);
                                          capa->visible = false;
                                          capa->alpha = 1;
                                          campo->visible = false;
                                          campo->alpha = 0;
                                      }});
    despues();
}

void EditarJugador::ok() {
    if (cerrando_) return;
    Jugador& jugador = c_.datos.jugadores[size_t(slot_)];
    const std::string nombre = nombreConfirmado(campo->text());
    if (jugador.bestscore > 0 && nombre.empty()) {  // a player with a score keeps a name
        c_.eng.platform().alert("", c_.textos[Texto::YourName], {"ok"}, [](int) {});
        return;
    }
    if (nombre != jugador.nombre) c_.banderas.rankingactualizado = false;
    jugador.nombre = nombre;
    if (nombre.empty()) c_.datos.jugadorseleccionado = 1;  // the slot is free again
    cerrar([this] { c_.pantallas.objscreenplayers->seleccionarJugadores(); });
}

void EditarJugador::borrar() {
    if (cerrando_) return;
    c_.eng.platform().alert(c_.textos[Texto::DeletePlayer], c_.textos[Texto::SureToDelete], {c_.textos[Texto::No], c_.textos[Texto::Yes]}, [this](int boton) {
        if (boton == 2 && !cerrando_) cerrar([this] { eliminar(); });  // "Yes"
    });
}

void EditarJugador::eliminar() {
    borrajugadorvacio(c_.datos.jugadores, slot_, c_.textos);
    c_.datos.jugadorseleccionado = 1;
    c_.banderas.rankingactualizado = false;
    if (contarjugadoresconpuntos(c_.datos) == 0) {  // nobody left to measure the ghosts against
        c_.datos.nfantasmas = 4;
        c_.datos.zerarranking = true;
    }
    c_.pantallas.objscreenplayers->seleccionarJugadores();
    c_.acciones.saveJugadores();
}

void EditarJugador::traducir() {
    ponerTitulo();
    etiqueta->text = c_.textos[Texto::Name];
    descripcion->text = c_.textos[slot_ == 1 ? Texto::ScoreOnline : Texto::ScoreOnThisDevice];
    botondelete->cambiarTexto(c_.textos[Texto::Delete]);
    botondelete->tamTextoMenos(tamano(Elemento::BotonDelete, c_.datos.idioma));
    botonok->cambiarTexto(c_.textos[Texto::Ok]);
    botonok->aumentarTamTexto();
}

}  // namespace zelmor
