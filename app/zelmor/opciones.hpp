// The desktop game's command line: what a player may ask for when starting it, read in the
// usual form (long options, "--name VALUE" or "--name=VALUE", "--" ends the options).
#pragma once
#include <string>
#include <vector>

namespace zelmor {

struct Opciones {
    bool ayuda = false;        // --help: the usage, then exit 0
    bool version = false;      // --version
    bool pantallacompleta = false;  // --fullscreen
    int ancho = 0, alto = 0;   // --window WxH in window points; 0: the remembered or fitted size
    std::string datos;         // --data DIR
    bool benchStartup = false; // --bench-startup, for make bench only (not in the usage)
    std::string error;         // not empty: what is wrong with the command line (exit 2)
};

Opciones leerOpciones(const std::vector<std::string>& args);  // args without the program name
const char* textoUso();        // the usage, as --help prints it
std::string textoVersion();    // as --version prints it

// `ZELMOR_BUILD`, a developer's switch to play another edition on the desktop, in the words of
// the simulator's build line: "deluxe=1 platform=ios" (keys `deluxe` 0/1, `platform` ios,
// android or amazon). Unset or empty: the shipped flags. A word it cannot read is `error`.
struct BuildFlags;
bool leerEdicion(const std::string& texto, BuildFlags& flags, std::string& error);

// "480x720" -> 480, 720; false when it is not a size a window can have.
bool leerTamano(const std::string& s, int& ancho, int& alto);

}  // namespace zelmor
