#pragma once

#include "records/history_entry.h"
#include "records/history_line.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace torlin::records {

inline constexpr int GamesPerHistoryFile = 840;
inline constexpr int HistoryFileCount = 9999;

// <program>/History/Torlin_I0001.hst and on.
std::filesystem::path historyFilePath(const std::filesystem::path& programDir, int number);

struct HistoryFileCheck {
    bool exists = false;
    bool intact = false;
    int gameLines = 0;
    std::string date;  // of the last change, short date format
};

// Intact means: the line after the first line starting with "$" begins with the totals of
// positions 1-99 of every line of 114 characters or more up to that "$" line. The lines
// before it are the game lines; what follows the totals does not matter.
HistoryFileCheck checkHistoryFile(const std::filesystem::path& file);

// Renames a damaged file to "<its name>.damaged-YYYYMMDD-HHMMSS" (local time), adding
// "-2", "-3"... when that name is taken. The new path, or nothing when it stayed put.
std::optional<std::filesystem::path> keepDamagedHistoryFile(const std::filesystem::path& file,
                                                            std::int64_t secondsSinceEpoch);

// Appends the game to the first file that is intact and not full; under a number whose file
// is damaged, that file is kept aside first and a new one started, as under a missing
// number. False when nothing could be saved (a damaged file that stayed put is not replaced).
bool addGameToHistory(const std::filesystem::path& programDir, const HistoryEntry& entry,
                      const HistoryStamp& stamp);

struct HistoryFileInfo {
    int number = 0;
    std::string date;
};

// The files from 0001 up to the first one missing or not intact.
std::vector<HistoryFileInfo> listHistoryFiles(const std::filesystem::path& programDir);

// "File I0001 12.12.2026"
std::string historyListItem(const HistoryFileInfo& info);

// The games of an intact file, oldest first; none when it is not intact.
std::vector<HistoryRow> readHistoryGames(const std::filesystem::path& file);

}  // namespace torlin::records
