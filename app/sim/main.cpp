// zelmor-sim: runs the real game headless from a script of commands, one a line, read from a
// file or standard input. A failed line prints "error: LINE: reason" and ends with status 1.
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/sim/simulador.hpp"

// Reads the options, then feeds the script line by line to one Simulador until the input ends, a
// line throws or `quit` is run. Status 0 is a full run, 1 a failed one and 2 a bad option. The
// simulator lives inside the outer try, so a failure to set it up is caught too.
int main(int argc, char** argv) {
    bool strict = false;
    std::filesystem::path assets = eng::Assets::locate(argv[0], ZELMOR_ASSET_DIR);
    const char* script = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--strict-assets")) strict = true;
        else if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) assets = argv[++i];
        else if (!std::strcmp(argv[i], "--help")) {
            sim::Simulador::ayuda(std::cout);
            return 0;
        } else if (!std::strcmp(argv[i], "--version")) {
            const zelmor::BuildFlags shipped;
            std::cout << "zelmor-sim " << shipped.version << " (build " << shipped.versioncode << ")\n";
            return 0;
        } else if (argv[i][0] == '-' && argv[i][1]) {
            // An `--assets` with no folder after it ends here as well.
            std::cerr << "usage: zelmor-sim [--strict-assets] [--assets DIR] [SCRIPT] (--help for the commands)\n";
            return 2;
        } else script = argv[i];
    }
    std::ifstream file;
    if (script) {
        file.open(script);
        if (!file) {
            std::cerr << "error: 0: cannot read " << script << "\n";
            return 1;
        }
    }
    std::istream& in = script ? static_cast<std::istream&>(file) : std::cin;
    try {
        sim::Simulador s(assets, strict, std::cout);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            try {
                s.run(line);
            } catch (const std::exception& e) {
                // Flushed first, so that what earlier commands printed comes before the error
                // where both streams share a terminal.
                std::cout.flush();
                std::cerr << "error: " << n << ": " << e.what() << "\n";
                return 1;
            }
            if (s.quitting()) break;
        }
    } catch (const std::exception& e) {
        std::cerr << "error: 0: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
