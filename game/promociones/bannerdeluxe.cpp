// Building the deluxe poster and one run of its call to buy.
#include "game/promociones/bannerdeluxe.hpp"

#include "game/ui/sparkle.hpp"

namespace zelmor {

namespace {
constexpr eng::Color kBlanco{255, 255, 255, 255}, kNegro{0, 0, 0, 255};

// A white text over its black copy `d` units down and right; the copy first, under it.
std::pair<eng::Node*, eng::Node*> conSombra(eng::Node& g, const std::string& t, float x, float y, float tam, float d) {
    eng::Node& s = eng::newText(g, t, x + d, y + d, tam);
    s.color = kNegro;
    eng::Node& n = eng::newText(g, t, x, y, tam);
    n.color = kBlanco;
    // The text goes first in the pair although its shadow was created first; callers unpack in
    // this order.
    return {&n, &s};
}
}  // namespace

// The origin is the poster's centre, so x runs from -162.5 to 162.5 and y from -243.75 to 243.75.
// Creation order is also stacking order: the poster goes first and the close button last.
BannerDeluxe::BannerDeluxe(const Contexto& c, eng::Node& padre, const std::string& texto) : capa(eng::newGroup(padre)), c_(c) {
    capa.name = "bannerdeluxe";
    poster = &eng::newImage(capa, "bannerdeluxe.jpg", kAncho, kAlto);
    poster->name = "bannerdeluxe.poster";
    poster->hitTestable = true;

    // What the deluxe edition adds, left-aligned inside the poster's panel.
    const bool estrecho = c_.datos.idioma == "el" || c_.datos.idioma == "ru";
    // The loop below counts by `lineas`, so this list needs as many keys as that array has places,
    // and `animar` a beat for each.
    const Texto claves[] = {Texto::UnlimitedPlay, Texto::RemoveAds, Texto::AndMore};
    for (size_t i = 0; i < lineas.size(); ++i) {
        // The lines fall at y -35, 5 and 45, starting 24 units in from the left edge. Greek and
        // Russian take the smaller size, 21 instead of 30.
        auto [n, s] = conSombra(capa, "- " + c_.textos[claves[i]], -kAncho / 2 + 24, -35 + 40 * float(i), estrecho ? 21 : 30, 2);
        for (eng::Node* t : {n, s}) {
            t->anchorX = 0;
            t->align = eng::Align::Left;
            t->fitWidth = kAncho - 48;
        }
        lineas[i] = n;
        sombraslineas[i] = s;
        n->name = "bannerdeluxe.linea" + std::to_string(i + 1);
    }

    brillo1 = std::make_unique<Sparkle>(c_, capa, 0, -165, 300, 65, 15);
    brillo2 = std::make_unique<Sparkle>(c_, capa, 0, -150, 235, 60, 25);
    brillo2->capa.rotation = -10;
    // The sparkles run from construction on; `animar` and `parar` leave them alone, and the
    // destructor ends them.
    brillo1->animar();
    brillo2->animar();

    // One of several boards by chance: a 3 gives botontablon3.png. At its scale it measures about
    // 365 by 91, some 20 units wider than the poster on each side.
    tablon = &eng::newImage(capa, "botontablon" + std::to_string(c_.random(1, 5)) + ".png", 440, 130);
    tablon->x = 0;
    tablon->y = kAlto / 2 - 52;
    tablon->xScale = 0.83f;
    tablon->yScale = 0.7f;

    // The price at the panel's upper right, only when there is one.
    std::tie(precio, sombraprecio) = conSombra(capa, texto, kAncho / 2 - 62, -78, 35, 1);
    precio->name = "bannerdeluxe.precio";
    precio->fitWidth = sombraprecio->fitWidth = 110;
    // An empty price or "0" only hides the two nodes. They must still exist, because `animar` and
    // `parar` use them without a check.
    precio->visible = sombraprecio->visible = !texto.empty() && texto != "0";

    caballo = &eng::newImage(capa, "caballosilbando3.png", 193, 173);
    caballo->x = kAncho / 2 - 22 + (c_.perfil.iPad ? 8 : 0);
    caballo->y = 92;
    caballo->xScale = caballo->yScale = 1.25f;
    if (c_.perfil.navidad) {  // on the knight's head
        // Placed from the knight's position, so it follows the iPad shift of 8 units.
        eng::Node& gorro = eng::newImage(capa, "santaclaushat.png", 100, 90);
        gorro.x = caballo->x - 24;
        gorro.y = caballo->y - 98;
        gorro.xScale = gorro.yScale = 0.6f;
        gorro.rotation = -12;
        gorro.name = "bannerdeluxe.gorro";
    }

    // Created after the knight, who reaches over the board, so that the words stay on top of him.
    std::tie(comprar, sombracomprar) = conSombra(capa, c_.textos[Texto::BuyNow], tablon->x, tablon->y, 45, 2);
    comprar->fitWidth = sombracomprar->fitWidth = 300;
    comprar->name = "bannerdeluxe.comprar";

    cerrar = &eng::newImage(capa, "closewindow.png", 45, 45);
    cerrar->x = -kAncho / 2 + 8;
    cerrar->y = -kAlto / 2 + 8;
    cerrar->hitTestable = true;
    cerrar->name = "bannerdeluxe.cerrar";
}

BannerDeluxe::~BannerDeluxe() {
    // The order matters: the tweens let go of the nodes first, then the sparkles, which live
    // inside `capa`, and the group goes last. Left to the members' own destruction, the sparkles
    // would outlive their group.
    parar();
    brillo1.reset();
    brillo2.reset();
    capa.removeSelf();
}

// Everything is scheduled in one go and the call returns at once; the delays make the sequence,
// whose last beat ends at 3450 + 250 = 3700 ms.
void BannerDeluxe::animar() {
    eng::Tweens& tw = c_.eng.tweens();
    // grows at `desde` (for `dura` ms), back to its own size and straight at `vuelve`
    const auto latido = [&tw](std::initializer_list<eng::Node*> nodos, int desde, int dura, float escala, float giro,
                              int vuelve) {
        // The return must not start before the growth ends: the price grows from 1000 to 1250,
        // holds, and shrinks from 1350 to 1600. It goes back to scale 1, so a node built at
        // another scale, such as the board or the knight, cannot be passed here.
        for (eng::Node* n : nodos) {
            tw.to(*n, {.xScale = escala, .yScale = escala, .rotation = giro}, {.time = dura, .delay = desde});
            tw.to(*n, {.xScale = 1.f, .yScale = 1.f, .rotation = 0.f}, {.time = 250, .delay = vuelve});
        }
    };
    latido({precio, sombraprecio}, 1000, 250, 1.4f, 0, 1350);
    latido({lineas[0], sombraslineas[0]}, 1400, 250, 1.1f, 0, 1650);
    latido({lineas[1], sombraslineas[1]}, 1800, 250, 1.1f, 0, 2050);
    latido({lineas[2], sombraslineas[2]}, 2050, 250, 1.1f, 0, 2300);
    // Drawn once for each beat, so that text and shadow tilt by the same angle.
    const float r1 = float(c_.random(-3, 3)), r2 = float(c_.random(-3, 3)), r3 = float(c_.random(-3, 3));
    latido({comprar, sombracomprar}, 2500, 100, 1.3f, r1, 2600);
    latido({comprar, sombracomprar}, 2900, 100, 1.3f, r2, 3000);
    latido({comprar, sombracomprar}, 3200, 100, 1.4f, r3, 3450);
}

// The nodes listed here are the ones `animar` moves; one added there must be added here too, or
// its tween would outlast the poster. Scale and tilt are not reset.
void BannerDeluxe::parar() {
    eng::Tweens& tw = c_.eng.tweens();
    for (eng::Node* n : {precio, sombraprecio, comprar, sombracomprar}) tw.cancelAll(*n);
    for (size_t i = 0; i < lineas.size(); ++i) {
        tw.cancelAll(*lineas[i]);
        tw.cancelAll(*sombraslineas[i]);
    }
}

}  // namespace zelmor
