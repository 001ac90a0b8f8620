// The window's frame, its signboard with title and subtitle, and the roof over it.
#include "game/ui/ventana.hpp"


namespace zelmor {

// Puts a window together in one group from back to front: the frame, the tilted signboard with its
// two texts, then the roof, which is drawn over both. Everything is centred from the logical
// width, and the two text pointers stay public so that the wording can change later.
eng::Node& newMarco(eng::Node& padre, float anchopantalla) {
    eng::Node& marco = eng::newImage(padre, "marco-ranking2.png", 457, 662);
    marco.anchorY = 0;  // hangs from the top edge
    marco.x = anchopantalla / 2;
    marco.y = 0;
    marco.yScale = 0.92f;
    return marco;
}

eng::Node& newTecho(eng::Node& padre, float anchopantalla) {
    eng::Node& techo = eng::newImage(padre, "bugambiliastecho.png", 1131, 323);
    techo.x = anchopantalla / 2;
    techo.y = 65;
    techo.xScale = 0.52f;
    techo.yScale = 0.42f;
    return techo;
}

Ventana::Ventana(const Contexto& c, eng::Node& padre, const std::string& t, const std::string& st)
    : capa(eng::newGroup(padre)) {
    newMarco(capa, c.perfil._W);

    eng::Node& cartel = eng::newGroup(capa);
    cartel.x = c.perfil._W / 2 - 10;
    // The picture sits at y 100 inside this group, so its centre lands at -5 and about half of it
    // rises above the frame's top edge.
    cartel.y = -105;
    eng::Node& tabla = eng::newImage(cartel, "cartel12.png", 411, 346);
    tabla.y = 100;
    tabla.xScale = 0.79f;
    tabla.yScale = 0.565f;
    titulo = &eng::newText(cartel, t, 0, 140, 30);
    subtitulo = &eng::newText(cartel, st, 70, 163, 24);
    titulo->rotation = subtitulo->rotation = -2;

    newTecho(capa, c.perfil._W);
}

}  // namespace zelmor
