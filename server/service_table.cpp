#include "server/service_table.h"

#include "server/reply_writer.h"
#include "server/text_bytes.h"

#include <QByteArray>

namespace torlin::server {

namespace {

std::span<const RequestKind> requestsOf(Service service) {
    switch (service) {
    case Service::Account: return accountRequests();
    case Service::TopTen: return topTenRequests();
    case Service::Statistics: return statisticsRequests();
    case Service::Tournament: return tournamentRequests();
    }
    return {};
}

const RequestKind* kindOf(Service service, const RequestFields& fields) {
    for (const RequestKind& kind : requestsOf(service)) {
        if (kind.matches(fields)) return &kind;
    }
    return nullptr;
}

}  // namespace

Answer answerRequest(Service service, std::string_view body, ServiceContext& context) {
    if (body.size() > MaxBodyBytes) return {std::string(RefusedReply), "oversized"};
    const std::optional<RequestFields> fields = parseFields(body);
    if (!fields) return {std::string(RefusedReply), "malformed"};
    const RequestKind* kind = kindOf(service, *fields);
    if (!kind) return {std::string(RefusedReply), "unknown"};
    try {
        const RequestFields decoded = kind->style == BodyStyle::Form ? fields->formDecoded() : *fields;
        return {kind->answer(decoded, context), kind->name};
    } catch (const ReplyRefused&) {
        return {std::string(RefusedReply), kind->name};
    }
}

Cost requestCost(Service service, std::string_view body) {
    if (body.size() > MaxBodyBytes) return Cost::Light;
    const std::optional<RequestFields> fields = parseFields(body);
    const RequestKind* kind = fields ? kindOf(service, *fields) : nullptr;
    return kind ? kind->cost : Cost::Light;
}

namespace check {

bool passportText(const std::string& text, std::size_t max) {
    return text.size() >= 2 && text.size() <= max && isPassportText(text);
}

bool token(const std::string& text, std::size_t max) {
    if (text.empty() || text.size() > max) return false;
    for (char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= 0x20 || byte == 0x7F || character == '$' || character == '*' || character == '~' ||
            character == '&' || character == '=') {
            return false;
        }
    }
    return true;
}

bool sex(const std::string& text) { return text == "M" || text == "W"; }

bool countryName(std::string& text) {
    if (text.empty()) text = "#";
    return text == "#" || passportText(text, 15);
}

bool integer(const std::string& text, long long low, long long high, long long& value) {
    return parseInteger(text, low, high, value);
}

bool gameId(const std::string& text, int& value) {
    long long number = 0;
    if (!parseInteger(text, 1, 99999, number)) return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace check

std::string decimalText(double value) {
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    if (text == "-0") text = "0";
    return text.toStdString();
}

}  // namespace torlin::server
