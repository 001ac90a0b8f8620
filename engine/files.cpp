// Atomic replace and bounded read of small files, on POSIX calls so that every step that
// matters for crash safety (fsync of the file, rename, fsync of the directory) is explicit.
#include "engine/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a directory
    const int error = errno;
    ::close(fd);
    errno = error;  // for the caller's report
    return ok;
}

// Hidden, next to the target, followed by six characters that mkostemp chooses.
std::string temporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".";
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents, std::error_code* why) {
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const auto fail = [why](int error) {
        if (why) *why = std::error_code(error, std::generic_category());
        return false;
    };
    // A unique name, so two copies of the program saving at once cannot write into one
    // temporary; a kill between create and rename leaves only a hidden stray, never the target.
    std::string pattern = (dir / (temporaryPrefix(target) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(errno);

    int error = 0;
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(name.data(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(name.data());
        return fail(error);
    }
    if (!syncDirectory(dir)) return fail(errno);
#ifdef __EMSCRIPTEN__
    // The browser's files live in memory: the page copies them to its lasting storage now.
    EM_ASM({ if (Module.zelmorSaved) Module.zelmorSaved(); });
#endif
    if (why) why->clear();
    return true;
}

void removeStrayTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && it->is_regular_file(ec))
            std::filesystem::remove(it->path(), ec);
    }
}

SmallFile readSmallFileChecked(const std::filesystem::path& path, std::size_t maxBytes) {
    SmallFile f;
    const auto unreadable = [&f](int error) {
        f.state = SmallFile::State::Unreadable;
        f.error = std::error_code(error, std::generic_category());
        return f;
    };
    // O_NONBLOCK keeps a FIFO planted under the file's name from hanging the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // nothing by that name, or a folder on the way is missing or is a file
        if (errno == ENOENT || errno == ENOTDIR) return f;
        return unreadable(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return unreadable(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return unreadable(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        f.state = SmallFile::State::TooLarge;
        return f;
    }
    // The size is checked again while reading: the file may grow after the fstat.
    std::string& data = f.contents;
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            if (data.size() > maxBytes) break;
            data.resize(std::min(maxBytes + 1, data.size() + 4096));
        }
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            data.clear();
            return unreadable(error);
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > maxBytes) {
        data.clear();
        f.state = SmallFile::State::TooLarge;
        return f;
    }
    data.resize(used);
    f.state = SmallFile::State::Read;
    return f;
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes) {
    SmallFile f = readSmallFileChecked(path, maxBytes);
    if (f.state != SmallFile::State::Read) return std::nullopt;
    return std::move(f.contents);
}

}  // namespace eng
