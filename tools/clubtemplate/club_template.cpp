/*
 * Turns a tab-separated template table into top-ten lists grouped by club file name, and builds
 * one club file's bytes from such a list. readTemplateTable skips the header and blank rows,
 * parses each row into an entry under its first cell, and checks each group only after every row
 * is read. clubFileBytes assembles the fixed-width lines and parses them back through ClubFile, so
 * the bytes returned are the parser's own output.
 */
#include "club_template.h"

#include "records/club_file.h"
#include "records/fixed_width.h"
#include "records/player_record.h"
#include "records/text_lines.h"

#include <stdexcept>

namespace torlin::clubtemplate {

namespace {

std::vector<std::string_view> splitTabs(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    // Each tab ends a cell and the text after the last tab is the final cell, so "a\tb" gives two
    // cells and a row without tabs gives one.
    for (std::size_t tab = row.find('\t'); tab != std::string_view::npos; tab = row.find('\t', start)) {
        cells.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(row.substr(start));
    return cells;
}

// rowNumber counts from one with the header as row 1, so index 1 is reported as "row 2".
TopTenEntry entryOf(const std::vector<std::string_view>& cells, std::size_t rowNumber) {
    const auto fail = [rowNumber](const std::string& why) {
        throw std::runtime_error("row " + std::to_string(rowNumber) + ": " + why);
    };
    if (cells.size() != 3) fail("expected file, name and score");
    if (cells[1].empty() || cells[1].size() > records::NameLength) fail("name must have 1 to 20 characters");
    const auto score = records::parseInteger(cells[2]);
    // A score is rejected when its formatted field does not come out exactly ScoreFieldWidth long.
    if (!score || records::scoreField(*score).size() != records::ScoreFieldWidth) fail("score must fit 6 characters");
    return {std::string(cells[1]), *score};
}

void checkTopTen(const std::string& file, const std::vector<TopTenEntry>& entries) {
    if (entries.size() != records::TopTenPlaces) throw std::runtime_error(file + ": needs exactly ten entries");
    // Equal neighbouring scores pass; only a later score higher than the one before fails.
    for (std::size_t place = 1; place < entries.size(); ++place) {
        if (entries[place].score > entries[place - 1].score) {
            throw std::runtime_error(file + ": scores must not rise down the top ten");
        }
    }
}

}  // namespace

std::map<std::string, std::vector<TopTenEntry>> readTemplateTable(std::string_view table) {
    std::map<std::string, std::vector<TopTenEntry>> topTens;
    const auto rows = records::splitLines(table);
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].empty()) continue;
        const auto cells = splitTabs(rows[index]);
        topTens[std::string(cells[0])].push_back(entryOf(cells, index + 1));
    }
    for (const auto& [file, entries] : topTens) checkTopTen(file, entries);
    return topTens;
}

std::string clubFileBytes(const std::vector<TopTenEntry>& topTen) {
    std::vector<std::string> lines(records::PlayerSlots, std::string(records::EmptySlotLine));
    for (const auto& entry : topTen) {
        lines.push_back(records::padRight(entry.name, records::NameLength) + records::scoreField(entry.score));
    }
    lines.push_back(records::padRight(std::string{records::MarkerByte, '}'}, records::TailLineLength));
    // Sums are left at zero here; writing the parsed file puts the right ones in.
    lines.push_back("0     " + std::string(records::NoReportMarker) + " " + std::string(18, '0'));
    // Parsing checks every line's length, so a failure here means the constants used above
    // disagree with the parser; hence logic_error, not a row error.
    const auto club = records::ClubFile::parse(records::joinCrLf(lines));
    if (!club) throw std::logic_error("club template lines have the wrong lengths");
    return club->bytes();
}

}  // namespace torlin::clubtemplate
