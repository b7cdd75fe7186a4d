/*
 * Builds the fixed-width lines of a game history and reads game lines back. Each game or closing
 * line is 99 checked characters followed by lineCheck, which holds three five-digit sums of those
 * 99 characters. historyTotalsLine adds up the same sums over many lines, and historyRow cuts a
 * game line back into trimmed fields at the positions the builder wrote them to.
 */
#include "records/history_line.h"

#include "records/check_sums.h"
#include "records/fixed_width.h"
#include "records/rating.h"

#include <array>

namespace torlin::records {

namespace {

// Only positions 1-99 are summed, so anything after them, such as a line's own check, stays out of
// every sum.
constexpr std::size_t CheckedLength = 99;
constexpr std::size_t NameWidth = 51;
constexpr std::size_t KindWidth = 10;
constexpr std::size_t LineSumDigits = 5;
constexpr std::size_t TotalDigits = 10;
constexpr std::array<char, 4> KindLetters = {'L', 'A', 'T', 'N'};  // in GameKind order

CheckSums lineSums(std::string_view line) { return checkSums(line.substr(0, CheckedLength)); }

std::string kindField(GameKind kind) {
    // The enum value indexes KindLetters, so the field is one letter plus nine '#', ten characters
    // in all: the kind with value 1 gives "A#########".
    return KindLetters[static_cast<std::size_t>(kind)] + std::string(KindWidth - 1, '#');
}

// Right-aligned and cut, so that every line keeps its length whatever the values.
std::string column(std::string_view text, std::size_t width) { return alignRight(text, width).substr(0, width); }

std::optional<GameKind> kindOf(char letter) {
    for (std::size_t index = 0; index < KindLetters.size(); ++index) {
        if (KindLetters[index] == letter) return static_cast<GameKind>(index);
    }
    return std::nullopt;
}

}  // namespace

std::string lineCheck(std::string_view line) {
    const CheckSums sums = lineSums(line);
    // Example: a total of 1234 is written "01234", and three such fields make the 15 characters
    // after position 99.
    return zeroPadded(sums.total, LineSumDigits) + zeroPadded(sums.even, LineSumDigits) +
           zeroPadded(sums.third, LineSumDigits);
}

std::string historyGameLine(const HistoryEntry& entry, const HistoryStamp& stamp) {
    // The widths 5+10+51+3+10+10+10 add up to the 99 checked positions, so the check starts at
    // position 100.
    const std::string checked = column(stamp.time, 5) + column(stamp.date, 10) + padRight(entry.name, NameWidth) +
                                column(std::to_string(entry.games), 3) + column(std::to_string(entry.result), 10) +
                                column(ratingTwoDecimals(entry.rating, 10), 10) + kindField(entry.kind);
    return checked + lineCheck(checked);
}

std::string historyClosingLine() {
    std::string checked = "$\x99}";
    checked.resize(CheckedLength, '#');
    return checked + lineCheck(checked);
}

std::string historyTotalsLine(const std::vector<std::string>& lines) {
    CheckSums totals;
    // The sums are recomputed from positions 1-99 of each line rather than read from the check
    // digits the line carries.
    for (const auto& line : lines) totals += lineSums(line);
    return zeroPadded(totals.total, TotalDigits) + zeroPadded(totals.even, TotalDigits) +
           zeroPadded(totals.third, TotalDigits);
}

HistoryRow historyRow(std::string_view gameLine) {
    const auto field = [gameLine](std::size_t first, std::size_t count) {
        return std::string(trimSpaces(positions(gameLine, first, count)));
    };
    // An empty view gives no kind instead of reading kind[0].
    const std::string_view kind = positions(gameLine, 90, 1);
    return {field(1, 5),   field(6, 10),  field(16, NameWidth),          field(67, 3),
            field(70, 10), field(80, 10), kind.empty() ? std::nullopt : kindOf(kind[0])};
}

}  // namespace torlin::records
