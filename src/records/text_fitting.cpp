/*
 * Shortens a display text until the measure callback says it fits, cutting characters only inside
 * the name part.
 */
#include "records/text_fitting.h"

#include "records/player_record.h"

#include <algorithm>

namespace torlin::records {

namespace {

constexpr std::size_t ShortestName = 4;
constexpr std::size_t EllipsisLength = 3;

}  // namespace

std::string fitText(std::string text, int limit, const TextMeasure& measure) {
    std::size_t nameLength = std::min(text.size(), NameLength);
    bool cut = false;
    while (measure(text) >= limit && nameLength > ShortestName) {
        const char removed = text[nameLength - 1];
        cut = cut || (removed != ' ' && removed != '#');
        text.erase(nameLength - 1, 1);
        --nameLength;
    }
    if (cut) {
        const std::size_t dots = std::min(EllipsisLength, nameLength);
        // The dots overwrite up to three of the kept characters, so the length stays the same; a
        // name stopped at four characters keeps one letter and "...".
        text.replace(nameLength - dots, dots, dots, '.');
    }
    return text;
}

}  // namespace torlin::records
