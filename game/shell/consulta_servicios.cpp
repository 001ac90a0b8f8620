// The names of the outside services' state that the simulator may read.
#include "game/shell/consulta.hpp"
#include "game/shell/juego.hpp"

namespace zelmor {

// Gives nothing for a name it does not know, so that `consultar` can go on to its next source.
std::optional<std::string> consultarServicios(const Juego& j, const std::string& nombre) {
    auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
    if (nombre == "loggedIntoGC") return boolean(j.redjuego.loggedIntoGC);
    if (nombre == "anunciovisible") return boolean(j.publicidad.anunciovisible);
    if (nombre == "retrylibre") return boolean(j.tienda.retrylibre);
    if (nombre == "preciodeluxe") return j.tienda.preciodeluxe;
    if (nombre == "ProductosValidos") {
        // Identifiers are joined by spaces, not commas, with no space at either end. An empty list
        // reads "none", so it cannot be mistaken for a blank value.
        std::string s;
        for (auto& p : j.tienda.ProductosValidos) s += (s.empty() ? "" : " ") + p.productIdentifier;
        return s.empty() ? "none" : s;
    }
    if (nombre == "ybanner") return numeroTexto(j.publicidad.ybanner());
    return std::nullopt;
}

}  // namespace zelmor
