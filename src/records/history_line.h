#pragma once

#include "records/history_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::records {

inline constexpr std::size_t HistoryLineLength = 114;

// Time 1-5, date 6-15, name 16-66, games 67-69, result 70-79, rating 80-89,
// kind 90-99, line check 100-114.
std::string historyGameLine(const HistoryEntry& entry, const HistoryStamp& stamp);

// "$", 0x99, "}", "#" up to position 99, then the line check.
std::string historyClosingLine();

// The three sums of positions 1-99, five digits each.
std::string lineCheck(std::string_view line);

// The sums of the line checks of all `lines`, ten digits each.
std::string historyTotalsLine(const std::vector<std::string>& lines);

// A game line as the history window shows it, blanks trimmed.
struct HistoryRow {
    std::string time;
    std::string date;
    std::string player;
    std::string games;
    std::string result;
    std::string rating;
    std::optional<GameKind> kind;  // nothing for a letter that names no kind
};

HistoryRow historyRow(std::string_view gameLine);

}  // namespace torlin::records
