// The blacksmith's arithmetic: how long a horseshoe takes, what a span of the device clock
// makes, how the wait reads, the steps of a purchase's count-up and whether a lost level is
// offered again. Values in, values out: the lives' owner applies them.
#pragma once
#include <string>

namespace zelmor {

// The regeneration settings as the saved file gave them; a value of 0 or less (a damaged
// file) counts as missing and the build's default stands in.
struct ReglasHerrero {
    int nivelherradura = 5;
    double reltiempoparavida = 5;
    int tiempoparavidaminimo = 900, tiempoparavidamaximo = 1800;
    int topevidas = 3;
};

// The settings with every unusable value replaced by its default.
ReglasHerrero reglasValidas(ReglasHerrero r);

// The interval in seconds for a mean level: (mean - level 5) x 60 x factor, in double
// precision and rounded down, then at most the longest and at least the shortest.
// The mean used is never below level 5 + 1.
double nivelMedioUsado(double nivelmedio, int nivelherradura);
int tiempoParaVida(double nivelmedio, const ReglasHerrero& reglas);

// One second of the blacksmith, for a stock below the cap.
struct Herrado {
    int vidas = 0;
    long long fechaultimavida = 0;
    int tiempoparavida = 0;
    long long resto = 0;    // seconds until the next one; 0 with a full stock
    bool guardar = false;   // the counters changed and must be saved
};
// `ahora` and `fechaultimavida` in whole seconds of the device clock. New horseshoes drop the
// part of an interval already run. A clock set back shows the wait until it passes the
// reference again; a reference more than one interval ahead (a clock set back by days, an
// edited file) is taken back to now, so nobody waits longer than one interval.
Herrado herrar(int vidas, long long fechaultimavida, long long ahora, double nivelmedio, const ReglasHerrero& reglas);

// 899 -> "14:59", 65 -> "1:05", 45 -> "45", 3605 -> "1:00:05".
std::string textoCuentaAtras(long long segundos);

// The update gift: 100 horseshoes for players coming from "1_0_1", none from anywhere else.
inline constexpr int regalo1_0_1 = 100;
inline int regaloDeActualizacion(const std::string& version) { return version == "1_0_1" ? regalo1_0_1 : 0; }

// A count raised by a purchase or a gift, kept within what the saved file holds.
inline constexpr long long kMaxExistencias = 1'000'000'000;
int sumarExistencias(int actual, long long n);

// A purchase's count-up: `pasos` = n / 5 within 10..50; a step every `cada` ms, `pasos` - 1
// times; step k (1 from the first) shows `valorConteo(viejo, n, pasos, k)`, the last the new count.
struct Conteo {
    int pasos = 10;
    int cada = 200;
};
Conteo pasosConteo(int n);
long long valorConteo(long long viejo, int n, int pasos, int k);

// After a game over: whether the try-again offer stands. Never in time attack; in a normal run
// a raised offer needs more charged starts than the edition's threshold and a failed level at
// least `nivelresucitar`.
bool ofrecerReintento(bool reintentar, bool timeattack, int herradurasgastadas, int herradurasgastadaspararesucitar,
                      int nivel, int nivelresucitar);

}  // namespace zelmor
