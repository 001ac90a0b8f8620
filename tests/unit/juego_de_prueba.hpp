// A whole game on the headless backend for the tests (and the board picture tool): a private
// documents folder, optionally with a prepared data.txt, the sounds recorded, alerts queued, and
// the clock run frame by frame as the app runs it (frame n at `eng::frameTime(n)`), the outside
// services recorded. It stands alone
// (`prueba::JuegoDePrueba j({.alto = kAlargado}); j->menu...`) or as the second base of a gtest
// fixture (`struct Pausas : ::testing::Test, prueba::JuegoDePrueba`).
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/headless/sin_ventana.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/headless_services.hpp"
#include "engine/sdl/ttf_fonts.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/juego.hpp"

namespace zelmor::prueba {

inline constexpr int kAlargado = 1136;  // 640 x 1136: a tall phone, `_H` 568

// How the game is made. The defaults are the app's first launch on a 640 x 960 desktop.
struct Opciones {
    int ancho = 640, alto = 960;  // the screen in pixels
    std::string modelo = "Desktop";
    std::string idioma = "en";
    BuildFlags banderas;          // the edition (`isdeluxe`) and the build's switches
    uint64_t semilla = 7;         // the game's random generator
    std::string datos;            // data.txt as found at launch; empty: none, a fresh install
    bool arrancar = true;         // the platform's ApplicationStart after start-up, as the app sends it
    bool letrasDelSistema = false;  // measure with the system's faces (for a picture) instead of the estimate
};

// The documents folder: made before everything else and removed, with what the game wrote
// there, only once everything else is gone.
struct CarpetaDeDocumentos {
    explicit CarpetaDeDocumentos(const std::string& datos) {
        std::string plantilla = (std::filesystem::temp_directory_path() / "zelmor-prueba-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) documentos = plantilla;
        if (!datos.empty()) std::ofstream(documentos / "data.txt", std::ios::binary) << datos;
    }
    ~CarpetaDeDocumentos() {
        std::error_code ec;
        std::filesystem::remove_all(documentos, ec);
    }
    CarpetaDeDocumentos(const CarpetaDeDocumentos&) = delete;
    CarpetaDeDocumentos& operator=(const CarpetaDeDocumentos&) = delete;

    std::filesystem::path documentos;  // the temp folder lies inside it
};

class JuegoDePrueba : public CarpetaDeDocumentos {
public:
    explicit JuegoDePrueba(Opciones o = {})
        : CarpetaDeDocumentos(o.datos),
          opciones(std::move(o)),
          letras(opciones.letrasDelSistema
                     ? std::make_unique<eng::TtfFonts>(eng::Viewport::fit(opciones.ancho, opciones.alto).scale)
                     : nullptr),
          app({.dispositivo = dispositivo(opciones),
               .documentos = documentos,
               .banderas = opciones.banderas,
               .semilla = opciones.semilla,
               .servicios = &servicios,
               .arrancar = opciones.arrancar},
              audio, letras ? static_cast<eng::Fonts&>(*letras) : estimadas, eng::Assets{ZELMOR_ASSET_DIR}) {}

    Juego& operator*() { return juego; }
    Juego* operator->() { return &juego; }

    // ---- the clock ----

    // Every frame of the app's clock up to and including the time `ms`.
    void hasta(int64_t ms) {
        for (int64_t n = eng::frameAfter(motor.now()); eng::frameTime(n) <= ms; ++n) motor.frame(eng::frameTime(n));
    }
    // Every frame of the app's clock in the next `ms`.
    void avanzar(int64_t ms) { hasta(motor.now() + ms); }
    // The app's next frame.
    void unCuadro() { motor.frame(eng::frameTime(eng::frameAfter(motor.now()))); }
    // Frames 33 ms apart, the last exactly `ms` from now, off the app's beat: for a look at the
    // moment `ms` itself, however it falls between the app's frames.
    void avanzarJusto(int64_t ms) {
        const int64_t fin = motor.now() + ms;
        while (motor.now() < fin) motor.frame(std::min<int64_t>(fin, motor.now() + eng::frameTime(1)));
    }

    // ---- touches ----

    void tocar(eng::Phase fase, float x, float y) { motor.touch(fase, x, y); }
    void tap(float x, float y) {
        tocar(eng::Phase::Began, x, y);
        tocar(eng::Phase::Ended, x, y);
    }

    // ---- what came out ----

    // The sound was played since the sounds were last taken.
    bool sono(const std::string& file) const {
        return std::find(audio.played.begin(), audio.played.end(), file) != audio.played.end();
    }
    // Takes the sounds played so far and counts the glass chimes among them.
    int sonidosCristal() {
        int n = 0;
        for (auto& s : audio.take()) n += s.rfind("cristal", 0) == 0;
        return n;
    }
    // The saved file as it stands; empty when there is none.
    std::string archivo() const {
        std::ifstream f(documentos / "data.txt", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // The board of a level as the run builds it, made the one in play.
    Tablero& tablero(int nivel) {
        juego.tablero1.reset();
        juego.tablero1 = std::make_unique<Tablero>(juego, nivel);
        return *juego.tablero1;
    }

    const Opciones opciones;
    eng::RecordingAudio audio;
    eng::EstimatedFonts estimadas;
    std::unique_ptr<eng::TtfFonts> letras;  // only with `letrasDelSistema`
    eng::HeadlessServices servicios;        // every call recorded, answers when the test says
    JuegoSinVentana app;
    eng::HeadlessPlatform& plataforma = app.plataforma;
    eng::Engine& motor = app.motor;
    Juego& juego = app.juego;

private:
    static eng::DeviceInfo dispositivo(const Opciones& o) {
        eng::DeviceInfo info;
        info.pixelWidth = o.ancho;
        info.pixelHeight = o.alto;
        info.model = o.modelo;
        info.language = o.idioma;
        return info;
    }
};

// A touch phase as the engine hands it to a handler.
inline eng::TouchEvent toque(eng::Phase fase, float x = 0, float y = 0) {
    eng::TouchEvent e;
    e.phase = fase;
    e.x = e.xStart = x;
    e.y = e.yStart = y;
    return e;
}

}  // namespace zelmor::prueba
