#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torlin::server {

// Texts travel and are stored as the client's single Windows-1251 bytes. The database holds
// each byte as the code point of the same number, so every byte comes back exactly.
QString toStored(std::string_view bytes);
std::string fromStored(const QString& text);

// The key under which a nick is unique: Latin and Cyrillic letters folded to lower case.
std::string nickKey(std::string_view nick);

// The characters the client allows in a nick, a city, a password or an e-mail address:
// Latin and Cyrillic letters, digits and ! ( ) , - . @ _
bool isPassportCharacter(char byte);
bool isPassportText(std::string_view text);

// Every character outside that set becomes "_" (so a blank travels as "_").
std::string toPassportCharacters(std::string_view text);

// Digits with an optional leading minus, within [low, high]; nothing else.
bool parseInteger(std::string_view text, long long low, long long high, long long& value);

// A decimal number as the client writes it ("." separator, optional minus).
bool parseDecimal(std::string_view text, double& value);

}  // namespace torlin::server
