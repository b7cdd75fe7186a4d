// The world top ten address: the tables of every game id and the chat board (id 100).
#include "server/reply_writer.h"
#include "server/service_table.h"
#include "server/text_bytes.h"

#include <array>

namespace torlin::server {

namespace {

// Every failed check in this file answers with this refusal, so a caller gets the same reply
// whatever was wrong.
std::string refused() { return std::string(RefusedReply); }

// Writes one record as place, a placeholder "0", score, nick, country, city and the four free
// fields r07 to r10, in that order.
void writeEntry(ReplyWriter& reply, const ResultEntry& e) {
    // Token 2 is not read by the client.
    reply.record({std::to_string(e.place), "0", std::to_string(e.score), e.nick, e.country, e.city, e.r07, e.r08,
                  e.r09, e.r10});
}

// For an ordinary game id the count comes from the store's per-game submission counter, which
// rises with every submission, not just with new best scores.
std::string gameCount(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    if (!check::gameId(fields.value("rgid"), gameId)) return refused();
    long long count = 0;
    if (gameId != ChatGameId) {
        count = context.store.resultCount(gameId);
    } else if (const std::vector<ResultEntry> latest = context.store.latestMessages(); !latest.empty()) {
        count = latest.front().score;
    }
    return ReplyWriter().number(count).text();
}

// The chat id lists the ten latest messages instead of a score table; both lists go through the
// same record writer.
std::string list(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    if (!check::gameId(fields.value("gid"), gameId)) return refused();
    ReplyWriter reply;
    for (const ResultEntry& entry : gameId == ChatGameId ? context.store.latestMessages() : context.store.topTen(gameId)) {
        writeEntry(reply, entry);
    }
    return reply.text();
}

// A player with no entry for this game gets an empty reply, not a refusal.
std::string ownEntry(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    const std::string nick = fields.value("nick");
    const std::string city = fields.value("city");
    if (!check::gameId(fields.value("gid"), gameId) || !check::passportText(nick, 12) ||
        !check::passportText(city, 15)) {
        return refused();
    }
    ReplyWriter reply;
    if (const std::optional<ResultEntry> entry = context.store.ownEntry(gameId, nick, city)) writeEntry(reply, *entry);
    return reply.text();
}

// The body ends with "*", either on the last value or as a piece of its own.
std::string withoutEndMark(std::string value) {
    // Traced: "hello&*" becomes "hello" and "hello*" becomes "hello". A value with no end mark is
    // returned unchanged.
    if (value.ends_with("&*")) value.resize(value.size() - 2);
    else if (value.ends_with('*')) value.pop_back();
    return value;
}

std::string submit(const RequestFields& fields, ServiceContext& context) {
    int gameId = 0;
    ResultEntry entry;
    entry.nick = fields.value("nick");
    entry.city = fields.value("city");
    entry.country = fields.value("country");
    entry.r07 = fields.value("R7");
    entry.r08 = fields.value("R8");
    entry.r09 = fields.value("R9");
    entry.r10 = withoutEndMark(fields.value("R10"));
    // Each check runs only if the ones before it passed. check::countryName may rewrite
    // entry.country in place, so the stored value is the checked one.
    const bool valid = check::gameId(fields.value("gid"), gameId) && check::passportText(entry.nick, 12) &&
                       check::passportText(entry.city, 15) && check::countryName(entry.country) &&
                       check::sex(entry.r07) && check::token(entry.r08, 10) &&
                       check::integer(fields.value("score"), INT32_MIN, INT32_MAX, entry.score);
    if (!valid) return refused();
    if (gameId == ChatGameId) {
        // A message's time stamp and text travel with "_" for every other character.
        if (entry.r09.empty() || entry.r09.size() > 80 || entry.r10.empty() || entry.r10.size() > 100) return refused();
        entry.r09 = toPassportCharacters(entry.r09);
        entry.r10 = toPassportCharacters(entry.r10);
        context.store.postMessage(entry);
        return ReplyWriter().number(1).text();
    }
    // Ordinary results allow at most 40 characters in r09 and r10, against 80 and 100 for chat
    // messages.
    if (!check::token(entry.r09, 40) || !check::token(entry.r10, 40)) return refused();
    return ReplyWriter().number(context.store.submitResult(gameId, entry)).text();
}

// Tried in this order; the first matcher that accepts the fields wins. A body with "score" is a
// submission even though it also carries gid, nick and city. The own-entry and list matchers
// require exact field counts, so extra fields fall through to "unknown".
const std::array<RequestKind, 4> Requests{{
    {"number of games", BodyStyle::Form, [](const RequestFields& f) { return f.has("rgid"); }, gameCount, Cost::Light},
    {"submit result", BodyStyle::Raw, [](const RequestFields& f) { return f.has("score"); }, submit, Cost::Light},
    {"own entry", BodyStyle::Raw, [](const RequestFields& f) { return f.size() == 3 && f.has("gid") && f.has("nick") && f.has("city"); }, ownEntry, Cost::Light},
    {"top ten list", BodyStyle::Form, [](const RequestFields& f) { return f.size() == 1 && f.has("gid"); }, list, Cost::Light},
}};

}  // namespace

std::span<const RequestKind> topTenRequests() { return Requests; }

}  // namespace torlin::server
