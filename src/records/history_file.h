#pragma once

#include "records/history_entry.h"
#include "records/history_line.h"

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

// Intact means: game lines of 114 characters with right line checks, the closing line,
// and the totals line over them, nothing after it.
HistoryFileCheck checkHistoryFile(const std::filesystem::path& file);

// Appends the game to the first file that is intact and not full; a damaged file or a
// missing one under that number is started anew. False when nothing could be saved.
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
