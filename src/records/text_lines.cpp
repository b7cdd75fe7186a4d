/*
 * Splits record file bytes into lines that are views into those bytes, so the bytes must outlive
 * the result. A closing CR LF adds no empty last line.
 */
#include "records/text_lines.h"

namespace torlin::records {

std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace torlin::records
