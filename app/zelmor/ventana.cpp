// The file is two lines, "window WxH" and "fullscreen 0|1"; unknown lines are left out.
#include "app/zelmor/ventana.hpp"

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/zelmor/opciones.hpp"
#include "engine/files.hpp"

namespace zelmor {

namespace fs = std::filesystem;

// A relative or empty XDG_CONFIG_HOME is passed over for HOME. With neither, the empty path makes
// leerVentana return the defaults and guardarVentana return false.
fs::path archivoVentana() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return fs::path(config) / "zelmor" / "window";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".config" / "zelmor" / "window";
    return {};
}

Ventana leerVentana(const fs::path& archivo) {
    Ventana v;
    if (archivo.empty()) return v;
    const auto texto = eng::readSmallFile(archivo, 4096);
    if (!texto) return v;
    std::istringstream in(*texto);
    std::string clave, valor;
    while (in >> clave >> valor) {
        // leerTamano leaves its outputs alone on failure, so both are cleared here; otherwise a
        // bad line after a good one would keep the earlier size.
        if (clave == "window" && !leerTamano(valor, v.ancho, v.alto)) v.ancho = v.alto = 0;
        else if (clave == "fullscreen") v.pantallacompleta = valor == "1";
    }
    return v;
}

bool guardarVentana(const fs::path& archivo, const Ventana& v) {
    if (archivo.empty()) return false;
    std::error_code ec;
    // With `ec` given, a folder that cannot be made does not throw; the result returned is that of
    // the write below.
    fs::create_directories(archivo.parent_path(), ec);
    std::string texto;
    // An unknown size writes no line, so it reads back as 0.
    if (v.ancho > 0 && v.alto > 0) texto += "window " + std::to_string(v.ancho) + 'x' + std::to_string(v.alto) + "\n";
    texto += std::string("fullscreen ") + (v.pantallacompleta ? "1" : "0") + "\n";
    return eng::writeFileAtomically(archivo, texto);
}

}  // namespace zelmor
