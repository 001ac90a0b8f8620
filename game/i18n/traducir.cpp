// The language switch: refills the vocabulary and puts the screens that stay alive into it,
// with the sizes each language needs.
#include "game/players/editarjugador.hpp"
#include "game/core/jugador.hpp"
#include "game/players/pantallajugadores.hpp"
#include "game/rules/marcador.hpp"
#include "game/shell/juego.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/pausa.hpp"

namespace zelmor {

void Juego::traducir(const std::string& code) {
    // 1.
    idioma = code;
    idioma = vocabulario(textos, code, ajustes.nombretienda);
    eng.fonts().setLanguage(idioma);  // ideographs in this language's forms, its line breaks
    // 2-7. the screens built at start-up
    objpausa->traducir(idioma);
    objscreenplayers->traducir();
    editarjugadores->traducir();
    menu->traducir();
    marcador->traducir(idioma);
    traducirFantasmas();
    // 8.
    traducirinstrucciones();
    // 9. the class names of the players, as the ranking and the rows show them
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        Jugador& p = jugadores[size_t(i)];
        p.status = getStatus(p.bestlevel, double(p.bestscore), textos).nombre;
    }
}

void Juego::traducirinstrucciones() {
    marcador->traducirinstrucciones(idioma);
    objstatus->aplicarTamanos();
    menu->aplicarTamanoNombre();
}

}  // namespace zelmor
