// What a screen is given instead of the whole game: the engine, the generator, the texts, the
// device and the edition, the layers, the run, the saved players, the screens beside it, the
// operations they share and the services' game side. `Juego`, the composition root, makes one for each screen it builds;
// it is a handful of references, so a screen keeps its own copy.
#pragma once
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/core/aleatorio.hpp"
#include "game/core/datos.hpp"
#include "game/core/edicion.hpp"
#include "game/core/textos.hpp"
#include "game/sesion/sesion.hpp"
#include "game/shell/acciones.hpp"
#include "game/shell/ajustes.hpp"
#include "game/shell/capas.hpp"
#include "game/shell/pantallas.hpp"
#include "game/shell/perfil.hpp"
#include "game/online/redjuego.hpp"
#include "game/store/tienda.hpp"

namespace zelmor {

struct Contexto {
    eng::Engine& eng;
    Aleatorio& aleatorio;
    const Textos& textos;
    const std::vector<std::string>& listaidiomas;  // the language chooser's names
    const Edicion& edicion;
    const Perfil& perfil;
    Capas& capas;
    Sesion& sesion;
    DatosGuardados& datos;
    Pantallas& pantallas;
    Acciones& acciones;
    // The menu's geometry, the flags of start-up, the platform's settings and promotions.
    const GeometriaMenu& geometria;
    Banderas& banderas;
    const AjustesPlataforma& ajustes;
    const Promocion& promo;
    // The outside services' game side.
    RedDeJuego& redjuego;
    Tienda& tienda;

    int random(int a, int b) const { return aleatorio.random(a, b); }
    void play(const std::string& file, int channel = 0) const { eng.audio().play(file, channel); }
};

}  // namespace zelmor
