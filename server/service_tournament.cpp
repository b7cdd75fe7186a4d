// The tournament address: the lobby's ten tables of four seats and the standings.
#include "server/reply_writer.h"
#include "server/service_table.h"

#include <array>

namespace torlin::server {

namespace {

std::string refused() { return std::string(RefusedReply); }

// The player of a free seat, as the client's own empty player.
std::vector<std::string> seatTokens(const std::optional<SeatPlayer>& p) {
    // The eight tokens match the order used for a taken seat below: nick, score, kon, rating,
    // country, city, sex, ip.
    if (!p) return {"X", "0", "0", "0", "X", "X", "X", "X"};
    return {p->nick, std::to_string(p->score), std::to_string(p->kon), std::to_string(p->rating),
            p->country, p->city, p->sex, p->ip};
}

bool tableNumber(const RequestFields& fields, int& table) {
    long long number = 0;
    // Accepts only 1 to TableCount, so the store is never asked about a table outside the lobby.
    if (!check::integer(fields.value("num"), 1, TableCount, number)) return false;
    table = static_cast<int>(number);
    return true;
}

// The seat digit that ends a field name like "readclient3".
bool seatOf(const Field& field, std::size_t prefixLength, int& seatNo) {
    // The name must be the prefix plus exactly one character. "readclient3" has length 11 = 10 +
    // 1, and its last character '3' gives seat 3. '0', or a digit above SeatsPerTable, is
    // rejected.
    if (field.name.size() != prefixLength + 1) return false;
    const char digit = field.name.back();
    if (digit < '1' || digit > '0' + SeatsPerTable) return false;
    seatNo = digit - '0';
    return true;
}

std::string readTables(const RequestFields&, ServiceContext& context) {
    const ServiceSettings& settings = context.settings;
    ReplyWriter reply;
    // The client fills its table 10 from the first record.
    for (int table = TableCount; table >= 1; --table) {
        // With the default settings, table 3 is announced on port 25700 + 3 = 25703.
        std::vector<std::string> tokens{std::to_string(table), settings.gameServerAddress,
                                        std::to_string(settings.gameBasePort + table)};
        std::vector<std::string> seats;
        // Counts the empty seats of this table; it is sent before the seat tokens.
        int free = 0;
        for (int seatNo = 1; seatNo <= SeatsPerTable; ++seatNo) {
            const std::optional<SeatPlayer> player = context.store.seat(table, seatNo);
            free += player ? 0 : 1;
            const std::vector<std::string> seat = seatTokens(player);
            seats.insert(seats.end(), seat.begin(), seat.end());
        }
        tokens.push_back(std::to_string(free));
        tokens.emplace_back("0");
        tokens.emplace_back("#");
        // A record is the table number, address, port, free-seat count, "0", "#", then eight
        // tokens for each seat in seat order.
        tokens.insert(tokens.end(), seats.begin(), seats.end());
        reply.record(tokens);
    }
    return reply.text();
}

// Answers "Y" or "N" for whether the game server runs, followed by the configured info text.
std::string serverInfo(const RequestFields&, ServiceContext& context) {
    return ReplyWriter()
        .section({context.settings.gameServerRunning ? "Y" : "N", context.settings.serverInfo})
        .text();
}

std::string readSeat(const RequestFields& fields, ServiceContext& context) {
    int seatNo = 0;
    int table = 0;
    // Dereferencing is sound here because this answer is reached only through the "read seat"
    // matcher, which requires a field with this prefix.
    if (!seatOf(*fields.findPrefix("readclient"), 10, seatNo) || !tableNumber(fields, table)) return refused();
    return ReplyWriter().section(seatTokens(context.store.seat(table, seatNo))).text();
}

// Both Clear and Leave empty the seat; only Take fills it.
enum SeatOperation { Clear = 0, Take = 1, Leave = 2 };

std::string seatOperation(const RequestFields& fields, ServiceContext& context) {
    int seatNo = 0;
    int table = 0;
    long long operation = 0;
    // As in readSeat, the matcher has already found a field with the "client4on" prefix. The "can"
    // value must lie from 0 to 2.
    if (!seatOf(*fields.findPrefix("client4on"), 9, seatNo) || !tableNumber(fields, table) ||
        !check::integer(fields.value("can"), Clear, Leave, operation)) {
        return refused();
    }
    if (operation != Take) {
        context.store.clearSeat(table, seatNo);
        return "ok";
    }
    // Player fields carry the seat digit as a suffix: for seat 2 the nick is read from "nick2",
    // the score from "score2", and so on.
    const std::string s = std::to_string(seatNo);
    SeatPlayer player;
    player.nick = fields.value("nick" + s);
    player.country = fields.value("country" + s);
    player.city = fields.value("city" + s);
    player.sex = fields.value("sex" + s);
    player.ip = fields.value("ip" + s);
    // The client sends what the own-address page told it, or nothing when that page failed.
    if (player.ip.empty()) player.ip = context.remoteAddress;
    const bool valid = check::passportText(player.nick, 12) && check::countryName(player.country) &&
                       check::passportText(player.city, 15) && check::sex(player.sex) &&
                       check::token(player.ip, 45) &&
                       check::integer(fields.value("score" + s), INT32_MIN, INT32_MAX, player.score) &&
                       check::integer(fields.value("kon" + s), 0, INT32_MAX, player.kon) &&
                       check::integer(fields.value("rating" + s), INT32_MIN, INT32_MAX, player.rating);
    // Only an account's nick sits down: the lobby opens only for a logged-in player. It holds
    // one seat at a time, so one nick cannot fill a table and book its results several times.
    if (!valid || !context.store.account(player.nick) || context.store.isSeated(player.nick)) return refused();
    // takeSeat fails when the seat already has a row, and the client then gets "is" instead of
    // "ok".
    return context.store.takeSeat(table, seatNo, player) ? "ok" : "is";
}

std::string readRating(const RequestFields& fields, ServiceContext& context) {
    const std::string nick = fields.value("nick");
    if (!check::passportText(nick, 12)) return refused();
    // A nick with no standing answers the fields of a default Standing rather than a refusal.
    const Standing s = context.store.standing(nick).value_or(Standing{});
    return ReplyWriter().section({std::to_string(s.score), std::to_string(s.rating), std::to_string(s.games)}).text();
}

// The letter after the prefix picks the standing: 's' for score, 'r' for rating, 'k' for games.
// Any other letter is refused.
bool kindOf(char letter, StandingKind& kind) {
    switch (letter) {
    case 's': kind = StandingKind::Score; return true;
    case 'r': kind = StandingKind::Rating; return true;
    case 'k': kind = StandingKind::Games; return true;
    default: return false;
    }
}

std::string place(const RequestFields& fields, ServiceContext& context) {
    const Field& request = *fields.findPrefix("place");
    StandingKind kind{};
    long long value = 0;
    // "place" has five characters, so name[5] is the first character after it. The name must have
    // at least two characters after the prefix.
    if (request.name.size() < 7 || !kindOf(request.name[5], kind)) return refused();
    // The value to place is read from the seat-1 field of the chosen kind. Games uses "kon1".
    const char* valueField = kind == StandingKind::Score ? "score1" : kind == StandingKind::Rating ? "rating1" : "kon1";
    if (!check::integer(fields.value(valueField), INT32_MIN, INT32_MAX, value)) return refused();
    // The place is one more than the number of standings strictly above the value, so equal values
    // share a place.
    return ReplyWriter().number(context.store.standingPlace(kind, value)).text();
}

std::string topTen(const RequestFields& fields, ServiceContext& context) {
    const Field& request = *fields.findPrefix("top10");
    StandingKind kind{};
    if (request.name.size() < 7 || !kindOf(request.name[5], kind)) return refused();
    ReplyWriter reply;
    int rank = 0;
    for (const Standing& s : context.store.standingsTopTen(kind)) {
        // Each record shows only the value the list is ordered by, after rank, nick, city, country
        // and sex.
        const long long value = kind == StandingKind::Score ? s.score : kind == StandingKind::Rating ? s.rating : s.games;
        reply.record({std::to_string(++rank), s.nick, s.city, s.country, s.sex, std::to_string(value)});
    }
    return reply.text();
}

// Tried in order; the first match answers. Prefix matchers accept any field starting with their
// text, and the answers then check the rest of the name themselves.
const std::array<RequestKind, 7> Requests{{
    {"read tables", BodyStyle::Form, [](const RequestFields& f) { return f.has("readtable410"); }, readTables, Cost::Light},
    {"server info", BodyStyle::Form, [](const RequestFields& f) { return f.has("serverinforead"); }, serverInfo, Cost::Light},
    {"read seat", BodyStyle::Form, [](const RequestFields& f) { return f.findPrefix("readclient") != nullptr; },
     readSeat, Cost::Light},
    {"seat operation", BodyStyle::Raw, [](const RequestFields& f) { return f.findPrefix("client4on") != nullptr; },
     seatOperation, Cost::Light},
    {"read rating", BodyStyle::Raw, [](const RequestFields& f) { return f.findPrefix("readrating") != nullptr; },
     readRating, Cost::Light},
    {"tournament place", BodyStyle::Raw, [](const RequestFields& f) { return f.findPrefix("place") != nullptr; },
     place, Cost::Light},
    {"tournament top ten", BodyStyle::Form, [](const RequestFields& f) { return f.findPrefix("top10") != nullptr; },
     topTen, Cost::Light},
}};

}  // namespace

std::span<const RequestKind> tournamentRequests() { return Requests; }

}  // namespace torlin::server
