// Building the ranking list, its slots and avatars, and the scroll to the highlighted slot.
#include "game/ranking/ranking.hpp"

#include <algorithm>

#include "engine/scroll_view.hpp"
#include "game/core/clasificacion.hpp"
#include "game/core/numeros.hpp"
#include "game/core/shownumero.hpp"
#include "game/ui/bannernivel.hpp"
#include "game/ui/sello.hpp"

namespace zelmor {

namespace {

constexpr float kAltoBanda = 70;
// Ghost k's portrait; every name written out, so that no picture name is ever made of data.
constexpr const char* kFotosFantasmas[] = {"fantasma1.jpg", "fantasma2.jpg", "fantasma3.jpg", "fantasma4.jpg",
                                           "fantasma5.jpg", "fantasma6.jpg", "fantasma7.jpg", "fantasma8.jpg"};

float tamanoNombre(const std::string& idioma) {
    if (idioma == "el" || idioma == "ru") return 17;
    if (idioma == "ja" || idioma == "ko" || idioma == "zh-Hans" || idioma == "zh-Hant") return 20;
    return 22;
}

eng::Node& texto(eng::Node& padre, const std::string& t, float x, float y, float tam, eng::Align align) {
    eng::Node& n = eng::newText(padre, t, x, y, tam);
    n.align = align;
    n.anchorX = align == eng::Align::Left ? 0.f : align == eng::Align::Right ? 1.f : 0.5f;
    return n;
}

}  // namespace

FotoFb::FotoFb(const Contexto& c, eng::Node& padre, const Jugador& jugador, int clase, int posicion)
    : capa(eng::newGroup(padre)) {
    const bool fantasma = jugador.id >= 9 && jugador.id <= 16;
    foto = &eng::newImage(capa, fantasma ? kFotosFantasmas[jugador.id - 9] : "anonimo2.jpg", 50, 50);
    foto->name = "fotofb";
    eng::newImage(capa, "marcofoto.png", 60, 60);
    banner = std::make_unique<BannerNivel>(c, capa, clase, BannerNivel::kMiniatura);
    banner->capa.y = -27;
    banner->capa.xScale = banner->capa.yScale = 0.12f;
    banner->capa.visible = clase != 0;
    sello = std::make_unique<Sello>(c, capa, posicion);
    sello->capa.x = 22;
    sello->capa.y = 22;
    sello->capa.xScale = sello->capa.yScale = posicion >= 1 && posicion <= 3 ? 0.22f : 0.18f;
    sello->capa.visible = posicion != 0;
}

FotoFb::~FotoFb() = default;

Ranking::Ranking(const Contexto& c, eng::Node& padre, std::span<const Jugador> lista, int idseleccionado)
    : capa(eng::newGroup(padre)), c_(c) {
    capa.name = "ranking1";
    capa.visible = false;
    const float W = c_.perfil._W;
    // The backdrop under the list.
    eng::Node& fondo = eng::newRect(capa, W / 2, c_.perfil._H / 2, c_.perfil._WT * 2, c_.perfil._H * 2);
    fondo.color = {18, 80, 173, 50};

    // The entries with points, best first.
    for (const Jugador& j : ordenarJugadores(lista))
        if (j.bestscore > 0) jugadoresamostrar.push_back(j);
    njugadoresamostrar = int(jugadoresamostrar.size());
    const float tamnombre = tamanoNombre(c_.datos.idioma);
    // The slot to highlight: the selected player's, else the last one, unlit.
    posicion = njugadoresamostrar;
    for (int i = 1; i <= njugadoresamostrar; ++i)
        if (jugadoresamostrar[size_t(i - 1)].id == idseleccionado) {
            posicion = i;
            resaltado = true;
        }

    // The list: 300 wide, 345 high, its top at 45.
    scroll = &eng::newScrollView(capa, (W - kAncho) / 2, kArriba, kAncho, kAlto);
    scroll->name = "ranking1.lista";
    eng::Node& contenido = eng::scrollContent(*scroll);
    contenido.name = "ranking1.contenido";
    const float cx = kAncho / 2;
    // A slot a shown entry: band, avatar, name, level, points and time.
    for (int i = 1; i <= njugadoresamostrar; ++i) {
        const Jugador& j = jugadoresamostrar[size_t(i - 1)];
        eng::Node& slot = eng::newGroup(contenido);
        slot.y = alturaslot * float(i) - 25;
        slot.name = "ranking1.slot" + std::to_string(i);
        slots.push_back(&slot);
        const bool esteslot = resaltado && i == posicion;
        eng::Node& banda = eng::newRect(slot, cx, kAltoBanda / 2, W, kAltoBanda);
        banda.color = {255, 255, 255, uint8_t(esteslot ? 70 : 20)};

        const int clase = getStatus(j.bestlevel, double(j.bestscore), c_.textos).clase;
        auto foto = std::make_unique<FotoFb>(c_, slot, j, std::max(clase, 1), i);
        foto->capa.x = 50;
        foto->capa.y = kAltoBanda / 2 + 2;
        fotos_.push_back(std::move(foto));

        const std::string nombre = j.id == 1 && j.nombre.empty() ? c_.textos[Texto::YourName] : j.nombre;
        const std::string numero = std::to_string(i);
        eng::Node& n = texto(slot, nombre, 88, 17, tamnombre, eng::Align::Left);
        n.color = {60, 60, 60, 255};
        n.fitWidth = 120;
        n.name = "ranking1.nombre" + numero;
        texto(slot, c_.textos[Texto::Level] + " " + std::to_string(j.bestlevel), kAncho - 20, 16, 18, eng::Align::Right).name =
            "ranking1.nivel" + numero;
        eng::Node& puntos = texto(slot, presentarnumero(j.bestscore), 88, 47, 28, eng::Align::Left);
        puntos.fitWidth = 112;
        puntos.name = "ranking1.puntos" + numero;
        texto(slot, shownumero(j.besttime, 2), kAncho - 20, 49, 24, eng::Align::Right).name = "ranking1.tiempo" + numero;
    }
    // Room to scroll the last slot clear of the lower edge.
    eng::Node& vacio = eng::newImage(contenido, "vacio.png", 1, 1);
    vacio.y = alturaslot * float(njugadoresamostrar) - 25 + 111;
}

Ranking::~Ranking() { capa.removeSelf(); }

float Ranking::destinoScroll() const {
    // The slot stands third from the top, or fourth when it is the last of more than four.
    int d = std::max(posicion - 2, 1);
    if (posicion == njugadoresamostrar && njugadoresamostrar > 4) d = std::max(d - 1, 1);
    return alturaslot * float(d - 1);
}

void Ranking::mostrarslot() {
    if (posicion < 1 || posicion > njugadoresamostrar) return;
    eng::Engine& motor = c_.eng;
    eng::Node* slot = slots[size_t(posicion - 1)];
    eng::Node* vista = scroll;
    const float destino = destinoScroll();
    // A short wait, the scroll, then four blinks of 200 ms.
    motor.timers().after(
        10,
        [&motor, vista, slot, destino] {
            eng::scrollTo(*vista, destino, 1000, [&motor, slot] {
                for (int k = 0; k < 4; ++k)
                    motor.to(*slot, {.alpha = k % 2 == 0 ? 0.6f : 1.f}, {.time = 200, .delay = 200 * k});
            });
        },
        &capa);
}

}  // namespace zelmor
