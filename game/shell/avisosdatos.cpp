// Telling the player, and standard error, when the saved file could not be loaded or a save
// failed: what happened, where, and what becomes of the player's progress.
#include <cstdio>

#include "game/shell/juego.hpp"

namespace zelmor {

namespace {

void registrar(const std::string& linea) { std::fprintf(stderr, "zelmor: %s\n", linea.c_str()); }

}  // namespace

void Juego::avisarCargaDatos() {
    const CargaDatos& c = cargadatos;
    const std::string archivo = c.archivo.string();
    std::string mensaje;
    switch (c.estado) {
    case CargaDatos::Estado::Nuevo:
    case CargaDatos::Estado::Leido:
        return;
    case CargaDatos::Estado::Apartado:
        registrar("cannot load " + archivo + " (" + c.porque + "); kept as " + c.apartado.string() +
                  ", starting afresh");
        mensaje = "The saved game " + archivo + " could not be loaded: " + c.porque + ".\n\nIt was kept as " +
                  c.apartado.filename().string() + " beside it, and the game starts afresh.";
        break;
    case CargaDatos::Estado::Conservado:
        registrar("cannot load " + archivo + " (" + c.porque + ") nor set it aside (" + c.porqueQuieto +
                  "); it is left as it is and nothing will be saved");
        mensaje = "The saved game " + archivo + " could not be loaded: " + c.porque +
                  ".\n\nIt is left as it is, and nothing of this session will be saved.";
        break;
    }
    eng.platform().alert("Saved game", mensaje, {textos[Texto::Ok]}, [](int) {});
}

void Juego::saveJugadores() {
    if (!cargadatos.guardable()) return;  // the file there was not loaded: never written over
    const Guardado g = zelmor::saveJugadores(*this, *this, eng.platform().documentsDir());
    if (g) return;
    const std::string archivo = cargadatos.archivo.string();
    registrar("cannot save " + archivo + ": " + g.error.message());
    if (avisoguardado) return;  // once a launch is enough for the player
    avisoguardado = true;
    eng.platform().alert("Not saved",
                         "The game could not be saved to " + archivo + ": " + g.error.message() +
                             ".\n\nWhat changes now will be lost at exit unless a later save succeeds.",
                         {textos[Texto::Ok]}, [](int) {});
}

}  // namespace zelmor
