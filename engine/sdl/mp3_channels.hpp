// How many channels the sounds of a folder have, read from the first frame of each MP3 file
// (past its tag). Where every one is mono, the audio device opens in mono: each sound is kept
// decoded in the device's format, and in stereo every sample would be kept twice.
#pragma once
#include <filesystem>

namespace eng {

// 1 or 2; 0 when the file cannot be read or holds no MP3 frame near its start.
int mp3Channels(const std::filesystem::path& file);
// True when the folder holds MP3 files and every one of them is mono.
bool everyMp3Mono(const std::filesystem::path& dir);

}  // namespace eng
