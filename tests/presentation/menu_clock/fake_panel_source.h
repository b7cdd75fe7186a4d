/*
 * Lets panel tests choose every answer an InfoPanelSource gives through its public optional fields
 * and inspect the calls afterwards. Each read first counts itself, and top-ten reads also keep the
 * table asked for, in call order. The read then returns the stored value as it stands, which is
 * empty unless the test set one.
 */
#pragma once

#include "presentation/menu_clock/info_panel_source.h"

#include <vector>

namespace torlin::presentation::test {

// Answers the panel's requests with what a test puts in, and notes every request.
class FakePanelSource final : public InfoPanelSource {
public:
    std::optional<ServiceStatistics> statistics;
    std::optional<TopTenLeader> leader;
    std::optional<std::int64_t> members;
    int statisticsReads = 0;
    std::vector<TopTenTable> topTenReads;
    int memberCounts = 0;

    // Sums all three kinds of request, so a test that expects exactly one read also catches a
    // stray read of another kind.
    int requests() const { return statisticsReads + static_cast<int>(topTenReads.size()) + memberCounts; }

    std::optional<ServiceStatistics> readStatistics() override {
        ++statisticsReads;
        return statistics;
    }
    std::optional<TopTenLeader> readTopTenLeader(TopTenTable table) override {
        // Keeps each table in call order, so a test can compare the whole sequence against a
        // one-element vector.
        topTenReads.push_back(table);
        return leader;
    }
    std::optional<std::int64_t> countMembers() override {
        ++memberCounts;
        return members;
    }
};

}  // namespace torlin::presentation::test
