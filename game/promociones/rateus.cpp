// Rate-us: asked from the lives window's review row when the network is there. A "No" counts
// towards retiring the offer; a review written is rewarded with five horseshoes.
#include <algorithm>

#include "game/promociones/promociones.hpp"
#include "game/shell/juego.hpp"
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
    Juego& j = juego_;
    j.eng.services().reach().probe(j.ajustes.urlitunes, 80, [this, alive = vivo_](bool hayconexion) {
        if (!*alive || !hayconexion) return;
        juego_.eng.platform().alert("", juego_.textos[Texto::RateQuestion], {juego_.textos[Texto::No], juego_.textos[Texto::Yes]},
                                    [this, alive](int boton) {
                                        if (*alive) respuestaRate(boton);
                                    });
    });
}

// "No" counts; "Yes" thanks the player half a second later and asks for the review.
void Promociones::respuestaRate(int boton) {
    Juego& j = juego_;
    if (boton == 1) {
        j.rate = std::min(j.rate + kPorNo, kRateEscrito);
        j.saveJugadores();
        return;
    }
    j.eng.timers().after(500, [this, alive = vivo_] {
        if (!*alive) return;
        const Textos& t = juego_.textos;
        juego_.eng.platform().alert(t[Texto::ThanksForSupport], t[Texto::RateReward], {t[Texto::AnotherTime], t[Texto::WriteReview]}, [this, alive](int b) {
            if (*alive && b == 2) goRateUs();
        });
    });
}

void Promociones::goRateUs() {
    Juego& j = juego_;
    if (j.marcadorvidas) j.marcadorvidas->botonrate->capa.visible = false;
    j.vidas = int(std::min<long long>(j.vidas + kPremio, kMaxContador));
    j.rate = kRateEscrito;
    j.objstatus->vidas->text = std::to_string(j.vidas);
    j.saveJugadores();
    j.eng.services().links().open(j.ajustes.linkvotar, {});
    j.mostrarIglesias();
    if (j.vidas > j.topevidas) j.ocultarbanner2();
    if (j.marcadorvidas) {
        j.marcadorvidas->cerrable = false;
        j.eng.to(*j.marcadorvidas->capa, {.alpha = 0.f}, {.time = 300, .delay = 100, .onComplete = [&j] { j.cerrarVidas(); }});
    }
    j.menu->mostrarmenu(false);
}

}  // namespace zelmor
