// Whole-file helpers for small private files: a save that a crash can never leave half
// written, and a read that refuses a file too big to be ours instead of swallowing it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace eng {

// Replaces `target` with `contents` so that a reader (or the next launch after a kill or a
// power cut) sees either the old file or the new one, never a mix: the bytes go to a temporary
// file in the same directory, are flushed to the disk, and the temporary is renamed over the
// target; the directory is flushed too so the rename itself survives. Returns false when any
// step fails; the old file is then untouched, the temporary removed, and `why` (when given)
// holds the error of the step that failed ("No space left on device").
bool writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::error_code* why = nullptr);

// Removes the temporaries that writes of `target` killed before their rename left behind.
// Call it when no write of `target` can be under way (at start-up, before the first save).
void removeStrayTemporaries(const std::filesystem::path& target);

// What a bounded read found. A file that is there but was not read is never "absent", so that
// a caller can keep from writing over what it could not load.
struct SmallFile {
    enum class State { Read, Absent, Unreadable, TooLarge };
    State state = State::Absent;
    std::string contents;   // when Read
    std::error_code error;  // why it is Unreadable (a directory, a device or a FIFO: not a file)
};
SmallFile readSmallFileChecked(const std::filesystem::path& path, std::size_t maxBytes);

// The whole content of a regular file of at most `maxBytes` bytes. Nothing when the file does
// not exist, cannot be read, is not a regular file, or is larger than `maxBytes`.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace eng
