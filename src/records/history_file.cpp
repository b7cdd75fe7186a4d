#include "records/history_file.h"

#include "records/fixed_width.h"
#include "records/text_lines.h"
#include "storage/atomic_file.h"

#include <sys/stat.h>

namespace torlin::records {

namespace {

constexpr std::size_t LineCheckStart = 99;

bool isGameLine(std::string_view line) {
    return line.size() == HistoryLineLength && line.front() != '$' &&
           line.substr(LineCheckStart) == lineCheck(line);
}

// The game lines of an intact file.
std::optional<std::vector<std::string>> intactGameLines(const std::filesystem::path& file) {
    const auto bytes = storage::readWholeFile(file);
    if (!bytes) return std::nullopt;
    const auto lines = splitLines(*bytes);
    if (lines.size() < 2 || lines[lines.size() - 2] != historyClosingLine()) return std::nullopt;
    std::vector<std::string> checked(lines.begin(), lines.end() - 1);
    if (lines.back() != historyTotalsLine(checked)) return std::nullopt;
    checked.pop_back();
    for (const auto& line : checked) {
        if (!isGameLine(line)) return std::nullopt;
    }
    return checked;
}

std::string modificationDate(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {};
    return shortDate(status.st_mtime);
}

}  // namespace

std::filesystem::path historyFilePath(const std::filesystem::path& programDir, int number) {
    return programDir / "History" / ("Torlin_I" + zeroPadded(number, 4) + ".hst");
}

HistoryFileCheck checkHistoryFile(const std::filesystem::path& file) {
    HistoryFileCheck check;
    std::error_code error;
    check.exists = std::filesystem::is_regular_file(file, error);
    if (!check.exists) return check;
    const auto games = intactGameLines(file);
    check.intact = games.has_value();
    check.gameLines = games ? static_cast<int>(games->size()) : 0;
    check.date = modificationDate(file);
    return check;
}

bool addGameToHistory(const std::filesystem::path& programDir, const HistoryEntry& entry,
                      const HistoryStamp& stamp) {
    for (int number = 1; number <= HistoryFileCount; ++number) {
        const auto file = historyFilePath(programDir, number);
        auto lines = intactGameLines(file).value_or(std::vector<std::string>{});
        if (lines.size() >= GamesPerHistoryFile) continue;
        lines.push_back(historyGameLine(entry, stamp));
        lines.push_back(historyClosingLine());
        lines.push_back(historyTotalsLine(lines));
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        return storage::writeFileAtomically(file, joinCrLf(lines));
    }
    return false;
}

std::vector<HistoryFileInfo> listHistoryFiles(const std::filesystem::path& programDir) {
    std::vector<HistoryFileInfo> files;
    for (int number = 1; number <= HistoryFileCount; ++number) {
        const auto check = checkHistoryFile(historyFilePath(programDir, number));
        if (!check.intact) break;
        files.push_back({number, check.date});
    }
    return files;
}

std::string historyListItem(const HistoryFileInfo& info) {
    return "File I" + zeroPadded(info.number, 4) + " " + info.date;
}

std::vector<HistoryRow> readHistoryGames(const std::filesystem::path& file) {
    std::vector<HistoryRow> rows;
    for (const auto& line : intactGameLines(file).value_or(std::vector<std::string>{})) {
        rows.push_back(historyRow(line));
    }
    return rows;
}

}  // namespace torlin::records
