// Building the edit screen with its text field; naming, renaming and deleting a slot.
#include "game/players/editarjugador.hpp"
#include "game/i18n/tamanos.hpp"

#include <initializer_list>
#include <string>

#include "game/core/datos.hpp"
#include "game/core/nombres.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/shell/juego.hpp"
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

EditarJugador::EditarJugador(Juego& juego) : juego_(juego) {
    const float W = juego._W;
    capa = &eng::newGroup(juego.eng.root());
    capa->name = "editarjugadores";

    eng::Node& panel =
        eng::newRoundedRect(*capa, W / 2, (kArribaPanel + kAbajoPanel) / 2, kAnchoPanel, kAbajoPanel - kArribaPanel, 12);
    panel.color = {18, 80, 173, 80};
    titulo = &eng::newText(*capa, "", W / 2, kYTitulo, 42);
    titulo->name = "editarjugadores.titulo";
    etiqueta = &eng::newText(*capa, juego.textos[Texto::Name], W / 2, kYEtiqueta, 30);
    descripcion = &eng::newText(*capa, juego.textos[Texto::ScoreOnline], W / 2, kYDescripcion, 22);
    descripcion->wrapWidth = kAnchoDescripcion;
    descripcion->name = "editarjugadores.descripcion";

    campo = juego.eng.platform().newTextField();
    campo->x = W / 2;
    campo->y = kYCampo;
    campo->width = kAnchoCampo;
    if (juego.isAndroid) {
        campo->height = 45;
        campo->fontSize = 26;
    } else {
        campo->height = 30;
        campo->fontSize = juego.iPad ? 34 : 28;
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
        juego, *capa, OpcionesBoton{.x = W / 2 - 72, .y = kYBotones, .ancho = 120, .alto = 46, .texto = juego.textos[Texto::Delete]});
    botondelete->tablon->image = "botontablonborrar.png";
    juego.eng.assets().checkPicture(botondelete->tablon->image);
    botonok = std::make_unique<Boton>(juego, *capa,
                                      OpcionesBoton{.x = W / 2 + 72, .y = kYBotones, .ancho = 120, .alto = 46,
                                                    .texto = juego.textos[Texto::Ok], .estilo = 2});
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

EditarJugador::~EditarJugador() { juego_.eng.timers().cancel(tmrseguir_); }

void EditarJugador::ponerTitulo() {
    const std::string& idioma = juego_.idioma;
    titulo->text = juego_.textos[Texto::EditPlayer] + " #" + std::to_string(slot_);
    titulo->fontSize = tamano(Elemento::TituloEditarJugador, idioma);
    encajar(*titulo, kAnchoPanel - 20);
}

void EditarJugador::seguirPantalla() {
    campo->visible = capa->effectivelyVisible();
    campo->alpha = kAlfaCampo * capa->effectiveAlpha();
}

void EditarJugador::editarJugador(int slot) {
    Juego& j = juego_;
    auto& timers = j.eng.timers();
    if (slot < 1 || slot > kJugadoresLocales) slot = 1;
    cerrando_ = false;
    slot_ = slot;
    j.jugadorseleccionado = slot;  // the screen acts on the selected slot, always
    ponerTitulo();
    descripcion->text = j.textos[slot == 1 ? Texto::ScoreOnline : Texto::ScoreOnThisDevice];
    campo->setText(j.jugadores[size_t(slot)].nombre);

    j.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    j.eng.to(*capa, {.alpha = 1.f}, {.time = kEntrada});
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
    Juego& j = juego_;
    cerrando_ = true;
    campo->focus(false);
    j.eng.tweens().cancelAll(*capa);
    j.eng.to(*capa, {.alpha = 0.f}, {.time = kSalida, .onComplete = [this] {
                                          juego_.eng.timers().cancel(tmrseguir_);
                                          capa->visible = false;
                                          capa->alpha = 1;
                                          campo->visible = false;
                                          campo->alpha = 0;
                                      }});
    despues();
}

void EditarJugador::ok() {
    Juego& j = juego_;
    if (cerrando_) return;
    Jugador& jugador = j.jugadores[size_t(slot_)];
    const std::string nombre = nombreConfirmado(campo->text());
    if (jugador.bestscore > 0 && nombre.empty()) {  // a player with a score keeps a name
        j.eng.platform().alert("", j.textos[Texto::YourName], {"ok"}, [](int) {});
        return;
    }
    if (nombre != jugador.nombre) j.rankingactualizado = false;
    jugador.nombre = nombre;
    if (nombre.empty()) j.jugadorseleccionado = 1;  // the slot is free again
    cerrar([this] { juego_.objscreenplayers->seleccionarJugadores(); });
}

void EditarJugador::borrar() {
    Juego& j = juego_;
    if (cerrando_) return;
    j.eng.platform().alert(j.textos[Texto::DeletePlayer], j.textos[Texto::SureToDelete], {j.textos[Texto::No], j.textos[Texto::Yes]}, [this](int boton) {
        if (boton == 2 && !cerrando_) cerrar([this] { eliminar(); });  // "Yes"
    });
}

void EditarJugador::eliminar() {
    Juego& j = juego_;
    borrajugadorvacio(j.jugadores, slot_, j.textos);
    j.jugadorseleccionado = 1;
    j.rankingactualizado = false;
    if (contarjugadoresconpuntos(j) == 0) {  // nobody left to measure the ghosts against
        j.nfantasmas = 4;
        j.zerarranking = true;
    }
    j.objscreenplayers->seleccionarJugadores();
    j.saveJugadores();
}

void EditarJugador::traducir() {
    Juego& j = juego_;
    ponerTitulo();
    etiqueta->text = j.textos[Texto::Name];
    descripcion->text = j.textos[slot_ == 1 ? Texto::ScoreOnline : Texto::ScoreOnThisDevice];
    botondelete->cambiarTexto(j.textos[Texto::Delete]);
    botondelete->tamTextoMenos(tamano(Elemento::BotonDelete, j.idioma));
    botonok->cambiarTexto(j.textos[Texto::Ok]);
    botonok->aumentarTamTexto();
}

}  // namespace zelmor
