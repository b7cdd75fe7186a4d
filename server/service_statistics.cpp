// The statistics address: start-up and end-of-game reports, likes, and the counters.
#include "server/reply_writer.h"
#include "server/service_table.h"

#include <array>

namespace torlin::server {

namespace {

std::string refused() { return std::string(RefusedReply); }

std::string startUp(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    long long first = 0;
    long long unique = 0;
    if (!check::gameId(fields.value("gid"), gameId) || !check::integer(fields.value("stat1"), 1, 1, first) ||
        !check::integer(fields.value("stat2"), 0, 1, unique)) {
        return refused();
    }
    return ReplyWriter().number(context.store.addStart(gameId, unique == 1)).text();
}

// Points won or lost in one game stay far below this; a larger count is not a report.
constexpr long long MaxReportCount = 1'000'000;

std::string endOfGame(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    if (!check::gameId(fields.value("gid"), gameId)) return refused();
    std::array<long long, StatCounterCount> counters{};
    for (int index = 0; index < StatCounterCount; ++index) {
        if (!check::integer(fields.value("R" + std::to_string(index + 1)), 0, MaxReportCount,
                            counters[static_cast<std::size_t>(index)])) {
            return refused();
        }
    }
    return ReplyWriter().number(context.store.addGameReport(gameId, counters)).text();
}

std::string like(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    long long one = 0;
    const std::string nick = fields.value("stat4");
    if (!check::gameId(fields.value("gid"), gameId) || !check::integer(fields.value("stat3"), 1, 1, one) ||
        !check::passportText(nick, 12)) {
        return refused();
    }
    return ReplyWriter().number(context.store.addLike(gameId, nick)).text();
}

std::string read(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    if (!check::gameId(fields.value("gid"), gameId)) return refused();
    const Statistics s = context.store.statistics(gameId);
    std::vector<std::string> tokens{std::to_string(s.starts), std::to_string(s.uniqueStarts), std::to_string(s.likes),
                                    s.lastLiker};
    for (long long counter : s.counters) tokens.push_back(std::to_string(counter));
    tokens.push_back(std::to_string(s.reports));
    tokens.emplace_back("#");
    return ReplyWriter().record(tokens).text();
}

const std::array<RequestKind, 4> Requests{{
    {"start-up report", BodyStyle::Raw, [](const RequestFields& f) { return f.has("stat1"); }, startUp, Cost::Light},
    {"end-of-game report", BodyStyle::Raw, [](const RequestFields& f) { return f.has("R1"); }, endOfGame, Cost::Light},
    {"like", BodyStyle::Raw, [](const RequestFields& f) { return f.has("stat3"); }, like, Cost::Light},
    {"read statistics", BodyStyle::Form, [](const RequestFields& f) { return f.size() == 1 && f.has("gid"); }, read, Cost::Light},
}};

}  // namespace

std::span<const RequestKind> statisticsRequests() { return Requests; }

}  // namespace torlin::server
