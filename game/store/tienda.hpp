// In-app purchases: the store's start, the product details, the transactions and the buy
// requests of the try-again screen and the lives window. The store's transaction listener is
// registered once a launch, so no purchase is ever credited twice.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "game/i18n/textos.hpp"
#include "game/core/datos.hpp"
#include "game/shell/ajustes.hpp"
#include "game/core/edicion.hpp"
#include "game/store/catalogo.hpp"

namespace zelmor {

class Tienda {
public:
    // What a purchase credits, and the save: the rules' own entry points.
    struct Creditos {
        std::function<void(int)> tryagaincomprados;
        std::function<void(int)> herradurascompradas;
        std::function<void()> guardar;
    };

    Tienda(eng::Services& servicios, eng::Platform& plataforma, const Edicion& edicion,
           const AjustesPlataforma& ajustes, DatosGuardados& datos, const Textos& textos, Creditos creditos);

    const Catalogo productos;
    std::vector<eng::Product> ProductosValidos;  // as the store last gave them; empty until it answers
    bool retrylibre = true;                      // the try-again screen's buttons take a touch
    std::string preciodeluxe = "0";              // the deluxe edition's price as text

    // Starts the store (once a launch) and asks for the product details again.
    void cargarTienda();
    void productCallback(const eng::ProductAnswer& respuesta);
    // The product's details, or an empty record when the store does not know it.
    eng::Product InformaciondelProducto(const std::string& id) const;
    bool conoce(const std::string& id) const { return !id.empty() && !InformaciondelProducto(id).productIdentifier.empty(); }
    void transactionCallback(const eng::Transaction& t);

    // The buy buttons: the try-again pack (the try-again screen without credits) and the
    // horseshoe pack (the lives window).
    void comprarReintentos();
    void comprarHerraduras();
    // The units a pack credits: the number its title starts with, or the edition's pack when
    // the store does not know it. What the windows show is what a purchase gives.
    int unidadesReintentos() const;
    int unidadesHerraduras() const;
    // The deluxe promotion's price: the store's, when it knows the deluxe reference.
    void actualizarPreciodeluxe();

private:
    void comprar(const std::string& id, bool reintentos);
    void noDisponible();

    eng::Store& store_;
    eng::Reachability& reach_;
    eng::Platform& plataforma_;
    const Edicion& edicion_;
    const AjustesPlataforma& ajustes_;
    DatosGuardados& datos_;
    const Textos& textos_;
    Creditos creditos_;
    bool escuchando_ = false;  // the transaction listener is registered
};

}  // namespace zelmor
