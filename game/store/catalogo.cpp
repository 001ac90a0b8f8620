// The catalogue table and the units of a title.
#include "game/store/catalogo.hpp"

namespace zelmor {

// Chooses the store ids for a platform and edition, gathers them into the lists the store is
// given, and reads a pack's size from its title. An empty id means the product is not sold there,
// so the lists leave it out; the try-again id is filled in on every branch.
std::vector<std::string> Catalogo::lista() const {
    std::vector<std::string> l{tryagain};
    if (!deluxe.empty()) l.push_back(deluxe);
    if (!horseshoes.empty()) l.push_back(horseshoes);
    return l;
}

std::vector<std::string> Catalogo::consumibles() const {
    std::vector<std::string> l{tryagain};
    if (!horseshoes.empty()) l.push_back(horseshoes);
    return l;
}

Catalogo catalogo(const Edicion& e) {
    const bool deluxe = e.isdeluxe();
    // The braces fill tryagain, horseshoes and deluxe in that order. Amazon is tested first, so
    // its ids win if both platform flags are set.
    if (e.isAmazon)
        return {deluxe ? "com.vantiko.zelmordeluxe.tryagainpack" : "com.vantiko.zelmor.tryagainpack", "", ""};
    if (e.isAndroid)
        return deluxe ? Catalogo{"com.vantiko.zelmordeluxe.100tryagain", "", ""}
                      : Catalogo{"com.vantiko.zelmor.100tryagain", "com.vantiko.zelmor.100horseshoes", ""};
    return deluxe ? Catalogo{"com.zentrablock.zelmordeluxe.tryagainpack2", "", ""}
                  : Catalogo{"com.zentrablock.zelmor.tryagainpack2", "com.zentrablock.zelmor.horseshoespack",
                             "com.zentrablock.zelmor.10horseshoes"};
}

int UnidadesProducto(std::string_view title, int retrypack) {
    const size_t space = title.find(' ');
    // "100 Horseshoes" has its space at index 3, so "100 " is taken and then trimmed to "100".
    std::string_view palabra = space == std::string_view::npos ? title : title.substr(0, std::max<size_t>(space + 1, 3));
    while (!palabra.empty() && palabra.back() == ' ') palabra.remove_suffix(1);
    if (palabra.empty()) return retrypack;
    long long n = 0;
    for (char c : palabra) {
        if (c < '0' || c > '9') return retrypack;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n never passes 10,000,009 and a long run of digits cannot
        // overflow.
        if (n > kMaxUnidades) return retrypack;
    }
    return n < retrypack ? retrypack : int(n);
}

std::vector<eng::Product> productosDePrueba(const Edicion& e) {
    const Catalogo c = catalogo(e);
    std::vector<eng::Product> p;
    p.push_back({c.tryagain, std::to_string(e._retrypack) + " Try again credits", "0.99 (sandbox)"});
    if (!c.deluxe.empty()) p.push_back({c.deluxe, "Zelmor Deluxe", "2.99 (sandbox)"});
    if (!c.horseshoes.empty()) p.push_back({c.horseshoes, std::to_string(e._vidaspack) + " Horseshoes", "0.99 (sandbox)"});
    return p;
}

}  // namespace zelmor
