#include "settings/language.h"

#include <array>

namespace torlin::words {
namespace {

struct Language {
    std::string_view name;
    std::string_view resourceCode;
    std::string_view voiceCode;
};

constexpr std::array<Language, languageCount> languages = {{
    {"English", "Eng", "Eng"},
    {"Русский", "Rus", "Rus"},
    {"Deutsche", "Deu", "Deu"},
    {"Français", "Fra", "Fra"},
    {"Español", "Spa", "Spa"},
    {"中文", "Chi", "Chi"},
    {"Italiano", "Ita", "Ita"},
    {"Čeština", "Cze", "Cze"},
    {"日本", "Eng", "Jap"},
    {"한국인", "Eng", "Kor"},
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

std::string resourceName(std::string_view base, int languageIndex) {
    return std::string(base) + std::string(resourceCode(languageIndex));
}

// The flags exist for all ten languages, so they follow the voice code, not the resource code.
std::string optionsFlagName(int languageIndex) { return "FlagO" + std::string(voiceCode(languageIndex)); }

std::string voiceResourceName(std::string_view cardName, int languageIndex) {
    return std::string(cardName) + "Voice" + std::string(voiceCode(languageIndex));
}

}  // namespace torlin::words
