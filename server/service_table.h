#pragma once

#include "server/request_fields.h"
#include "server/store.h"

#include <span>
#include <string>
#include <string_view>

namespace torlin::server {

// The four POST addresses of the web service.
enum class Service { Account, TopTen, Statistics, Tournament };

// Form bodies are percent-encoded by the client's HTTP library; raw bodies carry their
// values as typed, so a "+" in a raw telephone number stays a "+".
enum class BodyStyle { Form, Raw };

struct ServiceSettings {
    int passwordIterations = 60000;
    // What the tournament lobby is told about the game server.
    std::string gameServerAddress = "127.0.0.1";
    int gameBasePort = 25700;
    bool gameServerRunning = true;
    std::string serverInfo = "Torlin_server";  // "_" reads as a blank on the client
};

struct ServiceContext {
    Store& store;
    const ServiceSettings& settings;
    std::string remoteAddress;  // as the own-address page gives it
};

// A request that derives a password key costs a tenth of a second of processor time; the
// web service answers those away from the event loop that also runs the game tables.
enum class Cost { Light, PasswordKey };

// One request of a service: told apart from the others by its fields.
struct RequestKind {
    std::string_view name;
    BodyStyle style;
    bool (*matches)(const RequestFields& fields);
    std::string (*answer)(const RequestFields& fields, ServiceContext& context);
    Cost cost;
};

// Each service's requests, in the order they are tried.
std::span<const RequestKind> accountRequests();
std::span<const RequestKind> topTenRequests();
std::span<const RequestKind> statisticsRequests();
std::span<const RequestKind> tournamentRequests();

struct Answer {
    std::string text;
    std::string_view request;  // the request's name for the log; "unknown" or "refused"
};

inline constexpr std::size_t MaxBodyBytes = 4096;

// Parses the body, finds the request and answers it. Anything malformed, unknown, too
// long or refused by the store's checks is answered with the plain refusal "no".
Answer answerRequest(Service service, std::string_view body, ServiceContext& context);

// What answering that body would cost, found without touching the store.
Cost requestCost(Service service, std::string_view body);

// Checks shared by the services. Each returns false for a value the client never sends.
namespace check {
// A nick, city or similar: 2..max passport characters (the client's own rule).
bool passportText(const std::string& text, std::size_t max);
// A token value that is not a passport text, like "5.7f" or "#": 1..max characters, none
// that splits or ends a reply.
bool token(const std::string& text, std::size_t max);
bool sex(const std::string& text);
// A country's short name or code. One country's short name is empty; it is kept and
// answered as "#", the client's own text for a value it does not know.
bool countryName(std::string& text);
bool integer(const std::string& text, long long low, long long high, long long& value);
bool gameId(const std::string& text, int& value);
}  // namespace check

// Numbers as the client reads them: a decimal point, no exponent, no needless zeros.
std::string decimalText(double value);

}  // namespace torlin::server
