// The data folder on the desktop, as a player meets it: the real game started on the desktop
// platform with $XDG_DATA_HOME in a temporary folder, and the faults of a real folder (a file
// in the folder's place, data.txt a directory, a read-only mount, a full disk, no inodes). The
// tests run as root in CI, where permissions stop nothing, so the faults are made with mounts;
// where mounting is not allowed those cases are skipped.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/files.hpp"
#include "engine/sdl/desktop.hpp"
#include "engine/sdl/desktop_platform.hpp"
#include "game/shell/juego.hpp"

namespace {

namespace fs = std::filesystem;
using zelmor::CargaDatos;

// A mount over `donde`, taken away again at the end of the test.
class Montaje {
public:
    // A tmpfs (`opciones` e.g. "size=64k"), read-only when asked.
    static std::unique_ptr<Montaje> tmpfs(const fs::path& donde, const std::string& opciones) {
        if (::mount("zelmor-test", donde.c_str(), "tmpfs", 0, opciones.c_str()) != 0) return nullptr;
        return std::unique_ptr<Montaje>(new Montaje(donde));
    }
    // `donde` over itself, read-only: what is in it stays, and nothing can change it.
    static std::unique_ptr<Montaje> soloLectura(const fs::path& donde) {
        if (::mount(donde.c_str(), donde.c_str(), nullptr, MS_BIND, nullptr) != 0) return nullptr;
        auto m = std::unique_ptr<Montaje>(new Montaje(donde));
        if (::mount(nullptr, donde.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) return nullptr;
        return m;
    }
    ~Montaje() { ::umount2(donde_.c_str(), MNT_DETACH); }

private:
    explicit Montaje(fs::path donde) : donde_(std::move(donde)) {}
    fs::path donde_;
};

#define MONTAR_O_SALTAR(m)                                                                  \
    if (!(m)) GTEST_SKIP() << "cannot mount here (" << std::strerror(errno) << ")"

// The game as the desktop app makes it, on SDL's dummy drivers.
struct Lanzamiento {
    eng::Desktop desktop;
    eng::Engine engine;
    zelmor::Juego juego;
    Lanzamiento()
        : desktop({.title = "Zelmor", .assetDir = ZELMOR_ASSET_DIR}),
          engine(desktop.platform(), desktop.audio(), desktop.fonts(), eng::Assets(ZELMOR_ASSET_DIR), desktop.viewport()),
          juego(engine, zelmor::BuildFlags{}, 7) {}
    eng::DesktopPlatform& plataforma() { return static_cast<eng::DesktopPlatform&>(desktop.platform()); }
};

class PlayersCarpeta : public ::testing::Test {
protected:
    PlayersCarpeta() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string t = (fs::temp_directory_path() / "zelmor-carpeta-XXXXXX").string();
        base = ::mkdtemp(t.data());
        carpeta = base / "zelmor";
        archivo = carpeta / "data.txt";
        if (const char* v = std::getenv("XDG_DATA_HOME")) antes = v;
        setenv("XDG_DATA_HOME", base.c_str(), 1);
    }
    ~PlayersCarpeta() override {
        montaje.reset();
        if (antes.empty()) unsetenv("XDG_DATA_HOME");
        else setenv("XDG_DATA_HOME", antes.c_str(), 1);
        std::error_code ec;
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(base, ec);
    }

    // A file with a player in it, as the game writes it.
    std::string guardarJugadora() {
        fs::create_directories(carpeta);
        const std::string texto = "nombre1=Lucia|bestscore1=123400|bestlevel1=9|vidas=7|version=115|";
        std::ofstream(archivo, std::ios::binary) << texto;
        return texto;
    }
    std::string leer(const fs::path& p) { return eng::readSmallFile(p, 4 << 20).value_or("<none>"); }

    fs::path base, carpeta, archivo;
    std::string antes;
    std::unique_ptr<Montaje> montaje;
};

TEST_F(PlayersCarpeta, AFileThatCannotBeLoadedIsSetAsideAndTheGameSaysSo) {
    struct Caso {
        const char* que;
        std::function<void(const fs::path&)> preparar;
        const char* nombre;  // how the kept file's name starts
    };
    const std::string bueno = "nombre1=Lucia|bestscore1=123400|";
    const Caso casos[] = {
        {"above 1 MiB: a good file with one long unknown field",
         [&](const fs::path& f) { std::ofstream(f, std::ios::binary) << bueno << "nota=" << std::string(1 << 20, 'x') << "|"; },
         "data.txt.too-large-"},
        {"a directory", [](const fs::path& f) { fs::create_directory(f); std::ofstream(f / "keep") << "mine"; },
         "data.txt.unreadable-"},
        {"nothing of a saved game", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "\x1f\x8b\x08 gzip"; },
         "data.txt.unreadable-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        c.preparar(archivo);
        testing::internal::CaptureStderr();
        {
            Lanzamiento l;
            EXPECT_EQ(l.juego.cargadatos.estado, CargaDatos::Estado::Apartado);
            const auto* a = l.plataforma().alerts().open();
            ASSERT_NE(a, nullptr);
            EXPECT_NE(a->message.find(archivo.string()), std::string::npos) << a->message;
            EXPECT_NE(a->message.find(l.juego.cargadatos.apartado.filename().string()), std::string::npos) << a->message;
            EXPECT_EQ(l.juego.jugadores[1].nombre, "");  // the fresh state...
            l.juego.saveJugadores();                      // ...saved beside the one kept
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot load " + archivo.string()), std::string::npos) << err;
        int kept = 0;
        for (const auto& e : fs::directory_iterator(carpeta))
            if (e.path().filename().string().starts_with(c.nombre)) {
                ++kept;
                EXPECT_NE(err.find(e.path().string()), std::string::npos) << err;
            }
        EXPECT_EQ(kept, 1);
        EXPECT_NE(leer(archivo).find("nombre1=|"), std::string::npos);
    }
}

TEST_F(PlayersCarpeta, AFileThatCanBeNeitherLoadedNorMovedIsLeftAloneAndNothingIsSaved) {
    fs::create_directories(carpeta);
    std::string grande = "nombre1=Lucia|nota=" + std::string((1 << 20) + 10, 'x') + "|";
    std::ofstream(archivo, std::ios::binary) << grande;
    if (::geteuid() != 0) {
        // another user's file of mode 600 in a folder the player cannot write
        fs::permissions(archivo, fs::perms::none);
        fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
    } else {
        // root reads and moves anything: a file too large to be ours in a read-only folder
        montaje = Montaje::soloLectura(carpeta);
        MONTAR_O_SALTAR(montaje);
    }
    testing::internal::CaptureStderr();
    {
        Lanzamiento l;
        EXPECT_EQ(l.juego.cargadatos.estado, CargaDatos::Estado::Conservado);
        ASSERT_EQ(l.plataforma().alerts().waiting(), 1u);
        EXPECT_NE(l.plataforma().alerts().open()->message.find("nothing of this session will be saved"), std::string::npos);
        l.plataforma().alerts().answer(1);
        l.juego.saveJugadores();  // nothing is tried: the file there was never loaded
        EXPECT_EQ(l.plataforma().alerts().waiting(), 0u);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("nothing will be saved"), std::string::npos) << err;
    EXPECT_EQ(err.find("cannot save"), std::string::npos) << err;
    std::error_code ec;
    if (::geteuid() != 0) {
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(archivo, fs::perms::owner_read, fs::perm_options::add, ec);
    }
    EXPECT_EQ(leer(archivo), grande);
}

TEST_F(PlayersCarpeta, AFailedSaveIsToldOnceToThePlayerAndEachTimeOnStandardError) {
    struct Caso {
        const char* que;
        std::function<bool()> estropear;  // false: the fault cannot be made here
        const char* porque;               // as the error reads
    };
    const Caso casos[] = {
        {"the data folder's place is a file",
         [&] { fs::remove_all(carpeta); std::ofstream(carpeta) << "not a folder"; return true; }, "Not a directory"},
        {"data.txt is a directory",
         [&] { fs::remove(archivo); fs::create_directory(archivo); return true; }, "Is a directory"},
        {"a read-only folder",
         [&] { montaje = Montaje::soloLectura(carpeta); return montaje != nullptr; }, "Read-only file system"},
        {"a full disk",
         [&] {
             std::error_code ec;
             fs::copy_file(archivo, base / "copia", ec);
             montaje = Montaje::tmpfs(carpeta, "size=8k");
             if (!montaje) return false;
             fs::copy_file(base / "copia", archivo);
             std::ofstream f(carpeta / "relleno", std::ios::binary);
             for (int i = 0; i < 64 && f; ++i) f << std::string(1024, 'z') << std::flush;
             return true;
         },
         "No space left on device"},
        {"no inodes left",
         [&] {
             std::error_code ec;
             fs::copy_file(archivo, base / "copia", ec);
             montaje = Montaje::tmpfs(carpeta, "nr_inodes=2");  // the folder and data.txt
             if (!montaje) return false;
             fs::copy_file(base / "copia", archivo);
             return true;
         },
         "No space left on device"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        montaje.reset();
        fs::remove_all(carpeta);
        const std::string texto = guardarJugadora();
        testing::internal::CaptureStderr();
        bool hecho = false;
        {
            Lanzamiento l;
            ASSERT_EQ(l.juego.cargadatos.estado, CargaDatos::Estado::Leido);
            EXPECT_EQ(l.juego.jugadores[1].nombre, "Lucia");
            EXPECT_EQ(l.plataforma().alerts().waiting(), 0u);
            hecho = c.estropear();
            if (hecho) {
                l.juego.saveJugadores();
                const auto* a = l.plataforma().alerts().open();
                ASSERT_NE(a, nullptr);
                // where and why
                EXPECT_NE(a->message.find(archivo.string() + ": " + c.porque), std::string::npos) << a->message;
                l.plataforma().alerts().answer(1);  // the player has seen it
                l.juego.saveJugadores();
                EXPECT_EQ(l.plataforma().alerts().waiting(), 0u);  // once a launch
            }
        }
        const std::string err = testing::internal::GetCapturedStderr();
        if (!hecho) {
            std::printf("skipped: %s (cannot mount here)\n", c.que);
            continue;
        }
        const std::string linea = "cannot save " + archivo.string() + ": " + c.porque;
        const size_t primera = err.find(linea);
        EXPECT_NE(primera, std::string::npos) << err;
        EXPECT_NE(err.find(linea, primera + 1), std::string::npos) << "each failure on standard error: " << err;
        if (fs::is_regular_file(archivo)) {
            EXPECT_EQ(leer(archivo), texto);  // the old file stays whole
        }
        montaje.reset();
    }
}

}  // namespace
