// The board object: building a level's board, the tap rule (jump, painted square, wrong tap),
// its show/hide/break looks, and the move hints drawn on it.
#include "game/board/tablero.hpp"

#include "game/board/caballo.hpp"
#include "game/core/reglas.hpp"
#include "game/board/cuadricula.hpp"
#include "game/board/ele.hpp"

namespace zelmor {

namespace {
const eng::Color kSombraVacias{31, 95, 139, 80};  // the deep sea's blue, faint
}

Tablero::Tablero(const Contexto& contexto, int n) : c_(contexto) {
    // The level card shows the next level's time; the board's own profile goes last so that
    // the module's current size is this board's.
    nexttiempo = datosNivel(c_.sesion.tablero, n + 1, c_.perfil.tablet, c_.edicion._TiempoNivelMaximo, c_.aleatorio).tiempo;
    const PerfilNivel perfil = datosNivel(c_.sesion.tablero, n, c_.perfil.tablet, c_.edicion._TiempoNivelMaximo, c_.aleatorio);
    nivel = perfil.nivel;
    tiempo = perfil.tiempo;
    color = perfil.color;
    columnas = perfil.columnas;
    filas = perfil.filas;

    xinicio = c_.sesion._xinicio;
    yinicio = c_.sesion._yinicio;
    pasos = zelmor::pasos(columnas, filas, nivel);
    tamanocuadro = c_.perfil._W / float(columnas);

    laberinto = generaLaberinto(columnas, filas, pasos, c_.aleatorio);

    eng::Engine& engine = c_.eng;
    capa = &eng::newGroup(c_.capas.gtablero ? *c_.capas.gtablero : engine.root());
    capa->name = "tablero1";

    // Solid: a tap between the squares stops here and reaches nothing behind. A faint shade of
    // the sea lies over the empty cells, so that a white cloud drifting behind one never passes
    // for a frosted square still to paint.
    eng::Node& fondo = eng::newRect(*capa, xinicio, yinicio, c_.perfil._W, tamanocuadro * float(filas));
    fondo.anchorX = fondo.anchorY = 0;
    fondo.color = kSombraVacias;
    fondo.hitTestable = true;
    fondo.onTouch = [](eng::Node&, const eng::TouchEvent&) { return true; };

    eng::Node& capacuadros = eng::newGroup(*capa);
    eng::Node& cuadriculas = eng::newGroup(*capa);
    capacrash = &eng::newGroup(*capa);
    capacrash->name = "capacrash";
    capacrash->visible = false;
    for (int i = 1; i <= laberinto.celdas(); ++i) {
        if (laberinto[i] != 1) continue;
        const Cord c = getCordenTabla(laberinto, i);
        const Cuadro& cuadro = cuadros.try_emplace(i, capacuadros, *this, c.col, c.fila, i).first->second;
        eng::Node& crash = eng::newImage(*capacrash, "crash" + std::to_string(c_.random(1, 4)) + ".png",
                                         tamanocuadro, tamanocuadro);
        crash.anchorX = crash.anchorY = 0;
        crash.x = cuadro.imagen->x;
        crash.y = cuadro.imagen->y;
    }

    // The small boards get a second, deeper shadow so their thick lines stand out.
    if (columnas < 8) dibujacuadricula(2, 2, columnas, filas, 150, cuadriculas, xinicio, yinicio, c_.perfil._W);
    dibujacuadricula(1, 1, columnas, filas, 150, cuadriculas, xinicio, yinicio, c_.perfil._W);
    dibujacuadricula(0, 0, columnas, filas, 255, cuadriculas, xinicio, yinicio, c_.perfil._W);

    caballero1 = &newCaballo(*capa, xinicio, yinicio, tamanocuadro);
    ele_ = std::make_unique<Ele>(engine, *capa, columnas, xinicio, yinicio, tamanocuadro);

    capaflechas = &eng::newGroup(*capa);
    capaflechas->name = "capaflechas";
    flechas.reserve(8);
    for (int i = 0; i < 8; ++i) {
        eng::Node& dedo = eng::newImage(*capaflechas, "dedo.png", 2.2f * tamanocuadro, 2.2f * tamanocuadro);
        dedo.anchorX = dedo.anchorY = 1;
        dedo.x = dedo.y = -1000;  // off-screen until a hint places it
        dedo.alpha = 0;
        flechas.push_back(&dedo);
    }

    // The first boards of a run (and time attack) come in more slowly, after the entrance chime.
    const bool lento = nivel <= 1;
    fundido_ = engine.from(*capa, {.alpha = 0.f}, {.time = lento ? 500 : 300, .delay = lento ? 500 : 10});

    estaCompletado = false;
    activo = true;  // taps count during the fade-in already
}

Tablero::~Tablero() {
    eng::Timers& timers = c_.eng.timers();
    if (mitmrflechas_ && c_.sesion.tmrflechas == mitmrflechas_) c_.sesion.tmrflechas = 0;
    if (mitmreles_ && c_.sesion.tmreles == mitmreles_) c_.sesion.tmreles = 0;
    timers.cancel(mitmrflechas_);
    timers.cancel(mitmreles_);
    // The run may have removed the layer itself (it is then gone, or going, and must not be
    // touched); otherwise the squares' taps would outlive the board they call.
    if (capa && c_.eng.root().holds(capa)) capa->removeSelf();
}

bool Tablero::aceptaToques() const {
    return activo && !estaCompletado && c_.pantallas.tablero1.get() == this;
}

void Tablero::comprovarSalto(Cuadro& cuadro) {
    const Jugada jugada = juzgarJugada(laberinto, {filacaballo, colcaballo}, {cuadro.fila, cuadro.columna});
    if (jugada == Jugada::FueraDeAlcance || jugada == Jugada::SuCasilla) {
        error = tipoDeError(jugada);
        xError = cuadro.imagen->x;
        yError = cuadro.imagen->y;
        c_.sesion.noticias.fallo(error);
        return;
    }

    error = -1;
    ponerCaballo(*caballero1, cuadro.imagen->x, cuadro.imagen->y);
    colcaballo = cuadro.columna;
    filacaballo = cuadro.fila;

    if (jugada == Jugada::Nueva) {
        pintados += 1;
        if (pintados > pasos) {
            // The last square: the clocks stop before the run counts the bonus, and the news
            // goes out before this square's points are added.
            eng::Timers& timers = c_.eng.timers();
            if (auto left = timers.pause(c_.sesion.relojes.tmrreloj)) rest = *left;
            RelojesPartida& relojes = c_.sesion.relojes;
            if (relojes.juego.corriendo()) {
                relojes.juego.parar(c_.eng.now());
                resttotal = int(relojes.juego.ms(c_.eng.now()));
            }
            estaCompletado = true;
            c_.sesion.noticias.tableroCompletado();
        }
        laberinto[cuadro.idlaberinto] = 2;
        c_.play("mov.mp3");
        cuadro.pintar(c_.random(1, 2) == 1 ? 0.9f : 0.8f);
        c_.sesion.partida.score += puntosCasilla(nivel);
        if (!c_.sesion.timeattack) c_.sesion.noticias.puntos();
    } else {
        c_.play("mov.mp3");
    }
    c_.sesion.noticias.salto();
}

void Tablero::pintaPrimerCuadro() {
    if (auto it = cuadros.find(1); it != cuadros.end()) it->second.imagen->frame = 1;
}

void Tablero::fundir(float alpha, int ms) {
    c_.eng.tweens().cancel(fundido_);
    fundido_ = c_.eng.to(*capa, {.alpha = alpha}, {.time = ms});
}

void Tablero::borrar() { fundir(0, 300); }

void Tablero::ocultar() {
    fundir(0, 100);
    capa->visible = false;
}

void Tablero::mostrar() {
    fundir(1, 100);
    capa->visible = true;
}

void Tablero::romper() {
    activo = false;
    capacrash->visible = true;
    capacrash->alpha = 0.5f;
}

// ---- hints ----

void Tablero::mostrarflechas() {
    eng::Timers& timers = c_.eng.timers();
    if (timers.exists(c_.sesion.tmrflechas)) timers.cancel(c_.sesion.tmrflechas);
    if (timers.exists(c_.sesion.tmreles)) timers.cancel(c_.sesion.tmreles);

    const int desde = getPosenTabla(laberinto, colcaballo, filacaballo);
    const Saltos posibles = getPosdeSaltosPosibles(laberinto, desde);
    Saltos candidatos = getconValorenPosibles(laberinto, posibles, 1);
    if (candidatos.empty()) {
        // Nothing to paint within one jump: point at the painted square that leads soonest
        // to one.
        const Saltos pintadas = getconValorMayorPosibles(laberinto, posibles, 0);
        const int mejor = saltoInteligente(laberinto, {pintadas.data(), std::size_t(pintadas.size())},
                                           c_.aleatorio);
        if (mejor == 0) return;  // a knight with no square around it: nothing to suggest
        candidatos.push_back(pintadas[mejor - 1]);
    }

    capaflechas->visible = nivel < 50;
    const int elegida = candidatos[c_.random(1, candidatos.size()) - 1];
    const Cord c = getCordenTabla(laberinto, elegida);

    // The finger's tip, at the top left of the picture, rests on the chosen square.
    eng::Node& dedo = *flechas[0];
    dedo.x = xinicio + (float(c.col) + 2.6f) * tamanocuadro;
    dedo.y = yinicio + (float(c.fila) + 2.25f) * tamanocuadro;

    // One outline at a time, even if a hint is asked for while another is still up.
    ele_->borrar();
    const int k = getidele(colcaballo, filacaballo, c.col, c.fila);
    const int col = colcaballo, fila = filacaballo;
    const float lado = tamanocuadro;
    ele_->mostrar(k, col, fila, lado);
    animacionFlecha();
    mitmrflechas_ = c_.sesion.tmrflechas = timers.every(1000, [this] { animacionFlecha(); });
    mitmreles_ = c_.sesion.tmreles = timers.every(1000, [this, k, col, fila, lado] { ele_->mostrar(k, col, fila, lado); });
}

void Tablero::animacionFlecha() {
    eng::Node& dedo = *flechas[0];
    dedo.alpha = 0;
    dedo.rotation = -7;
    c_.eng.to(dedo, {.alpha = 1.f}, {.time = 100});
    c_.eng.to(dedo, {.alpha = 0.f}, {.time = 100, .delay = 700});
}

void Tablero::ocultarflechas() {
    capaflechas->visible = false;
    eng::Timers& timers = c_.eng.timers();
    if (timers.exists(c_.sesion.tmreles)) timers.cancel(c_.sesion.tmreles);
    ele_->borrar();
}

void Tablero::borrarayuda() {
    eng::Timers& timers = c_.eng.timers();
    if (timers.exists(c_.sesion.tmrflechas)) timers.cancel(c_.sesion.tmrflechas);
    if (timers.exists(c_.sesion.tmreles)) timers.cancel(c_.sesion.tmreles);
}

}  // namespace zelmor
