// The account address: accounts, log-in, contact cards and the rated-game record.
#include "server/password_hash.h"
#include "server/reply_writer.h"
#include "server/service_table.h"
#include "server/text_bytes.h"
#include "settings/country_code.h"

#include <array>

namespace torlin::server {

namespace {

constexpr std::string_view GamePrefix = "crdtorlin";

std::string gameField(std::string_view suffix) { return std::string(GamePrefix) + std::string(suffix); }

std::string refused() { return std::string(RefusedReply); }

bool validNick(const std::string& nick) { return check::passportText(nick, 12); }
bool validPassword(const std::string& password) {
    return password.size() >= 4 && password.size() <= 12 && isPassportText(password);
}

// The account when the nick and password match it.
std::optional<Account> signedIn(const RequestFields& fields, ServiceContext& context) {
    const std::string nick = fields.value("nick");
    const std::string password = fields.value("pw");
    if (!validNick(nick) || !validPassword(password)) return std::nullopt;
    std::optional<Account> account = context.store.account(nick);
    if (!account || !verifyPassword(password, account->passwordHash)) return std::nullopt;
    return account;
}

std::string createAccount(const RequestFields& fields, ServiceContext& context) {
    Account account;
    account.nick = fields.value("nick");
    const std::string password = fields.value("pw");
    account.city = fields.value("city");
    account.country1 = fields.value("country1");
    account.country2 = fields.value("country2");
    account.sex = fields.value("sex");
    account.email = fields.value("email");
    account.dateR = fields.value("dater");
    account.r01 = fields.value("R01");
    account.r02 = fields.value("R02");
    account.r03 = fields.value("R03");
    const bool valid =
        validNick(account.nick) && validPassword(password) && check::passportText(account.city, 15) &&
        check::countryName(account.country1) && settings::parseCountryCode(account.country2).has_value() &&
        check::sex(account.sex) && check::passportText(account.email, 30) && check::token(account.dateR, 10) &&
        check::token(account.r01, 20) && check::token(account.r02, 20) && check::token(account.r03, 20) &&
        check::integer(fields.value("R04"), INT32_MIN, INT32_MAX, account.r04) &&
        check::integer(fields.value("R05"), INT32_MIN, INT32_MAX, account.r05) &&
        check::integer(fields.value("R06"), INT32_MIN, INT32_MAX, account.r06);
    if (!valid) return refused();
    // An existing nick is answered before the costly hash is made.
    if (context.store.account(account.nick)) return "is";
    account.passwordHash = hashPassword(password, context.settings.passwordIterations);
    return context.store.createAccount(account) == CreateResult::Created ? "ok" : "is";
}

std::string logIn(const RequestFields& fields, ServiceContext& context) {
    const std::optional<Account> a = signedIn(fields, context);
    if (!a) return refused();
    // A city like "Reno" must not read as the refusal "no".
    return ReplyWriter({"no"})
        .section({a->city, a->country1, a->country2, a->sex, a->email, a->dateR, a->r01, a->r02, a->r03,
                  std::to_string(a->r04), std::to_string(a->r05), std::to_string(a->r06)})
        .text();
}

std::string countMembers(const RequestFields&, ServiceContext& context) {
    return ReplyWriter().number(context.store.accountCount()).text();
}

// The contact card's fields as the save request names them, with their longest lengths,
// and where each goes in the card the read request lists.
struct CardField {
    std::string_view name;
    std::size_t maxLength;
    std::size_t position;
};
constexpr std::array<CardField, ContactFieldCount> CardFields{{
    {"namei", 20, 0},    {"name2", 20, 1},    {"about", 50, 2},    {"telephone", 20, 3}, {"emailo", 50, 4},
    {"website", 50, 6},  {"skype", 50, 5},    {"ok", 50, 7},       {"vk", 50, 8},        {"telegram", 50, 9},
    {"facebook", 60, 10}, {"twitter", 50, 11}, {"instagramm", 50, 12}, {"youtube", 50, 13},
}};

std::string readContactCard(const RequestFields& fields, ServiceContext& context) {
    const std::string nick = fields.value("nick");
    if (!validNick(nick)) return refused();
    const std::optional<ContactCard> card = context.store.contactCard(nick);
    if (!card) return refused();
    return ReplyWriter({"no"}).tildeSection({card->begin(), card->end()}).text();
}

std::string saveContactCard(const RequestFields& fields, ServiceContext& context) {
    const std::string nick = fields.value("nick");
    if (!validNick(nick)) return refused();
    ContactCard card;
    for (const CardField& field : CardFields) {
        std::string value = fields.value(field.name);
        if (value.size() > field.maxLength) return refused();
        for (char& character : value) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte < 0x20 || byte == 0x7F) return refused();
            // The editor blanks them too: they cut the card's reply.
            if (character == '$' || character == '~' || character == '*') character = ' ';
        }
        card[field.position] = value;
    }
    return context.store.saveContactCard(nick, card) ? "ok" : refused();
}

std::string readGameRecord(const RequestFields& fields, ServiceContext& context) {
    const std::optional<Account> account = signedIn(fields, context);
    if (!account) return refused();
    const std::optional<GameRecord> r = context.store.gameRecord(account->nick);
    if (!r) return refused();
    return ReplyWriter()
        .section({std::to_string(r->kon), std::to_string(r->best), decimalText(r->rating), std::to_string(r->sessions),
                  std::to_string(r->konL), std::to_string(r->score), std::to_string(r->r1), r->r2})
        .text();
}

std::string writeGameRecord(const RequestFields& fields, ServiceContext& context) {
    GameRecord r;
    r.r2 = fields.value(gameField("R2"));
    const bool valid = check::integer(fields.value(gameField("kon")), 0, INT32_MAX, r.kon) &&
                       check::integer(fields.value(gameField("best")), INT32_MIN, INT32_MAX, r.best) &&
                       parseDecimal(fields.value(gameField("rating")), r.rating) &&
                       check::integer(fields.value(gameField("ses")), 0, INT32_MAX, r.sessions) &&
                       check::integer(fields.value(gameField("konl")), 0, INT32_MAX, r.konL) &&
                       check::integer(fields.value(gameField("score")), INT32_MIN, INT32_MAX, r.score) &&
                       check::integer(fields.value(gameField("R1")), INT32_MIN, INT32_MAX, r.r1) &&
                       check::token(r.r2, 20);
    if (!valid) return refused();
    const std::optional<Account> account = signedIn(fields, context);
    if (!account) return refused();
    context.store.writeGameRecord(account->nick, r);
    return "ok";
}

std::string readPlace(const RequestFields& fields, ServiceContext& context) {
    double rating = 0;
    if (!parseDecimal(fields.value(gameField("rating")), rating)) return refused();
    return ReplyWriter().number(context.store.ratingPlace(rating)).text();
}

std::string ratingTopTen(const RequestFields&, ServiceContext& context) {
    ReplyWriter reply;
    int place = 0;
    for (const RatingEntry& e : context.store.ratingTopTen()) {
        // Token 4 is overwritten by token 5 on the client; both carry the country.
        reply.record({std::to_string(++place), e.nick, e.city, e.country, e.country, e.sex, decimalText(e.rating)});
    }
    return reply.text();
}

const std::array<RequestKind, 9> Requests{{
    {"create account", BodyStyle::Raw, [](const RequestFields& f) { return f.has("dater"); }, createAccount, Cost::PasswordKey},
    {"log in", BodyStyle::Form, [](const RequestFields& f) { return f.has("label0"); }, logIn, Cost::PasswordKey},
    {"count members", BodyStyle::Raw, [](const RequestFields& f) { return f.has("label1"); }, countMembers, Cost::Light},
    {"read contact card", BodyStyle::Form, [](const RequestFields& f) { return f.has("labelinforead"); },
     readContactCard, Cost::Light},
    {"save contact card", BodyStyle::Raw, [](const RequestFields& f) { return f.has("labelinfosave"); },
     saveContactCard, Cost::Light},
    {"write game record", BodyStyle::Raw, [](const RequestFields& f) { return f.has(gameField("kon")); },
     writeGameRecord, Cost::PasswordKey},
    {"read game record", BodyStyle::Form, [](const RequestFields& f) { return f.has(gameField("best")); },
     readGameRecord, Cost::PasswordKey},
    {"read place", BodyStyle::Raw,
     [](const RequestFields& f) { return f.size() == 1 && f.has(gameField("rating")); }, readPlace, Cost::Light},
    {"rating top ten", BodyStyle::Form, [](const RequestFields& f) { return f.has("kon"); }, ratingTopTen, Cost::Light},
}};

}  // namespace

std::span<const RequestKind> accountRequests() { return Requests; }

}  // namespace torlin::server
