// The store's start, its answers, the transactions by state, and buying.
#include "game/store/tienda.hpp"

#include <algorithm>

namespace zelmor {

// Runs purchases from request to credit. Loading registers the listener and asks for product
// details, which later decide the units and prices; a buy request probes the network, then hands
// the id to the store, and the outcome comes back through the transaction callback, which credits
// through the functions in creditos_. The references and the callbacks' captured this mean that
// the services, the saved data and this object must outlive any pending answer.
Tienda::Tienda(eng::Services& servicios, eng::Platform& plataforma, const Edicion& edicion,
               const AjustesPlataforma& ajustes, DatosGuardados& datos, const Textos& textos, Creditos creditos)
    : productos(catalogo(edicion)),
      store_(servicios.store()),
      reach_(servicios.reach()),
      plataforma_(plataforma),
      edicion_(edicion),
      ajustes_(ajustes),
      datos_(datos),
      textos_(textos),
      creditos_(std::move(creditos)) {}

void Tienda::cargarTienda() {
    // A second listener would hear every transaction again: a purchase credited twice.
    if (!escuchando_) {
        store_.init([this](const eng::Transaction& t) { transactionCallback(t); });
        if (edicion_.isAndroid) store_.consume(productos.consumibles());
        escuchando_ = true;
    }
    // Outside the guard above, so a later call can refresh the details without registering the
    // listener again.
    if (store_.canLoadProducts())
        store_.loadProducts(productos.lista(), [this](const eng::ProductAnswer& r) { productCallback(r); });
}

void Tienda::productCallback(const eng::ProductAnswer& respuesta) {
    // A failed answer keeps the list from the last good one.
    if (!respuesta.isError) ProductosValidos = respuesta.products;
}

eng::Product Tienda::InformaciondelProducto(const std::string& id) const {
    for (auto& p : ProductosValidos)
        if (p.productIdentifier == id) return p;
    return {};
}

void Tienda::transactionCallback(const eng::Transaction& t) {
    const std::string& id = t.productIdentifier;
    switch (t.state) {
    case eng::TransactionState::Purchased:
        if (id == productos.tryagain) {
            creditos_.tryagaincomprados(unidadesReintentos());
        } else if (!productos.horseshoes.empty() && id == productos.horseshoes) {
            // The emptiness test keeps a transaction with a blank id from matching an edition that
            // sells no horseshoes.
            creditos_.herradurascompradas(unidadesHerraduras());
        }
        break;
    case eng::TransactionState::Refunded:
        // the credits already given are not taken back
        if (id == productos.tryagain) {
            // Only a negative count changes: -2 becomes 0, while 5 stays 5.
            datos_.vidasretry = std::max(datos_.vidasretry, 0);
            creditos_.guardar();
        }
        break;
    case eng::TransactionState::Failed:
        plataforma_.alert("", textos_[Texto::TransactionFailed] + " " + textos_[Texto::Failed], {textos_[Texto::Ok]}, [](int) {});
        break;
    case eng::TransactionState::Restored:
    case eng::TransactionState::Consumed:
    case eng::TransactionState::Cancelled:
        break;
    }
    // Reached from every state, and for a purchase only after the credit call has returned, so the
    // transaction is not closed before its units are given.
    store_.finishTransaction(t);
    retrylibre = true;
}

// details not known yet: the pack constant
int Tienda::unidadesReintentos() const {
    const std::string& id = productos.tryagain;
    if (!conoce(id)) return edicion_._retrypack;
    // The edition's pack is the floor: with a pack of 100, a title starting "150 " gives 150 and
    // one starting "50 " gives 100.
    return std::max(UnidadesProducto(InformaciondelProducto(id).title, edicion_._retrypack), edicion_._retrypack);
}

int Tienda::unidadesHerraduras() const {
    const std::string& id = productos.horseshoes;
    if (!conoce(id)) return edicion_._vidaspack;
    return std::max(UnidadesProducto(InformaciondelProducto(id).title, edicion_._retrypack), edicion_._vidaspack);
}

void Tienda::comprarReintentos() { comprar(productos.tryagain, true); }

void Tienda::comprarHerraduras() {
    if (!productos.horseshoes.empty()) comprar(productos.horseshoes, false);
}

// The network is probed first (the store's host, port 80); the answer comes on a later frame.
void Tienda::comprar(const std::string& id, bool reintentos) {
    // The id is captured by value because the answer arrives after this call has returned.
    reach_.probe(ajustes_.urlitunes, 80, [this, id, reintentos](bool hayconexion) {
        if (!hayconexion) {
            retrylibre = true;
            noDisponible();
        } else if (store_.canMakePurchases()) {
            if (reintentos) retrylibre = true;
            store_.purchase(id);
        } else {
            retrylibre = true;
            // An empty list suggests the details never arrived, so they are requested again for a
            // later try; this attempt still ends in the notice.
            if (ProductosValidos.empty()) cargarTienda();
            noDisponible();
        }
    });
}

void Tienda::noDisponible() { plataforma_.alert("", textos_[Texto::PurchasesUnavailable], {textos_[Texto::Ok]}, [](int) {}); }

void Tienda::actualizarPreciodeluxe() {
    // Until the store knows the reference, or where the edition has none, the previous text stays,
    // at first "0".
    if (conoce(productos.deluxe)) preciodeluxe = InformaciondelProducto(productos.deluxe).localizedPrice;
}

}  // namespace zelmor
