// Building the share window and its picture, the three ways to send it, and the close.
#include "game/compartir/ventanashare.hpp"

#include "engine/share.hpp"
#include "game/compartir/compartir.hpp"
#include "game/core/numeros.hpp"
#include "game/core/shownumero.hpp"
#include "game/ranking/pantallaranking.hpp"
#include "game/ui/boton.hpp"
#include "game/ui/velo.hpp"

namespace zelmor {

// Words the share message and runs the window that sends a record's picture. The constructor
// composes the whole postcard in grupo, saves it as a JPEG, then strips and enlarges that same
// group for the envelope and leaves the window hidden until mostrar. Each button leads to
// facebook, twitter or email, which stop at sinFoto if the save failed and otherwise hand the
// file, text and link to the share service. ocultar only hides the window; its owner destroys it
// later. In the message, tiempo decides whether besttime or bestscore is quoted, under the same
// subject.
MensajeCompartir mensajeCompartir(const Textos& textos, bool tiempo, long long bestscore, double besttime) {
    MensajeCompartir m;
    m.asunto = textos[Texto::NewRecord];
    m.cuerpo = tiempo ? textos[Texto::ICompletedBiggest] + shownumero(besttime, 2) + textos[Texto::Seconds] : textos[Texto::IScored] + presentarnumero(bestscore) + textos[Texto::Points];
    m.cuerpo += "\n" + textos[Texto::CanYouDoBetter] + "\n\n";
    return m;
}

namespace {
// 96 by 144, the scale at which tirarfoto makes its captures.
constexpr float kAnchoCaptura = 320 * kCapturaMostrada, kAltoCaptura = 480 * kCapturaMostrada;  // the 320 by 480 top

// x and y are in the parent's coordinates, so inside grupo 0, 0 is the middle of the postcard.
eng::Node& imagen(eng::Node& padre, const std::string& nombre, float w, float h, float x, float y) {
    eng::Node& n = eng::newImage(padre, nombre, w, h);
    n.x = x;
    n.y = y;
    return n;
}
}  // namespace

VentanaShare::VentanaShare(const Contexto& c, Compartir& dueno, int tipo) : c_(c), dueno_(dueno), tipo_(tipo) {
    const float W = c_.perfil._W, H = c_.perfil._H;
    const Jugador& p = *c_.sesion.partida.jugador;
    // A time-attack run counts as a time record whatever tipo says, which selects capture 3,
    // leaves out grafity1 and quotes the best time.
    const bool tiempo = c_.sesion.timeattack || tipo == 2;
    capa = &eng::newGroup(*c_.capas.gfondonegro);
    capa->name = "objshare";
    newVelo(*capa, W, H, c_.perfil._WT, {0, 0, 0, 170});

    // The postcard: the moment of the record on the left, the record screen on the right.
    imagen(*capa, "sobre-atras.png", 357, 357, W / 2, H / 2 - 10).name = "objshare.atras";
    grupo = &eng::newGroup(*capa);
    grupo->x = W / 2;
    grupo->y = H / 2;
    eng::Node& postal = imagen(*grupo, "post.jpg", 512, 512, 0, 0);
    postal.xScale = postal.yScale = 0.45f;
    const int momento = tiempo ? 3 : 1;
    // A capture that was not made is left out, and the postcard is saved without it.
    if (dueno.haycapture(momento))
        imagen(*grupo, dueno.capture[size_t(momento)], kAnchoCaptura, kAltoCaptura, -38, -5).rotation = -6;
    if (dueno.haycapture(2)) imagen(*grupo, dueno.capture[2], kAnchoCaptura, kAltoCaptura, 38, -5).rotation = 5;
    eng::Node& logos = imagen(*grupo, "logosstores.png", 230, 50, 0, 88);
    logos.xScale = logos.yScale = 0.8f;
    eng::Node* grafity1 = tiempo ? nullptr : &imagen(*grupo, "grafity1.png", 120, 80, -62, -84);
    eng::Node& grafity2 = imagen(*grupo, "grafity2.png", 120, 80, 62, -84);
    // Saved while the postcard, logos and lettering are still visible and the group is at its own
    // scale; any later and the file would hold the envelope's stripped, enlarged version. The
    // result decides whether the buttons may send anything.
    fotoguardada = c_.eng.services().pictures().saveJpeg(*grupo, c_.eng.platform().documentsDir() / "zelmor.jpg");

    // In the envelope only the two pictures show, larger.
    postal.visible = logos.visible = grafity2.visible = false;
    if (grafity1) grafity1->visible = false;
    // A capture now measures about 173 by 259.
    grupo->xScale = grupo->yScale = 1.8f;
    grupo->y -= 30;
    // Added after grupo so that the pictures lie between the envelope's back and its front.
    imagen(*capa, "sobre-frente.png", 357, 357, W / 2, H / 2 - 10).name = "objshare.frente";

    cerrar = &imagen(*capa, "closewindow.png", 45, 45, W - 28, 28);
    cerrar->name = "objshare.cerrar";
    cerrar->hitTestable = true;
    cerrar->onTouch = [this](eng::Node&, const eng::TouchEvent& e) {
        if (e.phase == eng::Phase::Ended && capa->visible) ocultar();
        return true;
    };

    // Three buttons in a row; each presses in while held and acts when let go over it.
    const float y = H / 2 + 165;
    // Each row ties the member that will own the button to its pictures, names and the method it
    // runs, so one loop builds all three.
    const struct {
        std::unique_ptr<Boton>* boton;
        const char* icono;
        const char* nombre;
        const char* texto;
        void (VentanaShare::*accion)();
    } botones[] = {{&botonfacebook, "logo-facebook.png", "objshare.facebook", "Facebook", &VentanaShare::facebook},
                   {&botontwitter, "logo-twitter.png", "objshare.twitter", "Twitter", &VentanaShare::twitter},
                   {&botonemail, "logo-email.png", "objshare.email", "E-mail", &VentanaShare::email}};
    // With W at 320 the buttons are centred at 60, 160 and 260.
    float x = W / 2 - 100;
    for (const auto& b : botones) {
        auto& boton = *b.boton;
        boton = std::make_unique<Boton>(c_, *capa,
                                        OpcionesBoton{.x = x, .y = y, .ancho = 50, .alto = 50, .estilo = 0,
                                                      .icono = Icono{b.icono, 59, 59}});
        boton->capa.name = b.nombre;
        eng::Node& etiqueta = eng::newText(boton->capa, b.texto, 0, 40, 18);
        etiqueta.name = std::string(b.nombre) + ".texto";
        // Copied out because the touch handler outlives both the loop and the table.
        const auto accion = b.accion;
        boton->touch = [this, accion](Boton& bt, const eng::TouchEvent& e) {
            eng::Node& capaboton = bt.capa;
            if (e.phase == eng::Phase::Began) {
                capaboton.xScale = capaboton.yScale = 0.95f;
                capaboton.alpha = 0.7f;
                c_.acciones.sonidoCristal();
            } else {
                capaboton.xScale = capaboton.yScale = 1;
                capaboton.alpha = 1;
                // The visibility test drops a release that arrives after the window has been
                // closed.
                if (e.phase == eng::Phase::Ended && capa->visible) (this->*accion)();
            }
            return true;
        };
        x += 100;
    }

    // The text is fixed here, from the player's bests at this moment; only the mail uses the
    // subject.
    const MensajeCompartir m = mensajeCompartir(c_.textos, tiempo, p.bestscore, p.besttime);
    asunto = m.asunto;
    cuerpo = m.cuerpo;
    url = c_.ajustes.url;
    capa->visible = false;
}

// The buttons live inside capa, so they go before it is removed; left to the members' own
// destruction they would go after it.
VentanaShare::~VentanaShare() {
    botonfacebook.reset();
    botontwitter.reset();
    botonemail.reset();
    capa->removeSelf();
}

void VentanaShare::mostrar() {
    // Ends any fade still running, so that two do not drive the alpha at once.
    c_.eng.tweens().cancelAll(*capa);
    capa->visible = true;
    capa->alpha = 0;
    c_.eng.to(*capa, {.alpha = 1.f}, {.time = 300});
}

void VentanaShare::ocultar() {
    capa->visible = false;
    const Jugador& p = *c_.sesion.partida.jugador;
    // After a score record with a better time still to be shown, the ranking is left alone,
    // because the time record's screen is yet to come. With tipo 2, or no better time, it moves to
    // the slot, provided the player has a score.
    if (p.bestscore > 0 && (tipo_ == 2 || !c_.sesion.tiempomejorado)) c_.pantallas.pantallaranking->mostrarslot();
}

bool VentanaShare::sinFoto() {
    if (fotoguardada) return false;
    c_.eng.platform().alert("", c_.textos[Texto::Failed], {c_.textos[Texto::Ok]}, [](int) {});
    return true;
}

void VentanaShare::facebook() { pagina("facebook", c_.ajustes.paginafacebook, cuerpo); }
// The link is also put in the text here. The body ends in two line breaks, so it lands on its own
// line after a blank one.
void VentanaShare::twitter() { pagina("twitter", c_.ajustes.paginatwitter, cuerpo + url); }

// A network's share page with the message and the link; one that cannot be shown says so.
void VentanaShare::pagina(const std::string& red, const std::string& direccion, const std::string& mensaje) {
    if (sinFoto()) return;
    // The answer may come once this window is gone, so the callback holds a copy of the context
    // and not this.
    c_.eng.services().share().web(red, direccion, mensaje, url, c_.eng.platform().documentsDir() / "zelmor.jpg",
                                 [c = c_](eng::Shared s) {
                                     if (s == eng::Shared::Failed)
                                         c.eng.platform().alert("", c.textos[Texto::Failed], {c.textos[Texto::Ok]}, [](int) {});
                                 });
}

void VentanaShare::email() {
    if (sinFoto()) return;
    const eng::Mail mail{asunto, cuerpo, url, c_.eng.platform().documentsDir() / "zelmor.jpg"};
    c_.eng.services().share().mail(mail, [c = c_](eng::Shared s) {
        // Stricter than the network pages: any answer other than Shown raises the alert, not just
        // Failed.
        if (s != eng::Shared::Shown)
            c.eng.platform().alert("Alert!", "Mail not supported/setup on this device.", {"OK"}, [](int) {});
    });
}

}  // namespace zelmor
