// The window's size and full-screen state kept between launches: what is written reads back,
// and a damaged or foreign file reads as "not known" (the fitted size), never as a bad window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/zelmor/ventana.hpp"

namespace {

namespace fs = std::filesystem;
using zelmor::Ventana;

struct Carpeta {
    fs::path dir = fs::temp_directory_path() / ("zelmor-ventana-" + std::to_string(::getpid()));
    ~Carpeta() { fs::remove_all(dir); }
};

TEST(Ventana, WhatIsWrittenReadsBackAndDamageReadsAsNotKnown) {
    Carpeta c;
    const fs::path f = c.dir / "zelmor" / "window";  // the folder is made as needed
    ASSERT_TRUE(zelmor::guardarVentana(f, {600, 900, true}));
    const Ventana v = zelmor::leerVentana(f);
    EXPECT_EQ(v.ancho, 600);
    EXPECT_EQ(v.alto, 900);
    EXPECT_TRUE(v.pantallacompleta);
    struct Caso {
        const char* texto;
        int ancho, alto;
        bool completa;
    };
    for (const Caso& k : {Caso{"window 480x720\nfullscreen 0\n", 480, 720, false},
                          Caso{"window 10x10\nfullscreen 1\n", 0, 0, true},    // no window is that small
                          Caso{"window 480x\n", 0, 0, false},
                          Caso{"window -480x720\n", 0, 0, false},
                          Caso{"\x89PNG garbage", 0, 0, false},
                          Caso{"", 0, 0, false}}) {
        std::ofstream(f, std::ios::binary | std::ios::trunc) << k.texto;
        const Ventana w = zelmor::leerVentana(f);
        EXPECT_EQ(w.ancho, k.ancho) << k.texto;
        EXPECT_EQ(w.alto, k.alto) << k.texto;
        EXPECT_EQ(w.pantallacompleta, k.completa) << k.texto;
    }
    EXPECT_EQ(zelmor::leerVentana(c.dir / "none").ancho, 0);
}

TEST(Ventana, TheFileLivesUnderTheConfigFolder) {
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(zelmor::archivoVentana(), fs::path("/tmp/cfg/zelmor/window"));
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(zelmor::archivoVentana(), fs::path("/home/p/.config/zelmor/window"));
}

}  // namespace
