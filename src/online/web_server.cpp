/*
 * Derives the web server's root from a service address by keeping only its scheme and host, and
 * otherwise falls back to the built-in address after deciphering it.
 */
#include "online/web_server.h"

#include "settings/text_cipher.h"

namespace torlin::online {

namespace {

// Service addresses never sit in the program as plain text.
constexpr std::string_view builtInWebServer = "20SfYgnJkP5P8ItF4hwjlyzylVYaz4D";

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string webServerAddress(std::string_view serviceAddress) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!startsWith(serviceAddress, scheme)) continue;
        const std::string_view rest = serviceAddress.substr(scheme.size());
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        if (host.empty()) break;
        return std::string(scheme) + std::string(host) + "/";
    }
    return settings::decipher(builtInWebServer, settings::cipherKeys::serviceAddress).value();
}

}  // namespace torlin::online
