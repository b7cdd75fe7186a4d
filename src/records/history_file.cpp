/*
 * Keeps finished games in numbered history files. A file is read as game lines, then a line
 * starting with "$", then a totals line checked against the sums. intactGameLines is the one
 * reader used for checking, listing, reading and appending. Appending rewrites the whole file: the
 * intact game lines, the new game line, a closing line and fresh totals. A damaged file is renamed
 * aside, and its number is used for a new file.
 */
#include "records/history_file.h"

#include "records/fixed_width.h"
#include "records/text_lines.h"
#include "storage/atomic_file.h"

#include <ctime>
#include <sys/stat.h>

namespace torlin::records {

namespace {

// Only the first 30 characters of the totals line are compared, so a longer totals line still
// passes.
constexpr std::size_t TotalsLength = 30;

// Only lines of full length count towards the sums, and only their positions 1-99: the
// check fields are not read.
std::string totalsOver(const std::vector<std::string>& lines) {
    std::vector<std::string> summed;
    for (const auto& line : lines) {
        // Shorter lines, which a "$" line may be, add nothing to the sums.
        if (line.size() >= HistoryLineLength) summed.push_back(line);
    }
    return historyTotalsLine(summed);
}

// The game lines of an intact file: every line before the first one starting with "$",
// whatever its length. The line after that one holds the totals; anything past them is
// no part of the record.
std::optional<std::vector<std::string>> intactGameLines(const std::filesystem::path& file) {
    const auto bytes = storage::readWholeFile(file);
    if (!bytes) return std::nullopt;
    const auto lines = splitLines(*bytes);
    std::vector<std::string> checked;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        checked.emplace_back(lines[index]);
        // The "$" line stays in checked while the totals are compared, because addGameToHistory
        // sums its closing line too; it is dropped before returning.
        if (lines[index].substr(0, 1) != "$") continue;
        // A "$" line that is last, or followed by a line under 30 characters, makes the file
        // damaged.
        if (index + 1 == lines.size() || lines[index + 1].size() < TotalsLength) return std::nullopt;
        if (lines[index + 1].substr(0, TotalsLength) != totalsOver(checked)) return std::nullopt;
        checked.pop_back();
        return checked;
    }
    // A file without any "$" line, an empty one included, is not intact.
    return std::nullopt;
}

std::string modificationDate(const std::filesystem::path& file) {
    struct stat status {};
    // The date is empty when the file cannot be stat'ed.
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

std::optional<std::filesystem::path> keepDamagedHistoryFile(const std::filesystem::path& file,
                                                            std::int64_t secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string name = file.string() + ".damaged-" + std::string(stamp, length);
    std::filesystem::path kept = name;
    std::error_code error;
    // symlink_status makes a dangling link count as a taken name too; suffixes start at "-2".
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(kept, error)); ++copy) {
        kept = name + "-" + std::to_string(copy);
    }
    if (!storage::renameFile(file, kept)) return std::nullopt;
    return kept;
}

bool addGameToHistory(const std::filesystem::path& programDir, const HistoryEntry& entry,
                      const HistoryStamp& stamp) {
    for (int number = 1; number <= HistoryFileCount; ++number) {
        const auto file = historyFilePath(programDir, number);
        std::error_code error;
        std::optional<std::vector<std::string>> lines;
        if (std::filesystem::is_regular_file(file, error)) {
            // A failed read and a file without its "$" line both come back empty here and are
            // treated as damaged.
            lines = intactGameLines(file);
            // Set aside rather than overwritten: the games in it may still be worth reading.
            if (!lines && !keepDamagedHistoryFile(file, std::time(nullptr))) return false;
        }
        if (!lines) lines.emplace();
        // A full file sends the game on to the next number; when all 9999 are full the loop ends
        // and false is returned.
        if (lines->size() >= GamesPerHistoryFile) continue;
        lines->push_back(historyGameLine(entry, stamp));
        lines->push_back(historyClosingLine());
        // The totals cover the new game line and the closing line, just as intactGameLines checks
        // them.
        lines->push_back(totalsOver(*lines));
        // The folder is made on the first save; whether saving worked is decided by the write
        // below.
        std::filesystem::create_directories(file.parent_path(), error);
        return storage::writeFileAtomically(file, joinCrLf(*lines));
    }
    return false;
}

std::vector<HistoryFileInfo> listHistoryFiles(const std::filesystem::path& programDir) {
    std::vector<HistoryFileInfo> files;
    for (int number = 1; number <= HistoryFileCount; ++number) {
        const auto check = checkHistoryFile(historyFilePath(programDir, number));
        // Listing stops at the first gap or damaged file, so intact files after it are not listed.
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
    // A damaged or missing file yields no rows.
    for (const auto& line : intactGameLines(file).value_or(std::vector<std::string>{})) {
        rows.push_back(historyRow(line));
    }
    return rows;
}

}  // namespace torlin::records
