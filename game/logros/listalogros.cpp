// Building the achievements list and lighting its rows.
#include "game/logros/listalogros.hpp"

#include <algorithm>

#include "engine/scroll_view.hpp"
#include "game/ui/efectos.hpp"
#include "game/ui/sparkle.hpp"

namespace zelmor {

namespace {
// Builds a scroll list of achievement rows, sets them to their held or hidden look and plays the
// lighting of new ones. The constructor makes the nodes once; actualizarLogros then puts the rows
// into the state a flags string describes, and enciendeLogros lights further ones over it, through
// timers and a tween that end in mostrarTrofeo. Rows are numbered from 1, so entry 0 of filas
// keeps null pointers. The timer and tween callbacks hold `this`, so none of them may run after
// the list is destroyed.
constexpr float kAncho = 270;
// The achievements window repeats this 2500 in its own code to time its Ok button, so both have to
// change together.
constexpr int kEntreLogros = 2500;
}  // namespace

ListaLogros::ListaLogros(const Contexto& c, eng::Node& padre)
    : capa(eng::newGroup(padre)), c_(c), motor_(c_.eng) {
    const float W = c_.perfil._W;
    scroll = &eng::newScrollView(capa, (W - kAncho) / 2, kArriba, kAncho, kAlto);
    scroll->name = "listalogros";
    eng::Node& contenido = eng::scrollContent(*scroll);
    for (int n = 1; n <= kLogros; ++n) {
        const Logro& l = kTablaLogros[size_t(n)];
        Fila& f = filas[size_t(n)];
        f.capa = &eng::newGroup(contenido);
        f.capa->y = kPasoFila * float(n - 1);
        f.capa->name = "listalogros.fila" + std::to_string(n);
        eng::Node& marco = eng::newRoundedRect(*f.capa, kAncho / 2, kPasoFila / 2, kAncho - 4, kPasoFila - 6, 8);
        marco.color = {255, 255, 255, 40};
        f.oculto = &eng::newImage(*f.capa, "logrooculto.png", 80, 80);
        f.oculto->x = 48;
        f.oculto->y = kPasoFila / 2;
        f.oculto->alpha = 0.6f;
        f.trofeo = &eng::newGroup(*f.capa);
        f.trofeo->x = 48;
        f.trofeo->y = kPasoFila / 2;
        f.trofeo->name = "listalogros.trofeo" + std::to_string(n);
        f.trofeo->visible = false;
        eng::newImage(*f.trofeo, l.trofeo, 80, 80);
        // This name is written on the trophy once, from the table; traduceLogros changes only the
        // row's own name and description.
        if (n >= 4 && n <= 9) {
            eng::Node& t = eng::newText(*f.trofeo, l.nombre, 14, 22, 17);
            t.color = {31, 40, 71, 255};
        } else if (n >= 10) {
            eng::Node& s = eng::newImage(*f.trofeo, l.sello, 256, 256);
            s.xScale = s.yScale = 0.16f;
            s.x = 20;
            s.y = 20;
            auto brillo = std::make_unique<Sparkle>(c_, *f.trofeo, 20.f, 20.f, 40.f, 40.f, 10.f);
            brillo->capa.visible = false;
            f.brillos.push_back(std::move(brillo));
        } else {
            for (float dx : {-14.f, 14.f}) {
                auto brillo = std::make_unique<Sparkle>(c_, *f.trofeo, dx, -10.f, 40.f, 40.f, 12.f);
                brillo->capa.visible = false;
                f.brillos.push_back(std::move(brillo));
            }
        }
        f.nombre = &eng::newText(*f.capa, "", 96, 30, 22);
        f.nombre->anchorX = 0;
        f.nombre->align = eng::Align::Left;
        // From x = 96 a width of 270 - 104 = 166 ends at 262, leaving 8 units to the row's right
        // edge.
        f.nombre->fitWidth = kAncho - 104;
        f.descripcion = &eng::newText(*f.capa, "", 96, 62, 15);
        f.descripcion->anchorX = 0;
        f.descripcion->align = eng::Align::Left;
        f.descripcion->wrapWidth = kAncho - 104;
        f.descripcion->color = {0, 0, 0, 150};
    }
    // The texts are still empty here. This has to follow the loop, because it writes through the
    // node pointers of every row.
    traduceLogros();
}

// capa is a reference, so destroying the member would leave the group in its parent; it is removed
// explicitly.
ListaLogros::~ListaLogros() { capa.removeSelf(); }

void ListaLogros::traduceLogros() {
    const std::string& idioma = c_.datos.idioma;
    // The comparison is exact: "el-GR" would get the default sizes, so the language has to be in
    // canonical form.
    const float nombre = idioma == "el" ? 19 : idioma == "ru" ? 18 : 22;
    const float descripcion = idioma == "el" ? 12 : 15;
    for (int n = 1; n <= kLogros; ++n) {
        const Logro& l = kTablaLogros[size_t(n)];
        Fila& f = filas[size_t(n)];
        // A row with no text entry for its name shows the table's name, the same in every
        // language.
        f.nombre->text = l.textonombre != Texto::None ? c_.textos[l.textonombre] : l.nombre;
        f.nombre->fontSize = nombre;
        f.descripcion->text = c_.textos[l.textodescripcion];
        f.descripcion->fontSize = descripcion;
    }
}

void ListaLogros::mostrarTrofeo(int n) {
    Fila& f = filas[size_t(n)];
    f.trofeo->visible = true;
    f.oculto->visible = false;
    for (auto& b : f.brillos) {
        b->capa.visible = true;
        b->animarindef();
    }
}

// The window passes the flags as they were before the new achievements are merged in, so the new
// rows start hidden and can be lit afterwards.
void ListaLogros::actualizarLogros(const std::string& logros) {
    traduceLogros();
    RedDeJuego& red = c_.redjuego;
    // the bulk send is player 1's: only the owner's achievements ever reach the network
    const bool enviar = c_.datos.logrosactualizados == 0 && red.loggedIntoGC && c_.datos.jugadorseleccionado == 1;
    for (int n = kLogros; n >= 1; --n) {
        Fila& f = filas[size_t(n)];
        if (tienelogro(logros, n)) {
            mostrarTrofeo(n);
            if (enviar) c_.acciones.desbloquearLogro(n);
        } else {
            // This undoes an earlier lighting, which matters because the list is kept between
            // openings and the flags may be another player's.
            f.trofeo->visible = false;
            f.oculto->visible = true;
            f.oculto->alpha = 0.6f;
            for (auto& b : f.brillos) b->pararanimacion();
        }
    }
    if (enviar) red.flogrosactualizados();
}

// The row before n comes to the top: n = 5 gives 300, where row 4 begins. Rows 1 and 2 give 0, and
// 11 and 12 both give 900.
float ListaLogros::offsetLogro(int n) { return kPasoFila * float(std::clamp(n - 2, 0, 9)); }

void ListaLogros::goLogro(int n, int ms) { eng::scrollTo(*scroll, offsetLogro(n), ms); }

// `cuenta` is the number held before these: with 5 held and 2 new, the subtitle counts 6, then 7.
// The shared counter outlives this call and is the same one on each tick.
void ListaLogros::enciendeLogros(const std::vector<int>& lista, int cuenta) {
    const int total = int(lista.size());
    for (int k = 1; k <= total; ++k) {
        const int n = lista[size_t(k - 1)];
        const bool ultimo = k == total;
        motor_.timers().after(kEntreLogros * (k - 1), [this, n, ultimo] { enciendeLogro(n, ultimo); }, &capa);
    }
    if (total == 0) return;
    auto c = std::make_shared<int>(cuenta);
    motor_.timers().start(
        kEntreLogros, total,
        [this, c] {
            // subtitulo is set before alContar is called, because the window's handler ignores its
            // argument and reads subtitulo.
            ++*c;
            subtitulo = std::to_string(*c) + "/" + std::to_string(kLogros);
            if (alContar) alContar(*c);
        },
        &capa);
}

void ListaLogros::enciendeLogro(int n, bool ultimo) {
    // Index 0 is inside the array, but its node pointers are null.
    if (n < 1 || n > kLogros) return;
    Fila& f = filas[size_t(n)];
    // The list comes to its row.
    goLogro(n, 1500);
    // The trophy grows in; then the hidden one goes and its sparkles start.
    f.trofeo->visible = true;
    // Visible but fully transparent, the trophy stays unseen through the tween's 1000 ms delay,
    // and the hidden picture remains until the tween completes.
    f.trofeo->alpha = 0;
    f.trofeo->xScale = f.trofeo->yScale = 1.17f;
    motor_.to(*f.trofeo, {.xScale = 1.f, .yScale = 1.f, .alpha = 1.f},
              {.time = 300, .delay = 1000, .onComplete = [this, n] { mostrarTrofeo(n); }});
    // The sound and the burst of sparkles at the trophy's row as it stands in the window.
    motor_.timers().after(
        1100,
        [this, n, ultimo] {
            if (n <= 3) c_.play("puertas-cielo.mp3");
            motor_.timers().after(100, [this] { c_.play("arpa1.mp3"); }, &capa);
            // a second of glints about the trophy, where its row stands once the list came to it
            const float arriba = std::min(offsetLogro(n), eng::scrollLimit(*scroll));
            const float x = scroll->x + filas[size_t(n)].trofeo->x;
            // Turns the row's place in the content into one in the window. Row 5 with the list
            // scrolled to 300 lies 400 - 300 + 50 = 150 below scroll->y.
            const float y = scroll->y + filas[size_t(n)].capa->y - arriba + kPasoFila / 2;
            motor_.timers().start(
                50, 20,
                [this, x, y] {
                    for (int i = 0; i < 2; ++i)
                        c_.pantallas.destellos->showDestello(float(c_.random(int(x) - 10, int(x) + 10)),
                                                       float(c_.random(int(y) - 10, int(y) + 10)));
                },
                &capa);
            // The window saves the merged flags before lighting starts, so the count is already
            // complete at the first new row; `ultimo` holds the celebration back until the last.
            if (ultimo && contarunoscadena(c_.datos.jugadores[size_t(c_.datos.jugadorseleccionado)].logros) == kLogros)
                celebrar();
        },
        &capa);
    // The game network hears of it (player 1 signed in only).
    c_.acciones.desbloquearLogro(n);
}

// Starts 1100 ms into the last lighting, so its first burst comes at 3100 ms, after the window's
// Ok, which is due at 2500 ms.
void ListaLogros::celebrar() {
    for (int ms : {2000, 4000, 6000})
        motor_.timers().after(
            ms,
            [this] {
                c_.play("puertas-cielo.mp3");
                c_.pantallas.destellos->showdestellosenarea(c_.perfil._W / 2, c_.perfil._H / 2, c_.perfil._W / 2, c_.perfil._H / 2);
            },
            &capa);
    motor_.timers().after(8000, [this] { c_.play("resurreccion.mp3"); }, &capa);
}

}  // namespace zelmor
