// Asset look-up: picture variants by scale and the once-only report of missing files.
#include "engine/assets.hpp"

#include <vector>

#include <cstdio>

namespace eng {

namespace fs = std::filesystem;

// Finds the folder that holds the assets, then answers for names inside it: which scaled variant
// of a picture to use and whether a file is there. The static look-ups need no instance, while the
// other methods join names to dir_, set at construction. checkPicture and checkSound share
// checked_ and missing_, so the disk is asked once per name and kind. File system errors go into
// error codes and read as "not there" instead of throwing.
fs::path Assets::locate(const char* argv0, const fs::path& buildDir) {
    std::error_code ec;
    const fs::path beside = fs::absolute(argv0, ec).parent_path() / "assets";
    return fs::is_directory(beside, ec) ? beside : buildDir;
}

Assets::Found Assets::find(const Search& s) {
    std::error_code ec;
    // An empty path is no folder, so a place left unset is passed over.
    auto folder = [&ec](const fs::path& p) { return !p.empty() && fs::is_directory(p, ec); };
    if (!s.option.empty()) {
        if (folder(s.option)) return {fs::absolute(s.option, ec), {}};
        return {{}, s.optionName + " " + s.option.string() + ": no such folder"};
    }
    if (!s.environment.empty()) {
        if (folder(s.environment)) return {fs::absolute(s.environment, ec), {}};
        return {{}, s.environmentName + "=" + s.environment.string() + ": no such folder"};
    }
    std::vector<fs::path> places;
    if (!s.program.empty()) {
        // Links are resolved first: a program started through a link in another folder is searched
        // for beside its real file.
        const fs::path bin = fs::weakly_canonical(fs::absolute(s.program, ec), ec).parent_path();
        places.push_back(bin / "assets");
        // Normalising drops the detour: /opt/game/bin/../share/zelmor becomes
        // /opt/game/share/zelmor.
        places.push_back((bin / ".." / "share" / s.shareName).lexically_normal());
    }
    places.push_back(s.installed);
    places.push_back(s.buildTree);
    for (const fs::path& p : places)
        if (folder(p)) return {p, {}};
    return {{}, "no pictures and sounds found; give their folder with " + s.optionName};
}

fs::path Assets::picturePath(const std::string& file, float scale) const {
    const auto dot = file.rfind('.');
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string ext = dot == std::string::npos ? "" : file.substr(dot);
    std::error_code ec;
    // Scale 4 falls through to @2x when there is no @4x file, and scale 3 tries @2x only. The
    // plain path is returned without a test that it exists.
    if (scale >= 4) {
        fs::path p = dir_ / (stem + "@4x" + ext);
        if (fs::exists(p, ec)) return p;
    }
    if (scale >= 2) {
        fs::path p = dir_ / (stem + "@2x" + ext);
        if (fs::exists(p, ec)) return p;
    }
    return dir_ / file;
}

bool Assets::hasPicture(const std::string& file) const {
    std::error_code ec;
    return !file.empty() && (toCome_.count(file) || fs::exists(dir_ / file, ec));
}

bool Assets::hasSound(const std::string& file) const {
    std::error_code ec;
    return !file.empty() && fs::exists(dir_ / file, ec);
}

bool Assets::checkPicture(const std::string& file) {
    // The prefix keeps a picture and a sound of the same name apart in the one set.
    if (!checked_.insert("p:" + file).second) return missing_.count(file) > 0;
    if (hasPicture(file)) return false;
    missing_.insert(file);
    std::fprintf(stderr, "missing picture: %s\n", file.c_str());
    return true;
}

bool Assets::checkSound(const std::string& file) {
    if (!checked_.insert("s:" + file).second) return missing_.count(file) > 0;
    if (hasSound(file)) return false;
    missing_.insert(file);
    std::fprintf(stderr, "missing sound: %s\n", file.c_str());
    return true;
}

}  // namespace eng
