#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace torlin::presentation {

// The online services' answers the information panel shows.
struct ServiceStatistics {
    std::array<std::int64_t, 12> counters{};

    // Counters are numbered 1..12, as the service numbers them.
    std::int64_t counter(int number) const { return counters.at(static_cast<std::size_t>(number - 1)); }
};

// The world top ten tables the panel names the best player of.
enum class TopTenTable { Windows, Android, Account };

// The first entry of a top ten table; its nick is "#" when the table has no entry yet.
struct TopTenLeader {
    QString nick;
    std::int64_t score = 0;
    std::string country;
};

// The panel's requests. Each answer is empty when its request failed. They are made on the
// window's thread, at most once a minute and once each time the menu is laid out.
class InfoPanelSource {
public:
    virtual ~InfoPanelSource() = default;
    virtual std::optional<ServiceStatistics> readStatistics() = 0;
    virtual std::optional<TopTenLeader> readTopTenLeader(TopTenTable table) = 0;
    virtual std::optional<std::int64_t> countMembers() = 0;
};

// Until the program talks to the online services, every request fails.
class OfflinePanelSource final : public InfoPanelSource {
public:
    std::optional<ServiceStatistics> readStatistics() override { return std::nullopt; }
    std::optional<TopTenLeader> readTopTenLeader(TopTenTable) override { return std::nullopt; }
    std::optional<std::int64_t> countMembers() override { return std::nullopt; }
};

}  // namespace torlin::presentation
