// Font families in the browser: the page's data carries the faces the game uses and an index,
// "fonts/fonts.txt", written when the data is packed from what fontconfig found on the build
// machine: one face a line, "FAMILY<TAB>bold|regular<TAB>FILE<TAB>INDEX", FILE beside the index.
#include "engine/sdl/font_lookup.hpp"

#include <strings.h>

#include <fstream>
#include <string>
#include <vector>

namespace eng {

namespace {

struct Entrada {
    std::string family;
    bool bold = false;
    FontFile file;
};

// Where the page's data is unpacked (the game's assets folder), set by the browser's launch.
const char* kIndex = "/data/fonts/fonts.txt";

const std::vector<Entrada>& indice() {
    static const std::vector<Entrada> entradas = [] {
        std::vector<Entrada> out;
        std::ifstream in(kIndex);
        const std::filesystem::path dir = std::filesystem::path(kIndex).parent_path();
        for (std::string line; std::getline(in, line);) {
            const size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
            if (c == std::string::npos) continue;
            Entrada e;
            e.family = line.substr(0, a);
            e.bold = line.compare(a + 1, b - a - 1, "bold") == 0;
            e.file.path = dir / line.substr(b + 1, c - b - 1);
            e.file.index = std::atol(line.c_str() + c + 1);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return entradas;
}

}  // namespace

std::optional<FontFile> findFont(const char* family, bool bold) {
    for (const Entrada& e : indice())
        if (e.bold == bold && strcasecmp(e.family.c_str(), family) == 0) return e.file;
    return std::nullopt;
}

}  // namespace eng
