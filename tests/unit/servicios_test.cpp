// The game's side of the outside services: the game network's sign-in and requests, the
// advert gate, and the store (catalogue, units of a title, transactions, buying).
#include <gtest/gtest.h>

#include "juego_de_prueba.hpp"
#include "game/store/catalogo.hpp"

namespace zelmor {
namespace {

using prueba::JuegoDePrueba;
using prueba::Opciones;
using Respuesta = eng::HeadlessServices::Answer;

BuildFlags plataforma(const std::string& p, bool deluxe = false) {
    BuildFlags f;
    f.versionparaandroid = p != "ios";
    f.versionparaamazon = p == "amazon";
    f.isdeluxe = deluxe;
    return f;
}

std::string unidas(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : "; ") + x;
    return s;
}

// The calls of one area ("gamenet", "ads", "store") since the last look.
std::string llamadas(JuegoDePrueba& j, const std::string& area) {
    std::vector<std::string> v;
    for (auto& c : j.servicios.take())
        if (c.rfind(area + " ", 0) == 0) v.push_back(c);
    return unidas(v);
}

// ---- the game network ----

// A launch signs in again by itself once a sign-in ever succeeded; the settings' button signs
// in otherwise. Amazon has no game network at all.
TEST(RedDeJuego, SignInByPlatformSavedFlagAndOutcome) {
    const struct Caso {
        const char* plataforma;
        int conectogamecenter;
        Respuesta respuesta;
        const char* alArrancar;  // the calls of the launch
        const char* alBoton;     // then the calls of the game-network button
        bool loggedIntoGC;
    } casos[] = {
        {"ios", 1, Respuesta::Ok, "gamenet init; gamenet score grp.zelmor.bestscore 4200", "gamenet show", true},
        {"ios", 1, Respuesta::Fail, "gamenet init", "gamenet init", false},
        {"ios", 0, Respuesta::Ok, "", "gamenet init; gamenet score grp.zelmor.bestscore 4200", true},
        {"ios", 0, Respuesta::Fail, "", "gamenet init", false},
        {"android", 1, Respuesta::Ok,
         "gamenet init; gamenet signin; gamenet player; gamenet score zelmor-bestscore 4200", "gamenet show", true},
        {"android", 1, Respuesta::Fail, "gamenet init; gamenet signin; gamenet player",
         "gamenet init; gamenet signin; gamenet player", false},
        {"android", 0, Respuesta::Ok, "",
         "gamenet init; gamenet signin; gamenet player; gamenet score zelmor-bestscore 4200", true},
        {"android", 0, Respuesta::Fail, "", "gamenet init; gamenet signin; gamenet player", false},
        {"amazon", 1, Respuesta::Ok, "", "", false},
        {"amazon", 0, Respuesta::Ok, "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.plataforma) + " conectogamecenter=" + std::to_string(c.conectogamecenter) +
                     (c.respuesta == Respuesta::Ok ? " ok" : " fail"));
        JuegoDePrueba j({.banderas = plataforma(c.plataforma),
                         .datos = "conectogamecenter=" + std::to_string(c.conectogamecenter) +
                                  "|nombre1=Rook|bestscore1=4200|nombre2=Pawn|bestscore2=9000|",
                         .arrancar = false});
        j.servicios.setGamenet(c.respuesta);
        j.motor.systemEvent(eng::SystemEvent::ApplicationStart);
        j.avanzar(300);
        EXPECT_EQ(llamadas(j, "gamenet"), c.alArrancar);
        j->redjuego.verRankingOnline();
        j.avanzar(300);
        EXPECT_EQ(llamadas(j, "gamenet"), c.alBoton);
        EXPECT_EQ(j->redjuego.loggedIntoGC, c.loggedIntoGC);
        // a refused sign-in shows nothing and forgets nothing
        EXPECT_EQ(j.plataforma.openAlert(), nullptr);
        EXPECT_EQ(j->conectogamecenter, c.loggedIntoGC ? 1 : c.conectogamecenter);
    }
}

// The first sign-in is written at once: a quit before any other save keeps it.
TEST(RedDeJuego, TheFirstSignInIsSavedAtOnce) {
    JuegoDePrueba j({.banderas = plataforma("ios"), .datos = "conectogamecenter=0|"});
    j.servicios.setGamenet(Respuesta::Ok);
    j->redjuego.verRankingOnline();
    j.avanzar(100);
    ASSERT_TRUE(j->redjuego.loggedIntoGC);
    EXPECT_NE(j.archivo().find("conectogamecenter=1|"), std::string::npos);
}

// While the sign-in waits, scores and achievements are dropped, not queued; once signed in,
// only player 1's reach the network.
TEST(RedDeJuego, OnlyPlayerOneAndOnlyWhileSignedIn) {
    for (const char* p : {"ios", "android"}) {
        SCOPED_TRACE(p);
        const bool ios = std::string(p) == "ios";
        JuegoDePrueba j({.banderas = plataforma(p), .datos = "conectogamecenter=1|nombre1=Rook|bestscore1=300|nombre2=Pawn|"});
        j.avanzar(100);
        j.servicios.take();
        j->redjuego.subirRecord(100);
        j->redjuego.desbloquearLogro("alto", "CgkIalto");
        EXPECT_EQ(llamadas(j, "gamenet"), "");

        j.servicios.setGamenet(Respuesta::Ok);
        j.avanzar(200);
        ASSERT_TRUE(j->redjuego.loggedIntoGC);
        EXPECT_EQ(llamadas(j, "gamenet"), ios ? "gamenet score grp.zelmor.bestscore 300"
                                              : "gamenet signin; gamenet player; gamenet score zelmor-bestscore 300");
        j->redjuego.desbloquearLogro("alto", "CgkIalto");
        EXPECT_EQ(llamadas(j, "gamenet"), ios ? "gamenet unlock grp.zelmor.alto" : "gamenet unlock CgkIalto");

        // a game over with a new best score, of player 2 and then of player 1
        for (int jugador : {2, 1}) {
            j->jugadorseleccionado = jugador;
            j->partida.jugador = &j->jugadores[size_t(jugador)];
            j->startbestscore = 0;
            j->jugadores[size_t(jugador)].bestscore = 5000 + jugador;
            j->redjuego.desbloquearLogro("alto", "CgkIalto");
            j->esperartoquefinal();
            EXPECT_EQ(llamadas(j, "gamenet"),
                      jugador == 1 ? (ios ? "gamenet unlock grp.zelmor.alto; gamenet score grp.zelmor.bestscore 5001"
                                          : "gamenet unlock CgkIalto; gamenet score zelmor-bestscore 5001")
                                   : "");
        }
    }
}

// ---- adverts ----

// The banner needs at least 7 charged starts, no stock above the cap, at most 3 try-again
// credits, the free edition and a build that is not the simulator's; it stands 48 units above
// the bottom, or at 480 on a tall device. Full-screen requests have the same gate without the
// simulator's and the screen's.
TEST(Publicidad, TheGateOfTheBannerAndOfFullScreenRequests) {
    const struct Caso {
        const char* nombre;
        int gastadas, vidas, vidasretry;
        BuildFlags banderas;
        int alto;
        const char* banner;      // the call of showbannerextra, or ""
        bool pantallaCompleta;   // whether showfullscreenAD asks
    } casos[] = {
        {"6 charged starts", 6, 3, 3, plataforma("android"), 960, "", false},
        {"7 charged starts", 7, 3, 3, plataforma("android"), 960, "ads banner 0 432", true},
        {"4 horseshoes", 7, 4, 3, plataforma("android"), 960, "", false},
        {"4 try-again credits", 7, 3, 4, plataforma("android"), 960, "", false},
        {"a tall phone", 7, 3, 3, plataforma("android"), prueba::kAlargado, "ads banner 0 480", true},
        {"iOS", 7, 3, 3, plataforma("ios"), 960, "ads banner 0 432", true},
        {"Amazon", 7, 3, 3, plataforma("amazon"), 960, "ads banner 0 432", true},
        {"deluxe", 7, 3, 3, plataforma("android", true), 960, "", false},
        {"the simulator build", 7, 3, 3, [] { BuildFlags f; f.simulador = true; return f; }(), 960, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JuegoDePrueba j({.alto = c.alto, .banderas = c.banderas});
        j->herradurasgastadas = c.gastadas;
        j->vidas = c.vidas;
        j->vidasretry = c.vidasretry;
        j.servicios.take();
        j->showbannerextra();
        EXPECT_EQ(llamadas(j, "ads"), c.banner);
        EXPECT_EQ(j->publicidad.anunciovisible, *c.banner != 0);
        j->showbannerextra();  // already up: asked once
        j->ocultarbanner2();
        j->ocultarbanner2();  // already hidden: hidden once
        EXPECT_EQ(llamadas(j, "ads"), *c.banner ? "ads hide" : "");
        EXPECT_FALSE(j->publicidad.anunciovisible);
        j->showfullscreenAD("Main Menu");
        j->cargafullscreenAD("Level Start");  // no interstitial provider: nothing to pre-load
        EXPECT_EQ(llamadas(j, "ads"), c.pantallaCompleta ? "ads interstitial Main Menu" : "");
    }
}

// The set-up and the install notice come once in start-up, in every edition but the
// adverts' set-up, which the deluxe edition has not.
TEST(Publicidad, SetUpAndTheInstallNoticeAtStartUp) {
    for (bool deluxe : {false, true}) {
        JuegoDePrueba j({.banderas = plataforma("android", deluxe)});
        const auto c = j.servicios.take();
        ASSERT_GE(c.size(), 2u);
        if (!deluxe) {
            EXPECT_EQ(c[0], "ads setup");
        }
        EXPECT_EQ(c[deluxe ? 0 : 1], "social install " + j->ajustes.AppIDFacebook);
        EXPECT_EQ(std::count(c.begin(), c.end(), "ads setup"), deluxe ? 0 : 1);
    }
}

// ---- the store ----

TEST(Tienda, UnitsOfATitle) {
    const struct {
        const char* title;
        int free, deluxe;  // `_retrypack` 50 and 100
    } casos[] = {
        {"100 Try again credits", 100, 100},
        {"50 Horseshoes", 50, 100},
        {"5 x Try again", 50, 100},   // "5 x" is not a number
        {"20 Horseshoes", 50, 100},   // below the pack
        {"250", 250, 250},            // no space: the whole title
        {"Credits", 50, 100},
        {"", 50, 100},
        {"-80 Credits", 50, 100},     // digits only
        {"1e3 Credits", 50, 100},
        {"123456789012345678901234567890 Credits", 50, 100},  // beyond any pack
        {"2000000 Credits", 50, 100},
        {"500000 Credits", 500000, 500000},
    };
    for (auto& c : casos) {
        EXPECT_EQ(UnidadesProducto(c.title, 50), c.free) << c.title;
        EXPECT_EQ(UnidadesProducto(c.title, 100), c.deluxe) << c.title;
    }
}

// The store starts at launch with the catalogue of the platform and edition, in the list order:
// the try-again pack, the deluxe price reference, the horseshoe pack; Android consumes its packs.
TEST(Tienda, TheCatalogueAskedForAtLaunch) {
    const struct {
        const char* plataforma;
        bool deluxe;
        const char* llamadas;
    } casos[] = {
        {"ios", false,
         "store init; store load com.zentrablock.zelmor.tryagainpack2 com.zentrablock.zelmor.10horseshoes "
         "com.zentrablock.zelmor.horseshoespack"},
        {"android", false,
         "store init; store consume com.vantiko.zelmor.100tryagain com.vantiko.zelmor.100horseshoes; "
         "store load com.vantiko.zelmor.100tryagain com.vantiko.zelmor.100horseshoes"},
        {"amazon", false, "store init; store load com.vantiko.zelmor.tryagainpack"},
        {"ios", true, "store init; store load com.zentrablock.zelmordeluxe.tryagainpack2"},
        {"android", true,
         "store init; store consume com.vantiko.zelmordeluxe.100tryagain; store load com.vantiko.zelmordeluxe.100tryagain"},
        {"amazon", true, "store init; store load com.vantiko.zelmordeluxe.tryagainpack"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(std::string(c.plataforma) + (c.deluxe ? " deluxe" : " free"));
        JuegoDePrueba j({.banderas = plataforma(c.plataforma, c.deluxe)});
        EXPECT_EQ(llamadas(j, "store"), c.llamadas);
    }
}

struct Compras : ::testing::Test {
    JuegoDePrueba j{Opciones{.banderas = plataforma("ios"), .datos = "vidas=1|vidasretry=0|"}};
    Tienda& tienda = j->tienda;
    void productos() {
        j.servicios.addProduct({tienda.productos.tryagain, "100 Try again", "$0.99"});
        j.servicios.addProduct({tienda.productos.horseshoes, "80 Horseshoes", "$1.99"});
        j.servicios.addProduct({tienda.productos.deluxe, "Deluxe", "$2.99"});
        ASSERT_TRUE(j.servicios.answerProducts(false));
        j.unCuadro();
    }
    void enviar(eng::TransactionState s, const std::string& id) {
        j.servicios.send(s, id);
        j.unCuadro();
    }
};

// Every state of a transaction: what it credits, what it shows; each is finished, and the
// try-again screen's buttons take touches again.
TEST_F(Compras, EveryTransactionState) {
    productos();
    using S = eng::TransactionState;
    const struct {
        S estado;
        bool reintentos;
        int vidas, vidasretry;
        bool alerta;
    } casos[] = {
        {S::Purchased, true, 1, 100, false},  {S::Purchased, false, 81, 100, false},
        {S::Restored, true, 81, 100, false},  {S::Consumed, true, 81, 100, false},
        {S::Cancelled, true, 81, 100, false}, {S::Refunded, true, 81, 100, false},
        {S::Failed, false, 81, 100, true},
    };
    j.servicios.take();
    for (auto& c : casos) {
        const std::string id = c.reintentos ? tienda.productos.tryagain : tienda.productos.horseshoes;
        SCOPED_TRACE(std::string(eng::toString(c.estado)) + " " + id);
        tienda.retrylibre = false;
        enviar(c.estado, id);
        EXPECT_EQ(j->vidas, c.vidas);
        EXPECT_EQ(j->vidasretry, c.vidasretry);
        EXPECT_TRUE(tienda.retrylibre);
        EXPECT_EQ(llamadas(j, "store"), "store finish " + id + " " + eng::toString(c.estado));
        ASSERT_EQ(j.plataforma.openAlert() != nullptr, c.alerta);
        if (c.alerta) {
            EXPECT_EQ(j.plataforma.openAlert()->title, "");
            EXPECT_EQ(j.plataforma.openAlert()->message, "Transaction failed, type: Failed");
            EXPECT_EQ(j.plataforma.openAlert()->buttons, std::vector<std::string>{"Ok"});
            j.plataforma.answer(1);
        }
    }
    EXPECT_NE(j.archivo().find("vidasretry=100|"), std::string::npos);
    EXPECT_NE(j.archivo().find("vidas=81|"), std::string::npos);
    enviar(S::Purchased, "com.someone.else");  // not ours: nothing, but finished
    EXPECT_EQ(j->vidas, 81);
    EXPECT_EQ(llamadas(j, "store"), "store finish com.someone.else purchased");
    EXPECT_EQ(j.servicios.openTransactions(), 0u);
}

// A refund never takes back what was given; a negative count becomes 0.
TEST_F(Compras, ARefundNeverLowersTheCredits) {
    j->vidasretry = 7;
    enviar(eng::TransactionState::Refunded, tienda.productos.tryagain);
    EXPECT_EQ(j->vidasretry, 7);
    j->vidasretry = -2;
    enviar(eng::TransactionState::Refunded, tienda.productos.tryagain);
    EXPECT_EQ(j->vidasretry, 0);
}

// Before the store has told the packs' titles, a purchase credits the pack constants.
TEST_F(Compras, APurchaseBeforeTheProductDetailsCreditsThePackConstant) {
    enviar(eng::TransactionState::Purchased, tienda.productos.tryagain);
    enviar(eng::TransactionState::Purchased, tienda.productos.horseshoes);
    EXPECT_EQ(j->vidasretry, j->_retrypack);
    EXPECT_EQ(j->vidas, 1 + j->_vidaspack);
}

// However often the store is started, its listener is registered once: a purchase is
// credited once.
TEST_F(Compras, OneListenerAfterManyStarts) {
    for (int k = 0; k < 3; ++k) tienda.cargarTienda();
    EXPECT_EQ(j.servicios.listeners(), 1u);
    EXPECT_EQ(llamadas(j, "store").find("store init", 20), std::string::npos);  // only the launch's
    enviar(eng::TransactionState::Purchased, tienda.productos.tryagain);
    EXPECT_EQ(j->vidasretry, j->_retrypack);
}

// Buying: the network is probed first; offline, or when the store cannot buy, the player is
// told and nothing is asked of it; a store that knows no product is started again then.
TEST_F(Compras, BuyingOnlineOfflineAndWhenTheStoreCannotBuy) {
    const std::string alerta = "Store purchases are not available";
    j.servicios.take();
    tienda.retrylibre = false;
    j.servicios.reachable = false;
    tienda.comprarReintentos();
    EXPECT_EQ(j.plataforma.openAlert(), nullptr) << "not before the probe answers";
    j.unCuadro();
    EXPECT_EQ(unidas(j.servicios.take()), "tcp itunes.apple.com");
    ASSERT_NE(j.plataforma.openAlert(), nullptr);
    EXPECT_EQ(j.plataforma.openAlert()->message, alerta);
    EXPECT_TRUE(tienda.retrylibre);
    j.plataforma.answer(1);

    j.servicios.reachable = true;
    j.servicios.canBuy = false;
    tienda.comprarHerraduras();
    j.unCuadro();
    EXPECT_EQ(unidas(j.servicios.take()),
              "tcp itunes.apple.com; store load com.zentrablock.zelmor.tryagainpack2 "
              "com.zentrablock.zelmor.10horseshoes com.zentrablock.zelmor.horseshoespack");
    ASSERT_NE(j.plataforma.openAlert(), nullptr);
    EXPECT_EQ(j.plataforma.openAlert()->message, alerta);
    j.plataforma.answer(1);
    productos();
    tienda.comprarHerraduras();  // the store knows its products now: not started again
    j.unCuadro();
    EXPECT_EQ(unidas(j.servicios.take()), "tcp itunes.apple.com");
    j.plataforma.answer(1);

    j.servicios.canBuy = true;
    tienda.comprarReintentos();
    j.unCuadro();
    EXPECT_EQ(unidas(j.servicios.take()), "tcp itunes.apple.com; store buy com.zentrablock.zelmor.tryagainpack2");
    EXPECT_EQ(j.plataforma.openAlert(), nullptr);
    ASSERT_TRUE(j.servicios.answerPurchase(eng::TransactionState::Purchased));
    j.unCuadro();
    EXPECT_EQ(j->vidasretry, 100);
}

// The deluxe price is the store's where the catalogue has a deluxe reference (the iOS free
// edition), and stays as it was elsewhere.
TEST_F(Compras, TheDeluxePrice) {
    tienda.actualizarPreciodeluxe();
    EXPECT_EQ(tienda.preciodeluxe, "0");
    productos();
    tienda.actualizarPreciodeluxe();
    EXPECT_EQ(tienda.preciodeluxe, "$2.99");

    JuegoDePrueba android({.banderas = plataforma("android")});
    android.servicios.addProduct({"com.vantiko.zelmor.100tryagain", "100 Try again", "$0.99"});
    android.servicios.answerProducts(false);
    android.unCuadro();
    android->tienda.actualizarPreciodeluxe();
    EXPECT_EQ(android->tienda.preciodeluxe, "0");
}

}  // namespace
}  // namespace zelmor
