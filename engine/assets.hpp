// Where the built pictures and sounds are, which variant a scale picks, and the one-time
// report of a file that does not exist yet (a loud placeholder is drawn in its place).
#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace eng {

class Assets {
public:
    explicit Assets(std::filesystem::path dir = {}) : dir_(std::move(dir)) {}
    // The "assets" folder beside the program when there is one (an installed game), else the
    // build's own folder.
    static std::filesystem::path locate(const char* argv0, const std::filesystem::path& buildDir);

    // Where an installed program finds its data, first match wins: the folder the player named
    // (a command-line option), then the environment's, then "assets" beside the program, then
    // ../share/<name> beside it (an installed tree moved as a whole), then the folder it was
    // installed to, then the build tree. A folder the player named that is not there is an
    // error, never passed over in silence.
    struct Search {
        std::filesystem::path option;       // empty: not given
        std::string optionName;             // how the player gave it, for the error ("--data")
        std::filesystem::path environment;  // empty: not set
        std::string environmentName;        // "ZELMOR_DATA_DIR"
        std::filesystem::path program;      // the running program's file
        std::string shareName;              // "zelmor": ../share/zelmor
        std::filesystem::path installed;    // compiled in
        std::filesystem::path buildTree;    // compiled in
    };
    struct Found {
        std::filesystem::path dir;  // empty when error is set or nothing was found
        std::string error;
    };
    static Found find(const Search& s);
    const std::filesystem::path& dir() const { return dir_; }

    // "name.png" at a pixel scale: "name@4x.png" from 4, "name@2x.png" from 2, when they exist.
    std::filesystem::path picturePath(const std::string& file, float scale) const;
    std::filesystem::path soundPath(const std::string& file) const { return dir_ / file; }

    bool hasPicture(const std::string& file) const;
    // A picture the program makes under this name when it is first wanted (a capture of the
    // screen): it counts as there before its file is.
    void pictureToCome(const std::string& file) { toCome_.insert(file); }
    void pictureNotToCome(const std::string& file) { toCome_.erase(file); }
    bool hasSound(const std::string& file) const;

    // Reports (once per name, on standard error) a file that is missing; returns true if missing.
    bool checkPicture(const std::string& file);
    bool checkSound(const std::string& file);
    const std::set<std::string>& missing() const { return missing_; }

private:
    std::filesystem::path dir_;
    std::set<std::string> checked_;
    std::set<std::string> missing_;
    std::set<std::string> toCome_;
};

}  // namespace eng
