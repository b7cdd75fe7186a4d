#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torlin::records {

// Lines of a record file. Lines end with CR LF; a bare LF is accepted too, and a
// last line without an end still counts.
std::vector<std::string_view> splitLines(std::string_view bytes);

// Every line followed by CR LF, as the record files are written.
template <typename Lines>
std::string joinCrLf(const Lines& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace torlin::records
