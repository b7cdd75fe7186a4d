/*
 * Maps a language index to its entry in a fixed table of ten languages and builds resource names
 * from the entry's codes. Every lookup passes the index through languageOrDefault, so an
 * out-of-range index behaves as English.
 */
#include "settings/language.h"

#include <array>

namespace torlin::words {
namespace {

struct Language {
    std::string_view name;
    std::string_view resourceCode;
    std::string_view voiceCode;
    settings::CountryCode flagCountry;
};

// Japanese and Korean carry "Eng" as their resource code but their own voice codes. Their pictures
// therefore fall back to English, while their voices and options flags do not.
constexpr std::array<Language, languageCount> languages = {{
    {"English", "Eng", "Eng", {1, 48}},   // United Kingdom
    {"Русский", "Rus", "Rus", {1, 1}},    // Russia
    {"Deutsche", "Deu", "Deu", {1, 16}},  // Germany
    {"Français", "Fra", "Fra", {1, 15}},  // France
    {"Español", "Spa", "Spa", {1, 43}},   // Spain
    {"中文", "Chi", "Chi", {2, 10}},      // China
    {"Italiano", "Ita", "Ita", {1, 24}},  // Italy
    {"Čeština", "Cze", "Cze", {1, 10}},   // Czech Republic
    {"日本", "Eng", "Jap", {2, 20}},      // Japan
    {"한국인", "Eng", "Kor", {2, 40}},    // South Korea
}};

const Language& language(int languageIndex) {
    return languages[static_cast<std::size_t>(languageOrDefault(languageIndex))];
}

}  // namespace

int languageOrDefault(int languageIndex) {
    return languageIndex >= 0 && languageIndex < languageCount ? languageIndex : defaultLanguage;
}

std::string_view languageName(int languageIndex) { return language(languageIndex).name; }

std::string_view resourceCode(int languageIndex) { return language(languageIndex).resourceCode; }

std::string_view voiceCode(int languageIndex) { return language(languageIndex).voiceCode; }

settings::CountryCode flagCountry(int languageIndex) { return language(languageIndex).flagCountry; }

std::string resourceName(std::string_view base, int languageIndex) {
    // Example: "Cap" with index 2 gives "CapDeu", and with index 8 or 42 it gives "CapEng".
    return std::string(base) + std::string(resourceCode(languageIndex));
}

// The flags exist for all ten languages, so they follow the voice code, not the resource code.
std::string optionsFlagName(int languageIndex) { return "FlagO" + std::string(voiceCode(languageIndex)); }

std::string voiceResourceName(std::string_view cardName, int languageIndex) {
    // Example: "Bu02" with index 9 gives "Bu02VoiceKor", and with index -1 it gives
    // "Bu02VoiceEng".
    return std::string(cardName) + "Voice" + std::string(voiceCode(languageIndex));
}

}  // namespace torlin::words
