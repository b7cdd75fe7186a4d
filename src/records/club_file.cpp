#include "records/club_file.h"

#include "records/check_sums.h"
#include "records/fixed_width.h"
#include "records/rating.h"
#include "records/text_lines.h"

namespace torlin::records {

namespace {

constexpr std::size_t SumDigits = 6;

std::size_t expectedLength(int lineNumber) {
    if (lineNumber <= PlayerSlots) return PlayerLineLength;
    if (lineNumber <= PlayerSlots + TopTenPlaces) return TopTenLineLength;
    return TailLineLength;
}

std::string sumsText(const CheckSums& sums) {
    return zeroPadded(sums.total, SumDigits) + zeroPadded(sums.even, SumDigits) +
           zeroPadded(sums.third, SumDigits);
}

// An entry whose score cannot be read gives way to any real score.
bool scoreGivesWay(std::string_view field, std::int64_t score) {
    const auto entry = parseInteger(field);
    return !entry || *entry <= score;
}

// A slot whose rating cannot be read gives way to any real rating.
bool slotGivesWay(std::string_view slotLine, std::int64_t micros) {
    if (isEmptySlot(slotLine)) return true;
    const auto slotMicros = parseRatingMicros(positions(slotLine, 21, RatingFieldWidth));
    return !slotMicros || *slotMicros <= micros;
}

}  // namespace

ClubFile::ClubFile(std::array<std::string, LineCount> lines) : lines_(std::move(lines)) {}

std::optional<ClubFile> ClubFile::parse(std::string_view bytes) {
    const auto split = splitLines(bytes);
    // Only the shape is checked here, not the sums, so a parsed file can still fail isIntact.
    if (split.size() != LineCount) return std::nullopt;
    std::array<std::string, LineCount> lines;
    for (int number = 1; number <= LineCount; ++number) {
        const std::string_view text = split[static_cast<std::size_t>(number - 1)];
        if (text.size() != expectedLength(number)) return std::nullopt;
        lines[static_cast<std::size_t>(number - 1)] = std::string(text);
    }
    return ClubFile(std::move(lines));
}

std::string ClubFile::checkedPart() const {
    std::string joined;
    for (int number = 1; number < CheckLine; ++number) joined += line(number);
    return joined;
}

std::string ClubFile::checkLine() const {
    return line(CheckLine).substr(0, 10) + sumsText(checkSums(checkedPart()));
}

std::string ClubFile::bytes() const {
    std::array<std::string, LineCount> written = lines_;
    written.back() = checkLine();
    return joinCrLf(written);
}

bool ClubFile::isIntact() const {
    const std::string& marker = line(MarkerLine);
    return line(CheckLine) == checkLine() && marker[0] == MarkerByte && marker[1] == '}';
}

bool ClubFile::selectsRussian() const { return line(CheckLine)[0] == '1'; }

std::string_view ClubFile::reportMarker() const { return positions(line(CheckLine), 7, 3); }

std::string_view ClubFile::playerLine(int slot) const { return line(slot); }

std::string_view ClubFile::topTenLine(int place) const { return line(TopTenFirstLine + place - 1); }

void ClubFile::removePlayer(int slot) {
    if (slot < 1 || slot > PlayerSlots) return;
    for (int number = slot; number < PlayerSlots; ++number) line(number) = line(number + 1);
    // Every line below the removed slot moves up one place, which leaves slot 5 to be filled with
    // EmptySlotLine.
    line(PlayerSlots) = EmptySlotLine;
}

int ClubFile::enterTopTen(std::string_view name, std::int64_t score) {
    for (int place = 1; place <= TopTenPlaces; ++place) {
        // A tie also gives way: a new score equal to place 2's takes place 2, the old entry moves
        // to place 3, and place 10's line is lost.
        if (!scoreGivesWay(positions(topTenLine(place), 21, ScoreFieldWidth), score)) continue;
        const int first = TopTenFirstLine + place - 1;
        for (int number = TopTenFirstLine + TopTenPlaces - 1; number > first; --number) {
            line(number) = line(number - 1);
        }
        line(first) = padRight(name, NameLength) + scoreField(score);
        return place;
    }
    return 0;
}

int ClubFile::insertByRating(const std::string& recordLine, std::int64_t micros) {
    for (int slot = 1; slot <= PlayerSlots; ++slot) {
        if (!slotGivesWay(line(slot), micros)) continue;
        // An empty slot or an equal rating gives way, and slot 5's old line is overwritten and
        // lost.
        for (int number = PlayerSlots; number > slot; --number) line(number) = line(number - 1);
        line(slot) = recordLine;
        return slot;
    }
    return 0;
}

Insertion ClubFile::insertPlayer(PlayerRecord record, bool cycleComplete) {
    Insertion insertion;
    if (cycleComplete) {
        insertion.cycleScore = record.generalScore;
        insertion.topTenPlace = enterTopTen(record.name, record.generalScore);
        // The score is reset before record.line() builds the slot line, so the stored line carries
        // 0; record is a by-value copy, so the caller's record is unchanged.
        record.generalScore = 0;
    }
    insertion.slot = insertByRating(record.line(), ratingMicros(record.rating));
    return insertion;
}

}  // namespace torlin::records
