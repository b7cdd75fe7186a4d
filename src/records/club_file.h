#pragma once

#include "records/player_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace torlin::records {

inline constexpr int PlayerSlots = 5;
inline constexpr int TopTenPlaces = 10;
inline constexpr std::size_t TopTenLineLength = 26;
inline constexpr std::size_t TailLineLength = 28;
inline constexpr char MarkerByte = '\x99';
// The report marker of the files this installation delivers: no start-up report.
inline constexpr std::string_view NoReportMarker = "NoR";

// Where a record went when it was inserted.
struct Insertion {
    int topTenPlace = 0;          // 1..10, 0 when the cycle score did not enter the top ten
    std::int64_t cycleScore = 0;  // the score that competed for the top ten
    int slot = 0;                 // 1..5, 0 when five better players keep the record out
};

// The 17 lines of a club file: five player slots (best rating first), the top ten of
// completed cycles, the marker line and the check line over lines 1-16.
class ClubFile {
public:
    // Only a well-formed file: 17 lines of 59 (1-5), 26 (6-15) and 28 (16-17) characters.
    static std::optional<ClubFile> parse(std::string_view bytes);

    // The file as written: lines 1-16, the check line with fresh sums, CR LF line ends.
    std::string bytes() const;

    // The check line's sums match lines 1-16 and the marker line starts with 0x99 "}".
    bool isIntact() const;

    bool selectsRussian() const;
    std::string_view reportMarker() const;

    std::string_view playerLine(int slot) const;   // 1..5
    std::string_view topTenLine(int place) const;  // 1..10

    // Empties a slot by moving the players below it up; slots outside 1..5 change nothing.
    void removePlayer(int slot);

    // A completed cycle first competes for the top ten and restarts the record's general
    // score at 0; then the record takes the first slot that is empty or holds a rating not
    // above its own.
    Insertion insertPlayer(PlayerRecord record, bool cycleComplete);

private:
    static constexpr int LineCount = 17;
    static constexpr int TopTenFirstLine = 6;
    static constexpr int MarkerLine = 16;
    static constexpr int CheckLine = 17;

    explicit ClubFile(std::array<std::string, LineCount> lines);

    std::string& line(int number) { return lines_[static_cast<std::size_t>(number - 1)]; }
    const std::string& line(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }
    std::string checkedPart() const;
    std::string checkLine() const;
    int enterTopTen(std::string_view name, std::int64_t score);
    int insertByRating(const std::string& recordLine, std::int64_t micros);

    std::array<std::string, LineCount> lines_;
};

}  // namespace torlin::records
