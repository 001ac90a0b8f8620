// Rate-us: asked from the lives window's review row when the network is there. A "No" counts
// towards retiring the offer; a review written is rewarded with five horseshoes.
#include <algorithm>

#include "game/promociones/promociones.hpp"
#include "game/shell/menu.hpp"
#include "game/shell/statusbar.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/ventanavidas.hpp"

namespace zelmor {

namespace {
constexpr int kPorNo = 20;         // each "No" adds this to `rate`; at 80 the offer is gone
constexpr int kRateEscrito = 100;  // a review was written
constexpr int kPremio = 5;         // horseshoes for a review
}  // namespace

void Promociones::RateUs() {
    c_.eng.services().reach().probe(c_.ajustes.urlitunes, 80, [this, alive = vivo_](bool hayconexion) {
        if (!*alive || !hayconexion) return;
        c_.eng.platform().alert("", c_.textos[Texto::RateQuestion], {c_.textos[Texto::No], c_.textos[Texto::Yes]},
                                    [this, alive](int boton) {
                                        if (*alive) respuestaRate(boton);
                                    });
    });
}

// "No" counts; "Yes" thanks the player half a second later and asks for the review.
void Promociones::respuestaRate(int boton) {
    if (boton == 1) {
        c_.datos.rate = std::min(c_.datos.rate + kPorNo, kRateEscrito);
        c_.acciones.saveJugadores();
        return;
    }
    c_.eng.timers().after(500, [this, alive = vivo_] {
        if (!*alive) return;
        const Textos& t = c_.textos;
        c_.eng.platform().alert(t[Texto::ThanksForSupport], t[Texto::RateReward], {t[Texto::AnotherTime], t[Texto::WriteReview]}, [this, alive](int b) {
            if (*alive && b == 2) goRateUs();
        });
    });
}

void Promociones::goRateUs() {
    if (c_.pantallas.marcadorvidas) c_.pantallas.marcadorvidas->botonrate->capa.visible = false;
    c_.datos.vidas = int(std::min<long long>(c_.datos.vidas + kPremio, kMaxContador));
    c_.datos.rate = kRateEscrito;
    c_.pantallas.objstatus->vidas->text = std::to_string(c_.datos.vidas);
    c_.acciones.saveJugadores();
    c_.eng.services().links().open(c_.ajustes.linkvotar, {});
    c_.acciones.mostrarIglesias();
    if (c_.datos.vidas > c_.datos.topevidas) c_.acciones.ocultarbanner2();
    if (c_.pantallas.marcadorvidas) {
        c_.pantallas.marcadorvidas->cerrable = false;
        c_.eng.to(*c_.pantallas.marcadorvidas->capa, {.alpha = 0.f}, {.time = 300, .delay = 100, .onComplete = [c = c_] { c.acciones.cerrarVidas(); }});
    }
    c_.pantallas.menu->mostrarmenu(false);
}

}  // namespace zelmor
