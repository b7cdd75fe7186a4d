#pragma once

#include <QString>
#include <array>
#include <filesystem>
#include <string_view>

namespace torlin::app {

// A file the options window can download: its name on the server and the caption of its
// button on the libraries' tab.
struct DownloadableFile {
    std::string_view fileName;
    std::string_view caption;
};

inline constexpr std::array<DownloadableFile, 9> DownloadableFiles{{
    {"QimCards06A.dll", "QimCards06A"},
    {"QimCards06B.dll", "QimCards06B"},
    {"QimCards06C.dll", "QimCards06C"},
    {"QimBackG03.dll", "QimBackG03"},
    {"QimCalendar01.dll", "QimCalendar01"},
    {"QimRadio.rad", "QimRadio.rad"},
    {"QimRadio02.dll", "QimRadio02"},
    {"QimCVoice3.dll", "QimCVoice3"},
    {"QimCGraph1.dll", "QimCGraph01"},
}};

// A library is present when its loader would open it; any other file when it lies in the
// program folder or the folder above it, where downloads go.
bool resourceFilePresent(std::string_view fileName, const std::filesystem::path& programDir);

}  // namespace torlin::app
