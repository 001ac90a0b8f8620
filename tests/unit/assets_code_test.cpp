// Every picture and sound the code can ask for is built: each file name written in game/ and
// app/ is in assets/manifest (pictures) or has a recipe (sounds), and so is every member of
// the families whose names are built from a number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
const fs::path kSource = fs::path(ZELMOR_TEST_DIR).parent_path();

std::string read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string code() {
    std::string all;
    for (const char* dir : {"game", "app"})
        for (auto& e : fs::recursive_directory_iterator(kSource / dir))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".hpp") all += read(e.path());
    return all;
}

std::set<std::string> manifest() {
    std::set<std::string> names;
    std::istringstream in(read(kSource / "assets" / "manifest"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream w(line);
        std::string name;
        if (w >> name && name[0] != '#') names.insert(name);
    }
    return names;
}

// Names made of a prefix and a number, and the numbers the code can make.
const std::map<std::string, std::pair<int, int>> kFamilias = {
    {"cuadro", {0, 14}}, {"crash", {1, 4}}, {"sello", {1, 4}}, {"bannerlevel", {1, 8}}, {"botontablon", {1, 5}},
};

// Built beside the pictures by other rules: the window's icon (dist/dist.cmake); downloaded
// while the game runs: the banner of the month; written by the game: the shared record
// picture in the data folder.
const std::set<std::string> kFueraDelManifiesto = {"zelmor-icon.png", "banner-inicio.png", "zelmor.jpg"};

TEST(AssetsCode, EveryPictureTheCodeNamesIsInTheManifest) {
    const std::string src = code();
    const std::set<std::string> listed = manifest();
    const std::regex nombre(R"re("([A-Za-z0-9_-]+\.(png|jpg))")re");
    int seen = 0;
    for (std::sregex_iterator it(src.begin(), src.end(), nombre), end; it != end; ++it, ++seen)
        EXPECT_TRUE(listed.count((*it)[1]) || kFueraDelManifiesto.count((*it)[1]))
            << (*it)[1] << " is asked for but not in assets/manifest";
    EXPECT_GT(seen, 20);
}

TEST(AssetsCode, EveryNumberedFamilyIsKnownAndComplete) {
    const std::string src = code();
    const std::set<std::string> listed = manifest();
    const std::regex familia(R"re("([A-Za-z0-9_-]+)"\s*\+\s*std::to_string)re");
    for (std::sregex_iterator it(src.begin(), src.end(), familia), end; it != end; ++it)
        EXPECT_TRUE(kFamilias.count((*it)[1])) << "a picture family \"" << (*it)[1] << "\" + number is not known here";
    for (auto& [prefijo, rango] : kFamilias)
        for (int n = rango.first; n <= rango.second; ++n)
            EXPECT_TRUE(listed.count(prefijo + std::to_string(n) + ".png")) << prefijo << n << ".png";
}

TEST(AssetsCode, EverySoundTheCodeNamesHasARecipe) {
    const std::string src = code();
    const std::regex nombre(R"re("([A-Za-z0-9_-]+)\.mp3")re");
    int seen = 0;
    for (std::sregex_iterator it(src.begin(), src.end(), nombre), end; it != end; ++it, ++seen) {
        const std::string stem = (*it)[1];
        EXPECT_TRUE(fs::exists(kSource / "assets" / "sounds" / (stem + ".txt"))) << stem << ".mp3 has no recipe";
    }
    EXPECT_GT(seen, 20);
}

}  // namespace
