// The start-up sequence: runs once, top to bottom; later steps read what earlier ones set.
#include <ctime>

#include "game/board/tablero.hpp"
#include "game/compartir/compartir.hpp"
#include "game/core/fantasmas.hpp"
#include "game/i18n/idiomas.hpp"
#include "game/logros/ventanalogros.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/online/instalacion.hpp"
#include "game/promociones/promociones.hpp"
#include "game/settings/pantallasettings.hpp"
#include "game/shell/juego.hpp"
#include "game/timeattack/timeattack.hpp"
#include "game/ui/teclado.hpp"
#include "game/ui/caidaherradura.hpp"
#include "game/ui/reintentar.hpp"
#include "game/ui/ventanavidas.hpp"

namespace zelmor {

const char* const kSonidos[] = {
    "arpa1.mp3", "sea.mp3", "gaviotaslejos.mp3", "birds2.mp3", "birds3.mp3", "tiempo.mp3",
    "nivelcompletado.mp3", "puntosfinal.mp3", "cheer.mp3", "snort.mp3", "horse.mp3", "cristal1.mp3",
    "cristal2.mp3", "cristal3.mp3", "cristal4.mp3", "cristal5.mp3", "cristalroto.mp3", "mov.mp3",
    "colgantecristal.mp3", "entrada.mp3", "4bells.mp3", "2bells.mp3", "arpa2.mp3", "arpa3.mp3", "arpa4.mp3",
    "herrero.mp3", "caidaherradura.mp3", "resurreccion.mp3", "puertas-cielo.mp3", "foto.mp3",
    "gameover2.mp3", "nubes.mp3", "lanzamiento.mp3", "bandera.mp3",
};
const int kNumSonidos = int(sizeof kSonidos / sizeof kSonidos[0]);

Juego::Juego(eng::Engine& engine, const BuildFlags& banderas, uint64_t seed)
    : Edicion(makeEdicion(banderas)),
      Sesion(engine),
      eng(engine),
      aleatorio(seed),
      redjuego(engine.services().gamenet(), *this, ajustes, *this, [this] { saveJugadores(); }),
      publicidad(engine.services().adverts(), *this, *this, *this, ajustes),
      tienda(engine.services(), engine.platform(), *this, ajustes, *this, textos,
             {.tryagaincomprados = [this](int n) { tryagaincomprados(n); },
              .herradurascompradas = [this](int n) { herradurascompradas(n); },
              .guardar = [this] { saveJugadores(); }}) {
    arrancar();
}

// The screens that come and go leave with the game's own members, in the order they always
// have, before the long-lived screens they lie among.
Juego::~Juego() {
    promociones.reset();
    objsettings.reset();
    marcadorretry.reset();
    caida.reset();
    marcadorvidas.reset();
    compartir.reset();
    contrarreloj.reset();
    logros.reset();
    pantallaranking.reset();
    tablero1.reset();
}

Contexto Juego::contexto() {
    return {.eng = eng, .aleatorio = aleatorio, .textos = textos, .listaidiomas = listaidiomas, .edicion = *this, .perfil = *this,
            .capas = *this, .sesion = *this, .datos = *this, .pantallas = *this, .acciones = *this,
            .geometria = *this, .banderas = *this, .ajustes = ajustes, .promo = promo,
            .redjuego = redjuego, .tienda = tienda};
}

void Juego::arrancar() {
    // Build flags, edition constants and the flags set at start: the constructor's bases.
    DatosGuardados::topevidas = Edicion::topevidas;
    DatosGuardados::reltiempoparavida = Edicion::reltiempoparavida;
    DatosGuardados::tiempoparavidaminimo = Edicion::tiempoparavidaminimo;
    DatosGuardados::tiempoparavidamaximo = Edicion::tiempoparavidamaximo;
    vidasretry = vidasretryiniciales;
    ultversioncode = std::stoll(versioncode());

    // Audio channels, the device, the first sound
    eng.audio().reserveChannels(10);
    const eng::DeviceInfo device = eng.platform().device();
    eng.audio().load("arpa1.mp3");

    // Screen metrics, menu geometry, per-platform settings
    static_cast<Perfil&>(*this) = calcularPerfil(device, eng.viewport(), eng.platform().wallClockSeconds());
    static_cast<GeometriaMenu&>(*this) = ajustacoordenadabotones(isdeluxe(), device_alargado);
    ajustes = ajustesPlataforma(*this, tablet);

    // The layers in their order; the language code; December; promotion addresses
    crearCapas(*this, eng.root());
    idioma = idiomaDeArranque(idiomadispositivo);
    {
        const std::time_t t = std::time_t(eng.platform().wallClockSeconds());
        std::tm local{};
        localtime_r(&t, &local);
        promo = promocion(*this, local.tm_mon + 1, local.tm_year + 1900);
    }

    // The vocabulary in English; the chosen language is applied at application start
    vocabulario(textos, "en", ajustes.nombretienda);
    listaidiomas = listaIdiomas(textos);

    // Game constants and run-state defaults
    _xinicio = 0;
    _yinicio = 89;

    // The advert set-up; the install told to the social network (the store starts at
    // application start)
    publicidad.preparar();
    publicarInstalacion(eng.services().social(), ajustes);

    // The players and the saved state
    cargadatos = loadJugadores(*this, *this, textos, eng.platform().documentsDir(), eng.platform().wallClockSeconds());
    avisarCargaDatos();
    trasCargarJugadores(*this);
    partida.jugador = &jugadores[jugadorseleccionado];
    creaFantasmas(*this, nfantasmas, textos);
    pantallaranking = std::make_unique<PantallaRanking>(*this);
    logros = std::make_unique<Logros>(*this);
    contrarreloj = std::make_unique<TimeAttack>(*this);
    compartir = std::make_unique<Compartir>(*this);

    // The sounds of the table
    for (int i = 0; i < kNumSonidos; ++i) eng.audio().load(kSonidos[i]);

    // A version notice shown once in this version comes back at the first Play of each launch
    if (herradurasgastadas > 4 && newversion > 0) avisarversion = true;

    // The promotions and the veil they share, then the screens, built hidden; the main menu shown
    promociones = std::make_unique<Promociones>(*this);
    construirPantallas(*this);
    conectarNoticias();
    // The banner of the month, when the build asks for it
    promociones->descargarBanner();

    // The blacksmith's check, every second for the life of the app
    tmrvidas = eng.timers().every(1000, [this] { controlVidas(); });

    eng.onSystemEvent = [this](eng::SystemEvent e) { eventoSistema(e); };
    // On the desktop, the keys and a controller play too (Escape is the pause button of a level).
    eng.onKey = [this](eng::Key k) {
        if (teclado) teclado->tecla(k);
    };

    juegocargado = true;
}

void Juego::eventoSistema(eng::SystemEvent e) {
    switch (e) {
    case eng::SystemEvent::ApplicationStart:
        traducir(idioma);
        redjuego.alArrancar();
        tienda.cargarTienda();
        if (regalopendiente) DarRegalo();
        break;
    case eng::SystemEvent::ApplicationSuspend:
        if (fasejuego > kMenu) hacerpausa();
        break;
    case eng::SystemEvent::ApplicationResume:
    case eng::SystemEvent::ApplicationExit:
        break;  // state is saved whenever it changes
    }
}

void Juego::sonidoCristal() {
    static const char* const cristales[] = {"cristal1.mp3", "cristal2.mp3", "cristal3.mp3", "cristal4.mp3", "cristal5.mp3"};
    play(cristales[random(1, 5) - 1]);
}

void Juego::botonpulsado() {
    pulsoboton = true;
    eng.timers().cancel(tmrpulsoboton);
    tmrpulsoboton = eng.timers().after(1000, [this] { pulsoboton = false; });
}

}  // namespace zelmor
