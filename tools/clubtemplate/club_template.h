#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::clubtemplate {

struct TopTenEntry {
    std::string name;
    std::int64_t score = 0;
};

// Top ten entries per club file name, read from the template table (a header row, then
// "file<TAB>name<TAB>score" rows). Throws std::runtime_error naming the faulty row.
std::map<std::string, std::vector<TopTenEntry>> readTemplateTable(std::string_view table);

// A club file as delivered: five empty slots, the top ten, the marker line and the
// check line with the no-report marker.
std::string clubFileBytes(const std::vector<TopTenEntry>& topTen);

}  // namespace torlin::clubtemplate
