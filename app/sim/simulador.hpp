// zelmor-sim's interpreter: one command a line, the real game on the headless backend with a
// fake clock. A query prints one line; a command that cannot run is an error.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless/sin_ventana.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/headless/headless_platform.hpp"
#include "engine/headless/headless_services.hpp"
#include "game/shell/juego.hpp"

namespace sim {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays nothing, remembers what was played, and checks that each sound file exists.
class SimAudio : public eng::RecordingAudio {
public:
    explicit SimAudio(eng::Assets& assets) : assets_(assets) {}
    void load(const std::string& file) override { assets_.checkSound(file); RecordingAudio::load(file); }
    void play(const std::string& file, int channel) override { assets_.checkSound(file); RecordingAudio::play(file, channel); }

private:
    eng::Assets& assets_;
};

// One line of a script, split into words: the text to the end of the line stays as written.
struct Linea {
    std::string texto;               // without its comment and its line end
    std::vector<std::string> w;      // the words; w[0] the command
    std::string resto(size_t n) const;  // the text after the first n words, as written
    void exige(size_t n) const;      // throws unless the command has exactly n arguments
};

class Simulador;

// One command of the table: how it is written, when it may run, what it does. The table is the
// one that `--help` prints and the README shows.
struct Comando {
    enum Cuando { Antes, Despues, Siempre };  // before start, after it, either
    const char* uso;                 // "advance MS": the command, then its arguments
    Cuando cuando;
    bool hastaElFinal;               // takes a text to the end of the line: a "#" there is text
    const char* significado;
    void (*hacer)(Simulador& s, const Linea& l);
    std::string_view nombre() const;
};

class Simulador {
public:
    Simulador(std::filesystem::path assetDir, bool strictAssets, std::ostream& out);
    ~Simulador();

    // Runs one line; throws Error with the reason when it cannot.
    void run(const std::string& line);
    bool quitting() const { return quit_; }

    static const std::vector<Comando>& comandos();
    // The usage and the tables of commands and of the names `get` reads besides the game's.
    static void ayuda(std::ostream& out);

private:
    void start();
    void stop();
    void advance(int64_t ms);
    void frame();
    void tap(float x, float y);
    eng::Vec2 punto(const std::string& x, const std::string& y) const;
    std::string get(const std::string& name);
    std::string alertLine(bool bothButtons) const;
    bool seVe(const eng::Node& n) const;
    void press(const std::string& text);
    void finish(bool enUnFrame);
    void shot(const std::string& file);
    void checkAssets();
    eng::Node* findNamed(eng::Node& n, const std::string& name);
    zelmor::Juego& juego();
    // The outside services' rows of the command table (app/sim/servicios.cpp).
    static std::vector<Comando> comandosServicios();
    void store(const Linea& l);
    void download(const Linea& l);
    std::optional<std::string> servicioGet(const std::string& name) const;  // `services`, `store.listeners`...

    std::filesystem::path assetDir_;
    bool strict_;
    std::ostream& out_;
    bool quit_ = false;

    // before start
    eng::DeviceInfo device_;
    zelmor::BuildFlags flags_;
    uint64_t seed_ = 1;
    int64_t wallClock0_ = eng::kDefaultWallClock;
    std::filesystem::path documents_;
    eng::HeadlessServices services_;  // outlives each launch

    // after start
    std::unique_ptr<eng::Assets> assets_;
    std::unique_ptr<SimAudio> audio_;
    std::unique_ptr<eng::Fonts> fonts_;
    std::unique_ptr<eng::Pictures> pictures_;  // the services' captures, drawn as `shot` draws
    std::unique_ptr<zelmor::JuegoSinVentana> app_;
    eng::HeadlessPlatform* platform_ = nullptr;  // the parts of `app_`, null before start
    eng::Engine* engine_ = nullptr;
    zelmor::Juego* juego_ = nullptr;
    int64_t frameNo_ = 0;
    int64_t ahora_ = 0;        // ms of game time since start: the sum of the advances
    int64_t lanzamiento_ = 0;  // gameTime_ at the last start
    int64_t gameTime_ = 0;     // ms across restarts, for the wall clock
};

}  // namespace sim
