// The layer stack in its fixed order: each new group lies in front of all earlier ones.
#include "game/shell/capas.hpp"

#include <string>
#include <utility>

namespace zelmor {

namespace {
// One table, so the order and the names cannot drift apart.
const std::pair<const char*, eng::Node* Capas::*> kOrden[] = {
    {"gfondo", &Capas::gfondo}, {"gbrillos", &Capas::gbrillos}, {"glogo", &Capas::glogo},
    {"gmenu", &Capas::gmenu}, {"gbotones", &Capas::gbotones}, {"ganuncios", &Capas::ganuncios},
    {"gjuegofijo", &Capas::gjuegofijo}, {"gtablero", &Capas::gtablero}, {"gpausa", &Capas::gpausa},
    {"gmarcadores", &Capas::gmarcadores}, {"gmarcadornextlevel", &Capas::gmarcadornextlevel},
    {"gbrillosr", &Capas::gbrillosr}, {"granking", &Capas::granking}, {"gcompartirfijo", &Capas::gcompartirfijo},
    {"glogrosfijo", &Capas::glogrosfijo}, {"gsettingsfijo", &Capas::gsettingsfijo},
    {"gvidasfijo", &Capas::gvidasfijo}, {"greintentarfijo", &Capas::greintentarfijo},
    {"gdestellos", &Capas::gdestellos}, {"gplus", &Capas::gplus}, {"gfrentemax", &Capas::gfrentemax},
    {"gstatusbar", &Capas::gstatusbar}, {"gbannerstatusbar", &Capas::gbannerstatusbar},
    {"galerta2", &Capas::galerta2}, {"galerta", &Capas::galerta}, {"gfondonegro", &Capas::gfondonegro},
};
}  // namespace

void crearCapas(Capas& capas, eng::Node& stage) {
    for (auto [nombre, campo] : kOrden) {
        eng::Node& g = eng::newGroup(stage);
        g.name = nombre;
        capas.*campo = &g;
    }
}

eng::Node* capaPorNombre(const Capas& capas, const std::string& nombre) {
    for (auto [n, campo] : kOrden)
        if (nombre == n) return capas.*campo;
    return nullptr;
}

}  // namespace zelmor
