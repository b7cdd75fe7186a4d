/*
 * Parses the tab-separated card-name sheet into a header of voice codes, a row of espeak voices
 * and a map of card rows. Lookups turn a voice code into a column index into those rows.
 */
#include "respack/sound/card_name_table.h"

#include <algorithm>
#include <stdexcept>

namespace torlin::respack {

namespace {

// Empty fields are kept: "a\t\tb" gives three fields, and an empty line gives one empty field.
std::vector<std::string> split(std::string_view line, char separator) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // When no separator is left, end is npos and substr takes the rest of the line.
        fields.emplace_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

}  // namespace

CardNameTable::CardNameTable(std::string_view sheet) {
    for (const std::string& line : split(sheet, '\n')) {
        // Blank lines are skipped, including the one after a trailing newline.
        if (line.empty()) continue;
        std::vector<std::string> fields = split(line, '\t');
        const std::string key = fields.front();
        fields.erase(fields.begin());
        // Rows are checked against voiceCodes_ as they arrive, so the header has to come before
        // them. A later "card" row replaces the header.
        if (key == "card") {
            voiceCodes_ = std::move(fields);
        } else if (fields.size() != voiceCodes_.size()) {
            throw std::runtime_error("card names: row " + key + " does not match the header");
        } else if (key == "espeak") {
            espeakVoices_ = std::move(fields);
        } else {
            // A repeated card key overwrites the earlier row.
            names_[key] = std::move(fields);
        }
    }
    if (espeakVoices_.size() != voiceCodes_.size()) throw std::runtime_error("card names: no espeak row");
}

std::size_t CardNameTable::column(std::string_view voiceCode) const {
    // If a code appears twice in the header, its first column is used.
    const auto found = std::find(voiceCodes_.begin(), voiceCodes_.end(), voiceCode);
    if (found == voiceCodes_.end()) throw std::runtime_error("card names: no language " + std::string(voiceCode));
    return static_cast<std::size_t>(found - voiceCodes_.begin());
}

const std::string& CardNameTable::espeakVoice(std::string_view voiceCode) const {
    return espeakVoices_[column(voiceCode)];
}

const std::string& CardNameTable::name(std::string_view cardResourceName, std::string_view voiceCode) const {
    const auto row = names_.find(cardResourceName);
    if (row == names_.end()) throw std::runtime_error("card names: no card " + std::string(cardResourceName));
    return row->second[column(voiceCode)];
}

}  // namespace torlin::respack
