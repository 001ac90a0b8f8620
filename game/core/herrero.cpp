// The blacksmith's arithmetic (see herrero.hpp).
#include "game/core/herrero.hpp"

#include <algorithm>
#include <cmath>

namespace zelmor {

// Turns clock readings, settings and purchase counts into results, keeping no state between calls.
// herrar cleans the settings through reglasValidas, takes its interval from tiempoParaVida and
// returns the new stock and reference time, which have to be passed in again at the next call.
// pasosConteo and valorConteo work as a pair: the step count from the first is the divisor in the
// second.
ReglasHerrero reglasValidas(ReglasHerrero r) {
    const ReglasHerrero d;
    // The negated test also catches NaN, which fails the comparison; infinity needs the second
    // check.
    if (!(r.reltiempoparavida > 0) || !std::isfinite(r.reltiempoparavida)) r.reltiempoparavida = d.reltiempoparavida;
    if (r.tiempoparavidaminimo <= 0) r.tiempoparavidaminimo = d.tiempoparavidaminimo;
    if (r.tiempoparavidamaximo <= 0) r.tiempoparavidamaximo = d.tiempoparavidamaximo;
    if (r.topevidas <= 0) r.topevidas = d.topevidas;
    return r;
}

double nivelMedioUsado(double nivelmedio, int nivelherradura) {
    return nivelmedio < nivelherradura + 1 || !std::isfinite(nivelmedio) ? double(nivelherradura + 1) : nivelmedio;
}

int tiempoParaVida(double nivelmedio, const ReglasHerrero& reglas) {
    const ReglasHerrero r = reglasValidas(reglas);
    const double medio = nivelMedioUsado(nivelmedio, r.nivelherradura);
    // With level 5 and factor 5, a mean of 8.5 gives 3.5 x 60 x 5 = 1050 s; a mean of 6 gives 300,
    // which the default shortest raises to 900.
    const double t = std::floor((medio - r.nivelherradura) * 60 * r.reltiempoparavida);
    // the shortest wins over the longest when a file gives them crossed: still above 0
    return int(std::max<double>(std::min<double>(t, r.tiempoparavidamaximo), r.tiempoparavidaminimo));
}

Herrado herrar(int vidas, long long fechaultimavida, long long ahora, double nivelmedio, const ReglasHerrero& reglas) {
    const ReglasHerrero r = reglasValidas(reglas);
    Herrado h{vidas, fechaultimavida, tiempoParaVida(nivelmedio, r), 0, false};
    if (vidas >= r.topevidas) return h;
    const long long intervalo = h.tiempoparavida;
    long long transcurrido = ahora - fechaultimavida;
    if (transcurrido < -intervalo) {
        h.fechaultimavida = ahora;
        transcurrido = 0;
        h.guardar = true;
    }
    // rounded towards minus infinity: a clock set back gives -1
    long long nuevas = transcurrido / intervalo;
    // Integer division truncates towards zero: 100 s before the reference with an interval of 900
    // gives 0, remainder -100, so nuevas drops to -1 and resto becomes 900 - (-100 + 900) = 100.
    if (transcurrido % intervalo != 0 && transcurrido < 0) --nuevas;
    if (nuevas > 0) {
        // Capped before the cast, so a long absence cannot overflow int.
        h.vidas = int(std::min<long long>((long long)vidas + nuevas, r.topevidas));
        h.fechaultimavida = ahora;
        h.guardar = true;
    }
    if (h.vidas < r.topevidas) h.resto = intervalo - (transcurrido - nuevas * intervalo);
    return h;
}

std::string textoCuentaAtras(long long segundos) {
    segundos = std::max(0LL, segundos);
    const long long h = segundos / 3600, m = (segundos % 3600) / 60, s = segundos % 60;
    auto dos = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    if (h > 0) return std::to_string(h) + ":" + dos(m) + ":" + dos(s);
    if (m > 0) return std::to_string(m) + ":" + dos(s);
    return std::to_string(s);
}

int sumarExistencias(int actual, long long n) {
    return int(std::clamp<long long>((long long)actual + n, 0, kMaxExistencias));
}

Conteo pasosConteo(int n) {
    const int pasos = std::clamp(n / 5, 10, 50);
    // 1 gives 10 steps of 200 ms, 100 gives 20 of 100 ms, 300 gives 50 of 40 ms.
    return {pasos, 2000 / pasos};
}

long long valorConteo(long long viejo, int n, int pasos, int k) {
    if (k >= pasos - 1) return viejo + n;
    return viejo + (long long)n * (k + 1) / pasos;
}

bool ofrecerReintento(bool reintentar, bool timeattack, int herradurasgastadas, int herradurasgastadaspararesucitar,
                      int nivel, int nivelresucitar) {
    if (timeattack) return false;
    return reintentar && herradurasgastadas > herradurasgastadaspararesucitar && nivel >= nivelresucitar;
}

}  // namespace zelmor
