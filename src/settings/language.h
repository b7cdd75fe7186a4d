#pragma once

#include <string>
#include <string_view>

#include "settings/country_code.h"

namespace torlin::words {

// A language index 0..9 picks the column of the word tables and the pictures and
// voices made for that language.
inline constexpr int languageCount = 10;
inline constexpr int englishLanguage = 0;
inline constexpr int russianLanguage = 1;
inline constexpr int defaultLanguage = englishLanguage;

// An index outside 0..9 is read as the default language, as a settings file with an
// unknown language would be.
int languageOrDefault(int languageIndex);

// The name in the language list, written in the language itself.
std::string_view languageName(int languageIndex);

// The code that picture resources are named with; Japanese and Korean have no pictures
// of their own and use the English ones.
std::string_view resourceCode(int languageIndex);

// The code of the spoken card names, which every language has.
std::string_view voiceCode(int languageIndex);

// The country whose flag stands beside the language in the language list.
settings::CountryCode flagCountry(int languageIndex);

// A picture that carries text: base + resource code ("Cap" -> "CapDeu").
std::string resourceName(std::string_view base, int languageIndex);

// The large flag of the options window, the one picture drawn for Japanese and Korean too
// ("FlagOJap", "FlagOKor").
std::string optionsFlagName(int languageIndex);

// A spoken card name: card name + "Voice" + voice code ("Bu02" -> "Bu02VoiceDeu").
std::string voiceResourceName(std::string_view cardName, int languageIndex);

}  // namespace torlin::words
