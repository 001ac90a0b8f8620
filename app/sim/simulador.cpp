// The simulator's commands. Before `start` they set up the device, the build, the seed, the
// wall clock and files; after it they drive and read the running game.
#include "app/sim/simulador.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

#include "app/sim/captura.hpp"
#include "game/board/tablero.hpp"
#include "game/shell/consulta.hpp"

namespace sim {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// The rest of the line after the first n words.
std::string restAfter(const std::string& line, int n) {
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    if (i < line.size() && line[i] == ' ') ++i;
    return line.substr(i);
}

long long toInt(const std::string& s) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        if (used == s.size()) return v;
    } catch (...) {
    }
    throw Error("not a whole number: " + s);
}

float toFloat(const std::string& s) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used == s.size()) return v;
    } catch (...) {
    }
    throw Error("not a number: " + s);
}

// k=v pairs
std::vector<std::pair<std::string, std::string>> pairs(const std::vector<std::string>& w) {
    std::vector<std::pair<std::string, std::string>> p;
    for (size_t i = 1; i < w.size(); ++i) {
        const auto eq = w[i].find('=');
        if (eq == std::string::npos) throw Error("expected key=value: " + w[i]);
        p.push_back({w[i].substr(0, eq), w[i].substr(eq + 1)});
    }
    return p;
}

bool shown(const eng::Node& n) { return n.effectivelyVisible() && n.effectiveAlpha() > 0; }

bool safeFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

Simulador::Simulador(fs::path assetDir, bool strictAssets, std::ostream& out)
    : assetDir_(std::move(assetDir)), strict_(strictAssets), out_(out) {
    std::string templ = (fs::temp_directory_path() / "zelmor-sim-XXXXXX").string();
    if (!mkdtemp(templ.data())) throw Error("cannot make a documents folder");
    documents_ = templ;
}

Simulador::~Simulador() {
    stop();
    std::error_code ec;
    fs::remove_all(documents_, ec);
}

zelmor::Juego& Simulador::juego() {
    if (!juego_) throw Error("the game has not started (use start)");
    return *juego_;
}

void Simulador::start() {
    if (juego_) throw Error("already started");
    assets_ = std::make_unique<eng::Assets>(assetDir_);
    audio_ = std::make_unique<SimAudio>(*assets_);
    fonts_ = makeFonts(eng::Viewport::fit(device_.pixelWidth, device_.pixelHeight).scale);
    platform_ = std::make_unique<eng::HeadlessPlatform>(device_, documents_, wallClock0_ + gameTime_ / 1000);
    engine_ = std::make_unique<eng::Engine>(*platform_, *audio_, *fonts_, *assets_,
                                            eng::Viewport::fit(device_.pixelWidth, device_.pixelHeight));
    frameNo_ = 0;
    juego_ = std::make_unique<zelmor::Juego>(*engine_, flags_, seed_);
    engine_->systemEvent(eng::SystemEvent::ApplicationStart);
}

void Simulador::stop() {
    if (engine_) engine_->systemEvent(eng::SystemEvent::ApplicationExit);
    juego_.reset();
    engine_.reset();
    platform_.reset();
    fonts_.reset();
    audio_.reset();
    assets_.reset();
}

void Simulador::frame() {
    ++frameNo_;
    const int64_t t = frameNo_ * 1000 / 30;
    gameTime_ += t - engine_->now();
    platform_->setWallClock(wallClock0_ + gameTime_ / 1000);
    engine_->frame(t);
}

void Simulador::advance(int64_t ms) {
    juego();
    if (ms < 0) throw Error("negative time");
    const int64_t end = engine_->now() + ms;
    while ((frameNo_ + 1) * 1000 / 30 <= end) frame();
}

void Simulador::tap(float x, float y) {
    juego();
    engine_->touch(eng::Phase::Began, x, y);
    engine_->touch(eng::Phase::Ended, x, y);
}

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
    const size_t n = bothButtons ? 2 : a->buttons.size();
    for (size_t i = 0; i < n; ++i) s += " | " + (i < a->buttons.size() ? a->buttons[i] : std::string());
    return s;
}

std::string Simulador::get(const std::string& name) {
    auto v = zelmor::consultar(juego(), name);
    if (v) return *v;
    // the platform's own: whether a text field has the keyboard, and what the field holds
    if (name == "keyboard") return platform_->focusedField() ? "true" : "false";
    if (name == "alert") return alertLine(false);
    if (name == "field") {
        if (auto* f = platform_->activeField()) return f->text();
        throw Error("no text field");
    }
    // LAYER.visible or OBJECT.visible: the effective visibility, as `visible` prints it
    const std::string suffix = ".visible";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        const std::string object = name.substr(0, name.size() - suffix.size());
        eng::Node* n = zelmor::capaPorNombre(*juego_, object);
        if (!n) n = findNamed(engine_->root(), object);
        if (n) return shown(*n) ? "true" : "false";
    }
    // OBJECT.text, OBJECT.x, OBJECT.y of a named object: what it shows and where it stands
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
        const std::string field = name.substr(dot + 1);
        if (field == "text" || field == "x" || field == "y")
            if (eng::Node* n = findNamed(engine_->root(), name.substr(0, dot))) {
                if (field == "text") return n->text;
                return zelmor::numeroTexto(std::round((field == "x" ? n->x : n->y) * 100) / 100);
            }
    }
    throw Error("unknown name: " + name);
}

namespace {

void eachText(const eng::Node& n, const std::function<void(const eng::Node&)>& f) {
    if (!n.visible || n.alpha <= 0) return;
    if (n.kind() == eng::Kind::Text) f(n);
    for (auto& c : n.children()) eachText(*c, f);
}

eng::Vec2 centre(const eng::Node& n) {
    const eng::Vec2 s = n.contentSize();
    return n.worldTransform().apply({s.x / 2, s.y / 2});
}
}  // namespace

void Simulador::press(const std::string& text) {
    const eng::Node* found = nullptr;
    eachText(engine_->root(), [&](const eng::Node& n) {
        if (n.text == text && shown(n)) found = &n;  // the last drawn is the topmost
    });
    if (!found) throw Error("no visible text \"" + text + "\"");
    const eng::Vec2 c = centre(*found);
    tap(c.x, c.y);
}

// Plays the board in play to its end as a quick player would: from the knight, the first jump
// of a shortest path to the nearest unpainted square, one tap a frame.
void Simulador::finish() {
    auto& j = juego();
    for (int taps = 0; taps < 5000; ++taps) {
        if (!j.tablero1) throw Error("no board in play");
        zelmor::Tablero& t = *j.tablero1;
        if (t.estaCompletado) return;
        if (!t.activo) {
            frame();
            continue;
        }
        const zelmor::Laberinto& lab = t.laberinto;
        const int paso = zelmor::pasoHaciaSinPintar(lab, zelmor::getPosenTabla(lab, t.colcaballo, t.filacaballo));
        if (!paso) throw Error("no unpainted square can be reached");
        const zelmor::Cord cell = zelmor::getCordenTabla(lab, paso);
        tap(t.xinicio + (float(cell.col) + 0.5f) * t.tamanocuadro, t.yinicio + (float(cell.fila) + 0.5f) * t.tamanocuadro);
        if (!j.tablero1 || j.tablero1->estaCompletado) return;
        frame();
    }
    throw Error("the board did not complete");
}

void Simulador::shot(const std::string& file) {
    juego();
    if (!renderShot(engine_->root(), *assets_, *fonts_, device_.pixelWidth, device_.pixelHeight, file))
        throw Error("could not write " + file);
}

void Simulador::checkAssets() {
    if (strict_ && assets_ && !assets_->missing().empty())
        throw Error("missing asset: " + *assets_->missing().begin());
}

void Simulador::run(const std::string& rawLine) {
    std::string line = rawLine;
    // A text to the end of the line may hold "#" ("[Player #3]"): there it starts no comment.
    const auto first = words(line);
    const bool toEnd = !first.empty() && (first[0] == "file" || first[0] == "press" || first[0] == "type" ||
                                          first[0] == "expect");
    if (auto hash = line.find('#'); hash != std::string::npos && !first.empty() && first[0][0] != '#' && !toEnd)
        line = line.substr(0, hash);
    if (!first.empty() && first[0][0] == '#') line.clear();
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    const auto w = words(line);
    if (w.empty()) return;
    const std::string& cmd = w[0];
    auto need = [&](size_t n) {
        if (w.size() != n + 1) throw Error(cmd + " takes " + std::to_string(n) + " argument(s)");
    };
    auto beforeStart = [&] {
        if (juego_) throw Error(cmd + " must come before start");
    };

    if (cmd == "device") {
        beforeStart();
        for (auto& [k, v] : pairs(w)) {
            if (k == "model") device_.model = v;
            else if (k == "width") device_.pixelWidth = int(toInt(v));
            else if (k == "height") device_.pixelHeight = int(toInt(v));
            else if (k == "locale") device_.language = v;
            else if (k == "country") device_.country = v;
            else if (k == "arch") device_.arch = v;
            else throw Error("unknown device key: " + k);
        }
        if (device_.pixelWidth <= 0 || device_.pixelHeight <= 0) throw Error("the screen must have a size");
    } else if (cmd == "build") {
        beforeStart();
        for (auto& [k, v] : pairs(w)) {
            if (k == "platform") {
                if (v != "android" && v != "ios" && v != "amazon") throw Error("unknown platform: " + v);
                flags_.versionparaandroid = v != "ios";
                flags_.versionparaamazon = v == "amazon";
            } else if (k == "deluxe") flags_.isdeluxe = toInt(v) != 0;
            else if (k == "simulator") flags_.simulador = toInt(v) != 0;
            else throw Error("unknown build key: " + k);
        }
    } else if (cmd == "seed") {
        beforeStart();
        need(1);
        seed_ = uint64_t(toInt(w[1]));
    } else if (cmd == "clock") {
        beforeStart();
        need(1);
        wallClock0_ = toInt(w[1]);
    } else if (cmd == "file") {
        if (w.size() < 2) throw Error("file takes a name and a text");
        if (!safeFileName(w[1])) throw Error("a file name, not a path: " + w[1]);
        std::error_code ec;
        fs::create_directories(documents_, ec);
        std::ofstream f(documents_ / w[1], std::ios::binary);
        f << restAfter(rawLine, 2);
        if (!f) throw Error("could not write " + w[1]);
    } else if (cmd == "start") {
        need(0);
        start();
    } else if (cmd == "advance") {
        need(1);
        advance(toInt(w[1]));
    } else if (cmd == "tap") {
        need(2);
        tap(toFloat(w[1]), toFloat(w[2]));
    } else if (cmd == "touch") {
        need(3);
        juego();
        eng::Phase p;
        if (w[1] == "began") p = eng::Phase::Began;
        else if (w[1] == "moved") p = eng::Phase::Moved;
        else if (w[1] == "ended") p = eng::Phase::Ended;
        else throw Error("unknown touch phase: " + w[1]);
        engine_->touch(p, toFloat(w[2]), toFloat(w[3]));
    } else if (cmd == "tapcell") {
        need(2);
        auto& j = juego();
        if (!j.tablero1) throw Error("no board in play");
        const auto& t = *j.tablero1;
        tap(t.xinicio + (toFloat(w[1]) + 0.5f) * t.tamanocuadro, t.yinicio + (toFloat(w[2]) + 0.5f) * t.tamanocuadro);
    } else if (cmd == "press") {
        juego();
        press(restAfter(rawLine, 1));
    } else if (cmd == "get") {
        need(1);
        out_ << w[1] << "=" << get(w[1]) << "\n";
    } else if (cmd == "expect") {
        if (w.size() < 2) throw Error("expect takes a name and a value");
        const std::string want = restAfter(line, 2);
        const std::string got = get(w[1]);
        if (got != want) throw Error("expected " + w[1] + "=" + want + ", got " + w[1] + "=" + got);
    } else if (cmd == "visible") {
        need(1);
        juego();
        eng::Node* n = zelmor::capaPorNombre(*juego_, w[1]);
        if (!n) n = findNamed(engine_->root(), w[1]);
        if (!n) throw Error("no layer or object named " + w[1]);
        out_ << w[1] << "=" << (shown(*n) ? "true" : "false") << "\n";
    } else if (cmd == "texts") {
        need(0);
        juego();
        eachText(engine_->root(), [&](const eng::Node& n) {
            if (!shown(n) || n.text.empty()) return;
            const eng::Vec2 c = centre(n);
            out_ << "text: \"" << n.text << "\" " << std::lround(c.x) << " " << std::lround(c.y) << "\n";
        });
    } else if (cmd == "sounds") {
        need(0);
        juego();
        for (auto& s : audio_->take()) out_ << "sound: " << s << "\n";
    } else if (cmd == "heard") {
        // a check of our own: FILE was started since the last `sounds`
        need(1);
        juego();
        bool found = false;
        for (auto& p : audio_->played) found = found || p == w[1];
        if (!found) throw Error("no " + w[1] + " since the last sounds");
    } else if (cmd == "alert") {
        need(0);
        juego();
        out_ << "alert: " << alertLine(true) << "\n";
    } else if (cmd == "answer") {
        need(1);
        juego();
        if (!platform_->answer(int(toInt(w[1])))) throw Error("no open alert with button " + w[1]);
    } else if (cmd == "type") {
        juego();
        auto* f = platform_->activeField();
        if (!f) throw Error("no text field");
        f->type(restAfter(rawLine, 1));
    } else if (cmd == "backspace") {
        // as many presses of the key as N (1 without it), each taking off one whole character
        if (w.size() > 2) throw Error("backspace takes at most one argument");
        juego();
        auto* f = platform_->activeField();
        if (!f) throw Error("no text field");
        const long long n = w.size() == 2 ? toInt(w[1]) : 1;
        if (n < 1) throw Error("backspace takes a count from 1");
        f->backspace(int(n));
    } else if (cmd == "submit") {
        need(0);
        juego();
        auto* f = platform_->activeField();
        if (!f) throw Error("no text field");
        f->submit();
    } else if (cmd == "savefile") {
        need(0);
        std::ifstream f(documents_ / zelmor::kArchivoDatos, std::ios::binary);
        if (!f) out_ << "savefile: none\n";
        else out_ << std::string(std::istreambuf_iterator<char>(f), {}) << "\n";
    } else if (cmd == "suspend") {
        need(0);
        juego();
        engine_->systemEvent(eng::SystemEvent::ApplicationSuspend);
    } else if (cmd == "resume") {
        need(0);
        juego();
        engine_->systemEvent(eng::SystemEvent::ApplicationResume);
    } else if (cmd == "restart") {
        need(0);
        juego();
        stop();
        start();
    } else if (cmd == "shot") {
        need(1);
        shot(w[1]);
    } else if (cmd == "finish") {
        need(0);
        finish();
    } else if (cmd == "quit") {
        need(0);
        quit_ = true;
    } else {
        throw Error("unknown command: " + cmd);
    }
    checkAssets();
}

}  // namespace sim
