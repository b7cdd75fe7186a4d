/*
 * Formats the seat names and the local time stamps that go into history lines.
 */
#include "records/history_entry.h"

#include <ctime>

namespace torlin::records {

namespace {

std::string formatLocal(std::int64_t secondsSinceEpoch, const char* format) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // strftime returns 0 when the text does not fit the buffer, so the result is then an empty
    // string.
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

}  // namespace

std::string joinedSeatNames(const std::vector<std::string>& namesFromSeatOne) {
    std::string joined;
    // Walks from the last seat down: {"Ann  ", "Bob"} gives "Bob/Ann".
    for (auto name = namesFromSeatOne.rbegin(); name != namesFromSeatOne.rend(); ++name) {
        if (!joined.empty()) joined += '/';
        // For a name of only blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and nothing
        // is added.
        joined += name->substr(0, name->find_last_not_of(' ') + 1);
    }
    return joined;
}

HistoryStamp historyStamp(std::int64_t secondsSinceEpoch) {
    return {formatLocal(secondsSinceEpoch, "%H:%M"), shortDate(secondsSinceEpoch)};
}

std::string shortDate(std::int64_t secondsSinceEpoch) { return formatLocal(secondsSinceEpoch, "%d.%m.%Y"); }

}  // namespace torlin::records
