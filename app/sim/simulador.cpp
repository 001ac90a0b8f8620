// The simulator's commands. Before `start` they set up the device, the build, the seed, the
// wall clock and files; after it they drive and read the running game.
#include "app/sim/simulador.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "app/sim/captura.hpp"
#include "app/sim/desborde.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/consulta.hpp"

namespace sim {

namespace fs = std::filesystem;

namespace {

// Runs the script's commands: run cuts a line into a Linea, finds its Comando in the table, checks
// whether the game has started, and calls the row's action. start builds the assets, audio, fonts,
// game and pictures in that order, and stop takes them down in reverse. Two times are kept:
// ahora_, the time since this launch, which the frames follow, and gameTime_, which runs on across
// `restart` and moves the wall clock. Values are read through get, which `expect` shares, and a
// line that cannot run throws Error.
bool blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

constexpr long long kUnDia = 24LL * 60 * 60 * 1000;  // ms: the longest advance
constexpr long long kLadoMaximo = 16384;             // pixels: the largest device side
constexpr long long kRelojMaximo = 253402300799;     // 9999-12-31 23:59:59 UTC

// A whole number from min to max, never wrapped: "4294967297" is no 1.
long long entero(const std::string& s, long long min, long long max, const std::string& que) {
    long long v = 0;
    const char* end = s.data() + s.size();
    // from_chars eats all the digits even of a number too big for long long, so p reaches the end
    // and the error speaks of the range; "12x" or "+5" stops early and is no number.
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    if (s.empty() || p != end) throw Error("not a whole number: " + s);
    if (ec == std::errc::result_out_of_range || v < min || v > max)
        throw Error(que + " must be from " + std::to_string(min) + " to " + std::to_string(max) + ": " + s);
    return v;
}

// Reads a number with strtod, which also takes "1e2" as 100 and reads "inf" and "nan"; isfinite
// turns those two away, and the end pointer catches "12px".
float real(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 1e9)
        throw Error("not a number: " + s);
    return float(v);
}

bool bandera(const std::string& s, const std::string& que) { return entero(s, 0, 1, que) == 1; }

// The key=value pairs after the command; a value runs to the next key, so that it may hold
// spaces (`device model=iPad Simulator width=1536`).
std::vector<std::pair<std::string, std::string>> pairs(const Linea& l) {
    // In `device model=iPad Simulator width=1536` the word `model=iPad` opens a pair, `Simulator`
    // has no key and stretches it to "iPad Simulator", and `width=1536` opens the next. A command
    // without pairs gives an empty list, and a key given twice stays twice, in order, so that the
    // caller's last one wins.
    std::vector<std::pair<std::string, std::string>> p;
    const std::string& t = l.texto;
    size_t i = 0, valor = 0;
    for (bool primera = true;; primera = false) {
        while (i < t.size() && blank(t[i])) ++i;
        if (i == t.size()) break;
        const size_t inicio = i;
        while (i < t.size() && !blank(t[i])) ++i;
        if (primera) continue;  // the command
        const std::string palabra = t.substr(inicio, i - inicio);
        const auto eq = palabra.find('=');
        // A word that starts with "=" has no key and joins the value before it; only the first "="
        // parts a pair, so `a=b=c` is a with "b=c".
        if (eq != std::string::npos && eq > 0) {
            p.push_back({palabra.substr(0, eq), palabra.substr(eq + 1)});
            valor = inicio + eq + 1;
        } else if (p.empty()) {
            throw Error("expected key=value: " + palabra);
        } else {
            // Taken from the line again and not joined from words, so the blanks between them stay
            // as written.
            p.back().second = t.substr(valor, i - valor);
        }
    }
    return p;
}

// Leaves the screen's bounds out: a node beside the screen is shown too, and seVe adds that test.
bool shown(const eng::Node& n) { return n.effectivelyVisible() && n.effectiveAlpha() > 0; }

// Allows one plain name, so that `file` writes directly in the documents folder and not above or
// below it.
bool safeFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

// Makes a fresh documents folder for this simulator; no game exists until start. The output stream
// is kept by reference and must outlive the simulator.
Simulador::Simulador(fs::path assetDir, bool strictAssets, std::ostream& out)
    : assetDir_(std::move(assetDir)), strict_(strictAssets), out_(out) {
    std::string templ = (fs::temp_directory_path() / "zelmor-sim-XXXXXX").string();
    // mkdtemp writes the real name over the six X in the string's own buffer, so it needs
    // characters that can change.
    if (!mkdtemp(templ.data())) throw Error("cannot make a documents folder");
    documents_ = templ;
}

// The game stops while its folder is still there; the error_code keeps a failed removal from
// throwing out of a destructor.
Simulador::~Simulador() {
    stop();
    std::error_code ec;
    fs::remove_all(documents_, ec);
}

// Guards the commands that need a game: run calls it for the rows marked Despues, after which
// juego_, engine_ and platform_ can be used without a test.
zelmor::Juego& Simulador::juego() {
    if (!juego_) throw Error("the game has not started (use start)");
    return *juego_;
}

// Builds one launch; `restart` calls it again after stop. The device, flags and seed are read as
// the commands left them, so each launch hands the game the same seed again.
void Simulador::start() {
    if (juego_) throw Error("already started");
    assets_ = std::make_unique<eng::Assets>(assetDir_);
    audio_ = std::make_unique<SimAudio>(*assets_);
    fonts_ = makeFonts(eng::Viewport::fit(device_.pixelWidth, device_.pixelHeight).scale);
    // Before the game is built, whose start-up may already call the services.
    services_.relaunch();
    frameNo_ = 0;
    ahora_ = 0;
    // The launch's own times begin at 0 again while gameTime_ runs on: after 5000 ms and a
    // `restart`, lanzamiento_ is 5000 and the wall clock starts 5 seconds later than the first
    // time.
    lanzamiento_ = gameTime_;
    // The constructor also sends ApplicationStart, as arrancar is left at its default. audio_ and
    // fonts_ go by reference and must outlive app_; the assets go by value, so the engine has its
    // own copy.
    app_ = std::make_unique<zelmor::JuegoSinVentana>(
        zelmor::Lanzamiento{.dispositivo = device_,
                            .documentos = documents_,
                            .reloj = wallClock0_ + gameTime_ / 1000,
                            .banderas = flags_,
                            .semilla = seed_,
                            .servicios = &services_},
        *audio_, *fonts_, *assets_);
    // Borrowed from app_ and valid only as long as it lives; juego_ doubles as the sign that the
    // game has started.
    platform_ = &app_->plataforma;
    engine_ = &app_->motor;
    juego_ = &app_->juego;
    // The captures are drawn in the platform's temp folder, ".tmp" in the documents folder, and
    // named in the engine's own assets, which the image nodes showing them ask.
    std::error_code ec;
    fs::create_directories(documents_ / ".tmp", ec);
    pictures_ = makePictures(engine_->assets(), *fonts_, documents_ / ".tmp",
                             eng::Viewport::fit(device_.pixelWidth, device_.pixelHeight).scale);
    services_.drawWith(pictures_.get());
}

// Ends the launch. It may run with no game, as the destructor does for a script without `start`:
// engine_ is then null and the resets have nothing to drop. services_, documents_ and gameTime_
// stay for the next launch.
void Simulador::stop() {
    // Sent while the whole launch still stands, so that the game can react to it.
    if (engine_) engine_->systemEvent(eng::SystemEvent::ApplicationExit);
    // the captures are named in the engine's assets: they go before the engine does
    services_.drawWith(nullptr);
    pictures_.reset();
    // Before the fonts and the audio, which the engine was given by reference.
    app_.reset();
    juego_ = nullptr;
    engine_ = nullptr;
    platform_ = nullptr;
    fonts_.reset();
    audio_.reset();
    assets_.reset();
}

// The frames keep their times, every 1000/30 ms from start; `finish` runs frames of its own,
// and the game time follows them.
void Simulador::frame() {
    ++frameNo_;
    // The time comes from the frame's number and not from adding a rounded step each time, so
    // rounding does not build up.
    const int64_t t = eng::frameTime(frameNo_);
    // Holds only for finish: advance moves ahora_ first and runs just the frames up to it. A frame
    // ahead of ahora_ pulls both times along by the same step.
    if (t > ahora_) {
        gameTime_ += t - ahora_;
        ahora_ = t;
    }
    // Counts from the launch and not from gameTime_, which advance has already moved to its end:
    // in a first `advance 2000` the frame at 1000 ms sees 1 second more, not 2.
    platform_->setWallClock(wallClock0_ + (lanzamiento_ + t) / 1000);
    engine_->frame(t);
}

// The game time moves by exactly ms: what does not reach the next frame counts towards it, so
// that thirty `advance 33` run 29 frames.
void Simulador::advance(int64_t ms) {
    // Moved before the loop, which runs frames while their time is not past ahora_: 50 ms from the
    // start run one frame, at about 33 ms, and 17 more bring the second.
    ahora_ += ms;
    gameTime_ += ms;
    while (eng::frameTime(frameNo_ + 1) <= ahora_) frame();
    // Sets the clock to the full time, past the last frame; needed too when no frame was due.
    platform_->setWallClock(wallClock0_ + gameTime_ / 1000);
}

void Simulador::tap(float x, float y) {
    engine_->touch(eng::Phase::Began, x, y);
    engine_->touch(eng::Phase::Ended, x, y);
}

// A point of the screen in content coordinates: a finger cannot touch beside it.
eng::Vec2 Simulador::punto(const std::string& sx, const std::string& sy) const {
    const float x = real(sx), y = real(sy);
    const eng::Viewport& v = engine_->viewport();
    auto txt = [](double f) { return zelmor::numeroTexto(std::round(f * 100) / 100); };
    if (x < v.screenOriginX || x > v.screenOriginX + v.visibleWidth || y < 0 || y > v.visibleHeight)
        throw Error("not on the screen (x " + txt(v.screenOriginX) + " to " + txt(v.screenOriginX + v.visibleWidth) +
                    ", y 0 to " + txt(v.visibleHeight) + "): " + sx + " " + sy);
    return {x, y};
}

// Depth first, a node before its children and these in their order, so the first of several nodes
// with one name wins.
eng::Node* Simulador::findNamed(eng::Node& n, const std::string& name) {
    if (n.name == name) return &n;
    for (auto& c : n.children())
        if (eng::Node* f = findNamed(*c, name)) return f;
    return nullptr;
}

// The open alert: TITLE | MESSAGE | BUTTON1 | BUTTON2 (`alert` always prints both buttons,
// `get alert` only those the alert has), or none.
std::string Simulador::alertLine(bool bothButtons) const {
    const auto* a = platform_->openAlert();
    if (!a) return "none";
    // one line a query: a line break inside the message prints as "\n"
    std::string s = a->title + " | ";
    for (char c : a->message) s += c == '\n' ? std::string("\\n") : std::string(1, c);
    // With the one button OK, `alert` ends in "| OK | " and `get alert` in "| OK".
    const size_t n = bothButtons ? 2 : a->buttons.size();
    for (size_t i = 0; i < n; ++i) s += " | " + (i < a->buttons.size() ? a->buttons[i] : std::string());
    return s;
}

namespace {

// The topmost text inside a group (a button's label, not its shadow), or null.
const eng::Node* textoDe(const eng::Node& n) {
    // A text answers for itself even when empty, but a group passes over empty ones; a named text
    // without content thus prints an empty value and is no error.
    if (n.kind() == eng::Kind::Text) return &n;
    const eng::Node* found = nullptr;
    for (auto& c : n.children())
        if (const eng::Node* t = textoDe(*c); t && !t->text.empty()) found = t;
    return found;
}

// The picture a node shows: its own, else a two-state icon in its group (a button's), else the
// first picture in it.
const eng::Node* imagenDe(const eng::Node& n, eng::Kind kind) {
    // Frames count only when there are any, which lets get index the frames of the result.
    if (n.kind() == kind && (kind == eng::Kind::Image ? !n.image.empty() : !n.frames.empty())) return &n;
    for (auto& c : n.children())
        if (const eng::Node* t = imagenDe(*c, kind)) return t;
    return nullptr;
}
// Frames anywhere in the group win over the plain pictures inside it, so a button gives its
// two-state icon even where its background comes first.
const eng::Node* imagenDe(const eng::Node& n) {
    if (n.kind() == eng::Kind::Image && !n.image.empty()) return &n;
    if (const eng::Node* f = imagenDe(n, eng::Kind::Frames)) return f;
    return imagenDe(n, eng::Kind::Image);
}

}  // namespace

// Tries the game's names first, then the platform's and the services', then the suffixes on named
// objects; the first match wins, and a name that fits none of them throws. The call of juego()
// makes sure of a running game, so the pointers below can be used.
std::string Simulador::get(const std::string& name) {
    auto v = zelmor::consultar(juego(), name);
    if (v) return *v;
    // the platform's own: whether a text field has the keyboard, and what the field holds
    if (name == "keyboard") return platform_->focusedField() ? "true" : "false";
    if (auto s = servicioGet(name)) return *s;
    if (name == "alert") return alertLine(false);
    if (name == "overflow") {
        const auto faltas = desbordes(engine_->root(), *fonts_, engine_->viewport(), juego_->idioma, [this](const eng::Node& n) { return seVe(n); });
        std::string s;
        for (const std::string& f : faltas) s += (s.empty() ? "" : "; ") + f;
        return faltas.empty() ? "none" : s;
    }
    if (name == "field") {
        if (auto* f = platform_->activeField()) return f->text();
        throw Error("no text field");
    }
    // LAYER.visible or OBJECT.visible: the effective visibility, as `visible` prints it
    const std::string suffix = ".visible";
    // Longer than the suffix, so that ".visible" alone names no object.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        const std::string object = name.substr(0, name.size() - suffix.size());
        // Layers come before objects, as in the `visible` command, so both give the same answer.
        eng::Node* n = zelmor::capaPorNombre(*juego_, object);
        if (!n) n = findNamed(engine_->root(), object);
        if (n) return shown(*n) ? "true" : "false";
    }
    // OBJECT.text, OBJECT.size, OBJECT.x, OBJECT.y of a named object: what it shows, at which
    // size, and where it stands; OBJECT.picture the picture it shows
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        // Cut at the last dot: `objpausa.titulo.size` asks for the size of `objpausa.titulo`.
        const std::string field = name.substr(dot + 1);
        if (field == "picture")
            if (eng::Node* n = findNamed(engine_->root(), name.substr(0, dot))) {
                const eng::Node* p = imagenDe(*n);
                if (!p) throw Error(name.substr(0, dot) + " shows no picture");
                return p->kind() == eng::Kind::Image ? p->image : p->frames[size_t(p->frame)];
            }
        if (field == "text" || field == "size" || field == "x" || field == "y")
            if (eng::Node* n = findNamed(engine_->root(), name.substr(0, dot))) {
                if (field == "text" || field == "size") {
                    const eng::Node* t = textoDe(*n);
                    if (!t) throw Error(name.substr(0, dot) + " shows no text");
                    return field == "text" ? t->text : zelmor::numeroTexto(t->fontSize);
                }
                // Two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. This is the node's
                // own place in its parent, not the place on the screen that `tap` takes.
                return zelmor::numeroTexto(std::round((field == "x" ? n->x : n->y) * 100) / 100);
            }
    }
    if (name.rfind("tablero1.", 0) == 0 && !juego_->tablero1) throw Error("no board in play");
    throw Error("unknown name: " + name);
}

namespace {

void eachText(const eng::Node& n, const std::function<void(const eng::Node&)>& f) {
    // A hidden or fully transparent group hides all below it, so the whole branch is passed over.
    if (!n.visible || n.alpha <= 0) return;
    // A node comes before its children, which makes the order back to front.
    if (n.kind() == eng::Kind::Text) f(n);
    for (auto& c : n.children()) eachText(*c, f);
}

// The middle is taken in the node's own space and then carried over by the world transform, so it
// holds for turned and scaled nodes too.
eng::Vec2 centre(const eng::Node& n) {
    const eng::Vec2 s = n.contentSize();
    return n.worldTransform().apply({s.x / 2, s.y / 2});
}
}  // namespace

// Shown, and some of it on the screen: what a player could see.
bool Simulador::seVe(const eng::Node& n) const {
    if (!shown(n)) return false;
    const eng::Vec2 s = n.contentSize();
    const eng::Affine m = n.worldTransform();
    // The box starts inside out, so that the first corner sets all four sides; each corner is
    // needed, since two of them do not bound a turned node.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const eng::Vec2 p : {m.apply({0, 0}), m.apply({s.x, 0}), m.apply({0, s.y}), m.apply({s.x, s.y})}) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const eng::Viewport& v = engine_->viewport();
    // Strict on each side: a node that only touches the edge does not count, one with a part
    // inside does.
    return x1 > v.screenOriginX && x0 < v.screenOriginX + v.visibleWidth && y1 > 0 && y0 < v.visibleHeight;
}

// Finds the text by exact match and taps only after the walk is over, since a touch may change the
// tree that eachText is going through.
void Simulador::press(const std::string& text) {
    const eng::Node* found = nullptr;
    eachText(engine_->root(), [&](const eng::Node& n) {
        if (n.text == text && seVe(n)) found = &n;  // the last drawn is the topmost
    });
    if (!found) throw Error("no visible text \"" + text + "\"");
    const eng::Vec2 c = centre(*found);
    tap(c.x, c.y);
}

// Plays the board in play to its end as a quick player would: from the knight, the first jump
// of a shortest path to the nearest unpainted square, one tap a frame (or every tap in this
// frame). A board whose clock runs out first is an error at once.
void Simulador::finish(bool enUnFrame) {
    auto& j = juego();
    // pasos + 1 is the count of squares to paint: with pasos 24 and 20 painted, 5 are left.
    auto porPintar = [](const zelmor::Tablero& t) { return std::to_string(t.pasos + 1 - t.pintados); };
    for (int frames = 0; frames < 5000; ++frames) {
        if (!j.tablero1) throw Error("no board in play");
        // Looked at before the clock and the pause, so a finished board is a success even when
        // either would stop the play.
        if (j.tablero1->estaCompletado) return;
        if (j.fasejuego == zelmor::kTiempoAgotado)
            throw Error("the clock ran out with " + porPintar(*j.tablero1) + " square(s) to paint");
        if (j.estaenpausa) throw Error("the game is paused");
        // A board not yet active gets frames until it is; the bound of 5000 frames holds for this
        // wait too.
        if (!j.tablero1->activo) {
            frame();
            continue;
        }
        // Each jump leads nearer to a square to paint, so a board of n cells completes in fewer
        // than n * n of them. A tap that makes no jump (a cover still over the board) waits for
        // the next frame.
        for (int taps = 0; j.tablero1 && j.tablero1->aceptaToques(); ++taps) {
            // Fetched anew for each tap, since the last one may have ended the board and replaced
            // or dropped it.
            zelmor::Tablero& t = *j.tablero1;
            // With 25 cells the limit is 625 taps; at one tap a frame the count stays at 0 here.
            if (taps > t.laberinto.celdas() * t.laberinto.celdas()) throw Error("the board did not complete");
            const zelmor::Laberinto& lab = t.laberinto;
            // Works on square numbers, where 0 means that nothing is left to reach; getCordenTabla
            // turns the number back into column and row.
            const int paso = zelmor::pasoHaciaSinPintar(lab, zelmor::getPosenTabla(lab, t.colcaballo, t.filacaballo));
            if (!paso) throw Error("no unpainted square can be reached");
            const zelmor::Cord cell = zelmor::getCordenTabla(lab, paso);
            const eng::Vec2 c = t.centroCelda(cell.col, cell.fila);
            tap(c.x, c.y);
            // A jump is known by where the knight now stands, after testing that the tap did not
            // take the board away.
            const bool salto = j.tablero1 && j.tablero1->colcaballo == cell.col && j.tablero1->filacaballo == cell.fila;
            if (!enUnFrame || !salto) break;
        }
        // Leaves without another frame, so the script sees the state right after the last jump. A
        // board that is gone counts as done.
        if (!j.tablero1 || j.tablero1->estaCompletado) return;
        frame();
    }
    throw Error("the board did not complete");
}

void Simulador::shot(const std::string& file) {
    developPictures(*pictures_);  // the screen may show captures
    if (const std::string reason = renderShot(engine_->root(), engine_->assets(), *fonts_, device_.pixelWidth,
                                              device_.pixelHeight, file);
        !reason.empty())
        throw Error("could not write " + file + ": " + reason);
}

// Run after each command that did not throw, so a missing file is laid to the line that first
// asked for it. Only one name is given, even when more are missing.
void Simulador::checkAssets() {
    if (!strict_) return;
    // the sounds ask the simulator's assets; the image nodes and the shots, the engine's copy
    for (const eng::Assets* a : {assets_.get(), engine_ ? &engine_->assets() : nullptr})
        if (a && !a->missing().empty()) throw Error("missing asset: " + *a->missing().begin());
}

// Gives the line after its first n words. One blank after them is the separator, any more belong
// to the text: resto(1) of "type  two" is " two". A line with fewer words gives an empty string.
std::string Linea::resto(size_t n) const {
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
        while (i < texto.size() && blank(texto[i])) ++i;
        while (i < texto.size() && !blank(texto[i])) ++i;
    }
    if (i < texto.size() && blank(texto[i])) ++i;
    return texto.substr(i);
}

// Counts the words after the command. Called before w is indexed, it also makes sure that w[1] to
// w[n] exist.
void Linea::exige(size_t n) const {
    if (w.size() != n + 1) throw Error(w[0] + " takes " + std::to_string(n) + " argument(s)");
}

// The first word of uso, or all of it when there is no blank; the view points into uso and lives
// no longer than the row.
std::string_view Comando::nombre() const {
    const std::string_view u = uso;
    return u.substr(0, u.find(' '));
}

// Every command, one a row, in the order `--help` and the README list them.
const std::vector<Comando>& Simulador::comandos() {
    using C = Comando;
    // Built once. The actions hold nothing of their own and get the simulator as an argument, so
    // one table serves any simulator.
    static const std::vector<Comando> propios = {
        {"device k=v ...", C::Antes, false,
         "keys `model`, `width`, `height` (pixels, 1 to 16384), `locale`, `country`, `arch`; a value runs to the "
         "next key (`model=iPad Simulator`); defaults `Desktop`, 640, 960, `en`, `US`, `x86_64`",
         [](Simulador& s, const Linea& l) {
             // Works on a copy, so an error in a later pair leaves device_ as it was.
             eng::DeviceInfo d = s.device_;
             for (auto& [k, v] : pairs(l)) {
                 if (v.empty()) throw Error("no value for " + k);
                 if (k == "model") d.model = v;
                 else if (k == "width") d.pixelWidth = int(entero(v, 1, kLadoMaximo, "width"));
                 else if (k == "height") d.pixelHeight = int(entero(v, 1, kLadoMaximo, "height"));
                 else if (k == "locale") d.language = v;
                 else if (k == "country") d.country = v;
                 else if (k == "arch") d.arch = v;
                 else throw Error("unknown device key: " + k);
             }
             s.device_ = d;
         }},
        {"build k=v ...", C::Antes, false,
         "keys `platform` (`android`, `ios`, `amazon`), `deluxe` (0/1), `simulator` (0/1), `banners` (0/1: "
         "`testmisbanners`, the banner of the month fetched at start-up); defaults are the shipped build flags",
         [](Simulador& s, const Linea& l) {
             zelmor::BuildFlags f = s.flags_;
             for (auto& [k, v] : pairs(l)) {
                 if (k == "platform") {
                     if (v != "android" && v != "ios" && v != "amazon") throw Error("unknown platform: " + v);
                     // An `amazon` build is an Android build too and sets both flags; a later
                     // `android` clears the second one again.
                     f.versionparaandroid = v != "ios";
                     f.versionparaamazon = v == "amazon";
                 } else if (k == "deluxe") f.isdeluxe = bandera(v, "deluxe");
                 else if (k == "simulator") f.simulador = bandera(v, "simulator");
                 else if (k == "banners") f.misbanners = bandera(v, "banners");
                 else throw Error("unknown build key: " + k);
             }
             s.flags_ = f;
         }},
        {"seed N", C::Antes, false, "seeds the game's generator (N from 0)",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             s.seed_ = uint64_t(entero(l.w[1], 0, INT64_MAX, "the seed"));
         }},
        {"clock S", C::Antes, false,
         "the device's wall clock in epoch seconds, 0 to 253402300799 (default 1767225600, 2026-01-01 UTC); it "
         "advances with `advance`",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             s.wallClock0_ = entero(l.w[1], 0, kRelojMaximo, "the clock");
         }},
        {"file NAME TEXT", C::Siempre, true,
         "writes TEXT (to the end of the line) into the documents directory as NAME",
         [](Simulador& s, const Linea& l) {
             // The text may be left out, which makes an empty file.
             if (l.w.size() < 2) throw Error("file takes a name and a text");
             if (!safeFileName(l.w[1])) throw Error("a file name, not a path: " + l.w[1]);
             std::error_code ec;
             fs::create_directories(s.documents_, ec);
             std::ofstream f(s.documents_ / l.w[1], std::ios::binary);
             f << l.resto(2);
             if (!f) throw Error("could not write " + l.w[1]);
         }},
        {"start", C::Siempre, false, "runs the start-up and then the application-start event, once",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             s.start();
         }},
        {"advance MS", C::Despues, false,
         "runs MS milliseconds of game time (at most a day, 86400000), a frame every 1000/30 ms; what does not "
         "reach a frame counts towards the next",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             s.advance(entero(l.w[1], 0, kUnDia, "MS"));
         }},
        {"tap X Y", C::Despues, false, "touch began and ended at content coordinates, on the screen",
         [](Simulador& s, const Linea& l) {
             l.exige(2);
             const eng::Vec2 p = s.punto(l.w[1], l.w[2]);
             s.tap(p.x, p.y);
         }},
        {"touch began\\|moved\\|ended X Y", C::Despues, false, "one touch phase",
         [](Simulador& s, const Linea& l) {
             l.exige(3);
             eng::Phase p;
             if (l.w[1] == "began") p = eng::Phase::Began;
             else if (l.w[1] == "moved") p = eng::Phase::Moved;
             else if (l.w[1] == "ended") p = eng::Phase::Ended;
             else throw Error("unknown touch phase: " + l.w[1]);
             const eng::Vec2 at = s.punto(l.w[2], l.w[3]);
             s.engine_->touch(p, at.x, at.y);
         }},
        {"tapcell C R", C::Despues, false, "`tap` at the centre of cell (column C, row R, from 0) of `tablero1`",
         [](Simulador& s, const Linea& l) {
             l.exige(2);
             if (!s.juego_->tablero1) throw Error("no board in play");
             const auto& t = *s.juego_->tablero1;
             const long long c = entero(l.w[1], 0, t.columnas - 1, "the column");
             const long long r = entero(l.w[2], 0, t.filas - 1, "the row");
             const eng::Vec2 centro = t.centroCelda(int(c), int(r));
             s.tap(centro.x, centro.y);
         }},
        {"press TEXT", C::Despues, true,
         "`tap` at the centre of the topmost text a player can see (as `texts` lists) showing exactly TEXT",
         [](Simulador& s, const Linea& l) { s.press(l.resto(1)); }},
        {"get NAME", C::Despues, false, "prints `NAME=VALUE` (the names are below)",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             const std::string v = s.get(l.w[1]);
             s.out_ << l.w[1] << "=" << v << "\n";
         }},
        {"expect NAME VALUE", C::Despues, true, "fails unless `get NAME` would print `NAME=VALUE`",
         [](Simulador& s, const Linea& l) {
             if (l.w.size() < 2) throw Error("expect takes a name and a value");
             // The row keeps the line to its end, so blanks after the value are still there and
             // would spoil the comparison; with no value an empty one is expected.
             std::string want = l.resto(2);
             while (!want.empty() && blank(want.back())) want.pop_back();
             const std::string got = s.get(l.w[1]);
             if (got != want) throw Error("expected " + l.w[1] + "=" + want + ", got " + l.w[1] + "=" + got);
         }},
        {"visible NAME", C::Despues, false,
         "prints `NAME=true` or `NAME=false`: effective visibility of a layer or named object, on the screen "
         "or beside it",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             eng::Node* n = zelmor::capaPorNombre(*s.juego_, l.w[1]);
             if (!n) n = s.findNamed(s.engine_->root(), l.w[1]);
             if (!n) throw Error("no layer or object named " + l.w[1]);
             s.out_ << l.w[1] << "=" << (shown(*n) ? "true" : "false") << "\n";
         }},
        {"texts", C::Despues, false,
         "every text a player could see (shown, and on the screen), back to front: `text: \"CONTENT\" X Y`",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             eachText(s.engine_->root(), [&](const eng::Node& n) {
                 if (n.text.empty() || !s.seVe(n)) return;
                 const eng::Vec2 c = centre(n);
                 s.out_ << "text: \"" << n.text << "\" " << std::lround(c.x) << " " << std::lround(c.y) << "\n";
             });
         }},
        {"overflow", C::Despues, false,
         "each text a player can see that is wider than its box (the picture or panel it stands on, else the "
         "screen), has a word wider than its wrap width, or has a character no face draws: `overflow: \"TEXT\" "
         "REASON`, one a line; else `overflow: none`",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             const auto faltas = desbordes(s.engine_->root(), *s.fonts_, s.engine_->viewport(), s.juego_->idioma,
                                           [&s](const eng::Node& n) { return s.seVe(n); });
             if (faltas.empty()) s.out_ << "overflow: none\n";
             for (const std::string& f : faltas) s.out_ << "overflow: " << f << "\n";
         }},
        {"sounds", C::Despues, false, "the sounds started since the last `sounds`: `sound: FILE`, one a line",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             for (auto& f : s.audio_->take()) s.out_ << "sound: " << f << "\n";
         }},
        {"heard FILE", C::Despues, false, "fails unless FILE was started since the last `sounds`",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             bool found = false;
             // Reads the list without emptying it, unlike `sounds`, so several `heard` can follow
             // one another.
             for (auto& p : s.audio_->played) found = found || p == l.w[1];
             if (!found) throw Error("no " + l.w[1] + " since the last sounds");
         }},
        {"alert", C::Despues, false, "`alert: TITLE \\| MESSAGE \\| BUTTON1 \\| BUTTON2`, or `alert: none`",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             s.out_ << "alert: " << s.alertLine(true) << "\n";
         }},
        {"answer N", C::Despues, false, "presses button N (1 or 2) of the open alert",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             const int n = int(entero(l.w[1], 1, 2, "the button"));
             if (!s.platform_->answer(n)) throw Error("no open alert with button " + l.w[1]);
         }},
        {"type TEXT", C::Despues, true, "types TEXT (to the end of the line) into the focused text field",
         [](Simulador& s, const Linea& l) {
             auto* f = s.platform_->activeField();
             if (!f) throw Error("no text field");
             // The line is taken as it stands: a "#" and blanks at its end are typed too.
             f->type(l.resto(1));
         }},
        {"backspace [N]", C::Despues, false,
         "presses the text field's backspace N times (1 to 1000, once without N), each taking off one whole "
         "character",
         [](Simulador& s, const Linea& l) {
             if (l.w.size() > 2) throw Error("backspace takes at most one argument");
             auto* f = s.platform_->activeField();
             if (!f) throw Error("no text field");
             f->backspace(l.w.size() == 2 ? int(entero(l.w[1], 1, 1000, "the count")) : 1);
         }},
        {"submit", C::Despues, false, "submits the focused text field",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             auto* f = s.platform_->activeField();
             if (!f) throw Error("no text field");
             f->submit();
         }},
        {"savefile", C::Siempre, false, "prints the saved-state file as it is on disk, or `savefile: none`",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             // Reads the disk and not the game's memory, so it shows what a new launch would find;
             // it works before `start` too.
             std::ifstream f(s.documents_ / zelmor::kArchivoDatos, std::ios::binary);
             if (!f) s.out_ << "savefile: none\n";
             else s.out_ << std::string(std::istreambuf_iterator<char>(f), {}) << "\n";
         }},
        {"suspend", C::Despues, false, "the application-suspend event",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             s.engine_->systemEvent(eng::SystemEvent::ApplicationSuspend);
         }},
        {"resume", C::Despues, false, "the application-resume event",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             s.engine_->systemEvent(eng::SystemEvent::ApplicationResume);
         }},
        {"restart", C::Despues, false, "the app is closed and launched again with the same documents directory",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             s.stop();
             s.start();
         }},
        {"shot FILE", C::Despues, false, "renders the current frame at the device's pixel size into a PNG",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             s.shot(l.w[1]);
         }},
        {"finish [all]", C::Despues, false,
         "plays the board in play to completion as a quick player would: a tap a frame along a shortest path "
         "to the nearest unpainted square; fails at once when the board's clock runs out first; `finish all` "
         "makes every jump in the current frame",
         [](Simulador& s, const Linea& l) {
             if (l.w.size() > 2 || (l.w.size() == 2 && l.w[1] != "all")) throw Error("finish takes nothing or all");
             s.finish(l.w.size() == 2);
         }},
        {"key NAME", C::Despues, false,
         "a key as the window sends it: `up` `down` `left` `right`, `w` `a` `s` `d`, `enter`, `space`, `tab`, "
         "`shift+tab`, `escape`",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             const auto k = eng::keyNamed(l.w[1]);
             if (!k) throw Error("unknown key: " + l.w[1]);
             s.engine_->key(*k);
         }},
        {"pad BUTTON", C::Despues, false, "a game controller's button: `up` `down` `left` `right` (d-pad), `a`, `b`, `start`",
         [](Simulador& s, const Linea& l) {
             l.exige(1);
             const auto b = eng::padButtonNamed(l.w[1]);
             if (!b) throw Error("unknown pad button: " + l.w[1]);
             // The button becomes a key, so pad and keyboard take the same way into the engine.
             s.engine_->key(eng::keyForPad(*b));
         }},
        {"quit", C::Siempre, false, "ends the script here",
         [](Simulador& s, const Linea& l) {
             l.exige(0);
             // Only leaves a mark: main asks quitting after each line, and the game stops in the
             // destructor.
             s.quit_ = true;
         }},
    };
    // the outside services' rows come last (app/sim/servicios.cpp)
    static const std::vector<Comando> tabla = [] {
        std::vector<Comando> t = propios;
        // Copied after the rows above, so a service row with the name of one of them would win in
        // run.
        for (const Comando& c : comandosServicios()) t.push_back(c);
        return t;
    }();
    return tabla;
}

// Needs no simulator: the first table comes from comandos, so a new row shows up by itself, while
// the `get` names are plain text to be kept in step by hand.
void Simulador::ayuda(std::ostream& out) {
    out << "usage: zelmor-sim [--strict-assets] [--assets DIR] [SCRIPT]\n"
           "       zelmor-sim --help | --version\n"
           "Runs the game headless from SCRIPT (or standard input), one command a line. \"#\" starts a comment\n"
           "except in a text to the end of the line. A line that cannot run prints \"error: LINE: reason\" and\n"
           "ends with status 1. --strict-assets makes a missing picture or sound an error.\n"
           "\n"
           "| command | when | meaning |\n"
           "|---|---|---|\n";
    for (const Comando& c : comandos()) {
        // Indexed by cuando, so the order must be that of the values Antes, Despues and Siempre.
        static const char* const cuando[] = {"before start", "after start", "any time"};
        out << "| `" << c.uso << "` | " << cuando[c.cuando] << " | " << c.significado << " |\n";
    }
    out << "\n"
           "| `get` name | value |\n"
           "|---|---|\n"
           "| a global or field of the game | by its own name, `.` for fields and `[N]` for table entries: "
           "`partida.score`, `tablero1.laberinto`, `jugadores[3].nombre`, `textos[6]`, `marcador.tiempo` |\n"
           "| `OBJECT.text`, `.size`, `.x`, `.y` | the text a named object shows (a button's label), its size and "
           "its place in its parent: `botonplay.text`, `objpausa.titulo.size`, `objstatus.nivel.text` |\n"
           "| `NAME.visible` | what `visible NAME` prints |\n"
           "| `OBJECT.picture` | the picture a named object shows, a button's icon in its current frame: "
           "`objpausa.botonsonido.picture` |\n"
           "| `cursor` | the keyboard's cursor on the board: its cell `C,R`, or `hidden` |\n"
           "| `foco` | what the keyboard's focus is on, by its name or else its first text, or `none` |\n"
           "| `keyboard` | whether a text field has the keyboard |\n"
           "| `field` | the text of the field that typing goes to |\n"
           "| `alert` | the open alert as `alert` prints it but with only the buttons it has, or `none` |\n"
           "| `services` | the services' calls since the last `services`, joined by `; `, without taking them, "
           "or `none` |\n"
           "| `store.listeners`, `store.open` | the store's transaction listeners of this launch; its transactions "
           "not yet finished |\n"
           "| `http.waiting` | the GETs waiting for a `download` answer |\n"
           "| `overflow` | what `overflow` prints, the faults joined by `; `, or `none` |\n"
           "| `cronometro`, `cronometroinicial`, `cronometroresume`, `haycapture1`..`haycapture3`, `url` | time "
           "attack's stopwatch (seconds), the engine second it counts from (pauses moved it on), a resume not yet "
           "ticked; whether each capture exists; the link sent with a share |\n"
           "| `objcompartir`, `objshare` | `open` while the record screen exists, `built` once a share window is "
           "made (until the next run), else `none`; their pieces are named objects: `objcompartir.texto1`, "
           "`.record`, `.sello`, `.banner`, `.botoncompartirf`, `.sensor`; `objshare.cerrar`, `.facebook`, "
           "`.twitter`, `.email` |\n"
           "| `marcadorvidas`, `marcadorretry` | `open` while the lives window or the try-again screen exists, else "
           "`none`; their pieces are named objects: `marcadorvidas.contador`, `.cuentaatras`, `.botonpack`, "
           "`.botondeluxe`, `.botonrate`, `.cerrar`; `marcadorretry.contador`, `.botonretry`, `.precio`, "
           "`.grupocompra`, `.sinconexion`, `.cerrar`, `.caballo` |\n"
           "| `objsettings`, `bannerdeluxe` | `open` while the settings screen or the deluxe promotion exists, else "
           "`none`; the settings' texts `objsettings.titulo`, `.textoidioma`, `.textoidiomas`, `.idea`; named "
           "objects `objsettings.botonsonido`, `.botonadsfree`, `.botongamecenter`, `.botonclose`, "
           "`bannerdeluxe.poster`, `.precio`, `.comprar`, `.cerrar`, `banner.imagen`, `banner.cerrar` |\n"
           "| `mostrobannerdeluxe`, `animacomprar`, `bannerlisto`, `ididioma` | the deluxe promotion was shown; "
           "its call to buy still has runs to come; a poster of the month waits; the chooser's place (1 to 16) |\n"
           "| `_nfantasmas`, `posicionjugador`, `logrosaactivar`, `cargologros` | the ghosts in play, the selected "
           "player's rank, the achievements waiting to be shown, whether the achievements window is built |\n"
           "| `jugadoresamostrar`, `njugadoresamostrar`, `posicion` | the ranking list's entries (their ids), their "
           "count, the slot it highlights; empty with no list |\n"
           "| `nombresfantasmas`, `puntosfantasmas`, `nivelfantasmas`, `tiempofantasmas` | the ghost table, ghost 1 "
           "first; a list prints as its values joined by commas, an empty one as nothing |\n";
}

// Runs one line and throws on any failure; a blank line or one that is all comment does nothing.
void Simulador::run(const std::string& rawLine) {
    std::string raw = rawLine;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();  // a script with CRLF line ends
    const auto first = words(raw);
    if (first.empty() || first[0][0] == '#') return;
    const std::string name = first[0].substr(0, first[0].find('#'));
    const Comando* c = nullptr;
    // No break at the first match: the last row of a name wins, which is enough as rows that share
    // a name share their action and flags.
    for (const Comando& k : comandos())
        if (k.nombre() == name) c = &k;
    if (!c) throw Error("unknown command: " + name);
    Linea l;
    l.texto = raw;
    // A text to the end of the line may hold "#" ("[Player #3]"): there it starts no comment.
    if (!c->hastaElFinal) {
        // The comment goes, and with it the blanks before it, so that resto gives the bare value:
        // `store product a|b|1 # x` has the price "1".
        l.texto = raw.substr(0, raw.find('#'));
        while (!l.texto.empty() && blank(l.texto.back())) l.texto.pop_back();
    }
    l.w = words(l.texto);
    if (c->cuando == Comando::Antes && juego_) throw Error(name + " must come before start");
    if (c->cuando == Comando::Despues) juego();
    c->hacer(*this, l);
    checkAssets();
}

}  // namespace sim
