/*
 * Fills the online identity with fixed defaults and deciphers the two built-in service addresses
 * under the service-address key each time it is called.
 */
#include "settings/settings_record.h"

#include <string_view>

#include "settings/text_cipher.h"

namespace torlin::settings {

namespace {

// Service addresses never sit in the program as plain text.
constexpr std::string_view defaultWorldTopTenAddress = "20SfYgnJkP5P8ItF4hwjlyzylVYaz4TUWSy1ZXE";
constexpr std::string_view defaultStatisticsAddress = "20SfYgnJkP5P8ItF4hwjlyzylVYaz4jVoBZU";

std::string builtInAddress(std::string_view enciphered) {
    // value() throws std::bad_optional_access if the text holds a character outside the cipher
    // alphabet.
    return decipher(enciphered, cipherKeys::serviceAddress).value();
}

}  // namespace

void setOnlineDefaults(Settings& settings) {
    settings.worldTopTenAddress = builtInAddress(defaultWorldTopTenAddress);
    settings.nick = "Incognito";
    settings.countryCode = "1-001";
    settings.city = "Moscow";
    settings.sex = "M";
    settings.statisticsAddress = builtInAddress(defaultStatisticsAddress);
}

}  // namespace torlin::settings
