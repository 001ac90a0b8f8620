// Kills a process in the middle of saving, again and again, and checks after every kill that
// `data.txt` is whole: exactly one of the two states the child was alternating, never empty,
// never cut short, never a mix. Usage: zelmor_guardado_interrumpido DIR [KILLS] [SEED]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/files.hpp"
#include "game/core/datos.hpp"
#include "game/i18n/textos.hpp"

using namespace zelmor;
namespace fs = std::filesystem;

namespace {

// Two states whose files differ in length, so a torn or short write cannot pass for either.
DatosGuardados estado(const Edicion& e, const Textos& t, bool largo) {
    DatosGuardados d;
    d.idioma = largo ? "zh-Hant" : "en";
    reiniciarDatos(d, e, t);
    d.vidas = largo ? 123456 : 2;
    d.fechaultimavida = largo ? 1767225600 : 0;
    for (int i = 1; i <= kJugadoresLocales; ++i) {
        Jugador& j = d.jugadores[i];
        j.nombre = largo ? "ÑandúÑandú" : std::string(1, char('A' + i));
        j.bestscore = largo ? 1680000 + i : i;
        j.besttime = largo ? 41.25 : 59.99;
        j.logros = largo ? "111111111111" : "000000000000";
    }
    return d;
}

[[noreturn]] void guardarSinFin(const DatosGuardados& a, const DatosGuardados& b, const Edicion& e,
                                const fs::path& dir) {
    for (unsigned long k = 0;; ++k) saveJugadores(k % 2 ? b : a, e, dir);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIR [KILLS] [SEED]\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    const int kills = argc > 2 ? std::atoi(argv[2]) : 200;
    const unsigned seed = argc > 3 ? unsigned(std::strtoul(argv[3], nullptr, 10)) : std::random_device{}();
    fs::remove_all(dir);
    fs::create_directories(dir);

    const Edicion e = makeEdicion(BuildFlags{});
    Textos t;
    llenarIngles(t, "Google Play Store");
    const DatosGuardados a = estado(e, t, false), b = estado(e, t, true);
    const std::string textoA = escribirDatos(a, e), textoB = escribirDatos(b, e);
    DatosGuardados leidoA, leidoB;
    leidoA.idioma = leidoB.idioma = "en";
    leerDatos(leidoA, textoA, e, t);
    leerDatos(leidoB, textoB, e, t);

    // How long one save takes here decides how long to let the child run before the kill, so
    // that kills land all over the save (create, write, fsync, rename, fsync of the directory).
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) saveJugadores(i % 2 ? b : a, e, dir);
    const auto unGuardado = (std::chrono::steady_clock::now() - t0) / 10;
    const long maxEspera = std::clamp<long>(
        long(std::chrono::duration_cast<std::chrono::microseconds>(unGuardado).count()) * 4 + 500, 1000, 30000);

    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> espera(0, maxEspera);
    int vistosA = 0, vistosB = 0, fallos = 0, sueltos = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("fork");
            return 2;
        }
        if (pid == 0) guardarSinFin(a, b, e, dir);
        std::this_thread::sleep_for(std::chrono::microseconds(espera(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        int aqui = 0;  // temporaries of a save killed before its rename: harmless, never read
        for (const auto& f : fs::directory_iterator(dir)) aqui += f.path().filename() != kArchivoDatos;
        sueltos += aqui;

        const auto text = eng::readSmallFile(dir / kArchivoDatos, kMaxArchivoDatos);
        DatosGuardados cargado;
        cargado.idioma = "en";
        loadJugadores(cargado, e, t, dir, 0);  // which also sweeps the temporaries away
        const bool esA = text == textoA && cargado == leidoA;
        const bool esB = text == textoB && cargado == leidoB;
        vistosA += esA;
        vistosB += esB;
        if (!esA && !esB) {
            ++fallos;
            std::fprintf(stderr, "kill %d: data.txt is %s (%zu bytes)\n", i,
                         text ? "neither state" : "missing", text ? text->size() : 0);
        }
        if (std::distance(fs::directory_iterator(dir), fs::directory_iterator()) != 1) {
            ++fallos;
            std::fprintf(stderr, "kill %d: temporaries left after a load\n", i);
        }
    }
    std::printf("%d kills (seed %u, one save ~%ld us, kill within %ld us): %d short state, %d long state, "
                "%d torn; %d stray temporaries swept\n",
                kills, seed, long(std::chrono::duration_cast<std::chrono::microseconds>(unGuardado).count()),
                maxEspera, vistosA, vistosB, fallos, sueltos);
    fs::remove_all(dir);
    return fallos == 0 ? 0 : 1;
}
