// The window as the player left it (its size and whether it was in full screen), kept between
// launches in a small file of its own under $XDG_CONFIG_HOME/zelmor (~/.config/zelmor): a
// setting of this computer, not of the players, so never in the saved game.
#pragma once
#include <filesystem>

namespace zelmor {

struct Ventana {
    int ancho = 0, alto = 0;  // points; 0: not known
    bool pantallacompleta = false;
};

std::filesystem::path archivoVentana();  // where it is kept; empty when there is no home at all
// Anything unreadable (no file, a damaged one, a size no window can have) reads as not known.
Ventana leerVentana(const std::filesystem::path& archivo);
bool guardarVentana(const std::filesystem::path& archivo, const Ventana& v);  // atomically

}  // namespace zelmor
