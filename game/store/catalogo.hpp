// What the store sells, by platform and edition, and how many units a pack's title gives.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/store.hpp"
#include "game/core/edicion.hpp"

namespace zelmor {

struct Catalogo {
    std::string tryagain;    // the try-again pack
    std::string horseshoes;  // the horseshoe pack ("" where there is none)
    std::string deluxe;      // the deluxe price reference ("" where there is none)
    // Sent to the store: the try-again pack, the deluxe reference, the horseshoe pack.
    std::vector<std::string> lista() const;
    // Consumed at every start of the store on Android: the packs.
    std::vector<std::string> consumibles() const;
};

Catalogo catalogo(const Edicion& edicion);

// The units of a pack from its title: the number its first word makes (the first three
// characters at least: "50 Horseshoes" reads "50 "), or the whole title when it has no space.
// Anything but decimal digits, a number below `retrypack` or one too large to be a pack gives
// `retrypack`.
int UnidadesProducto(std::string_view title, int retrypack);
inline constexpr int kMaxUnidades = 1'000'000;

// The sandbox store's products on the desktop: each title starts with its units, and every
// price says it is a sandbox's.
std::vector<eng::Product> productosDePrueba(const Edicion& edicion);

}  // namespace zelmor
