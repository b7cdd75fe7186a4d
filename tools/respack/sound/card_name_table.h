#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torlin::respack {

// What each card is called in each language, and which espeak-ng voice reads that language.
// The sheet is tab-separated UTF-8: a header "card" + voice codes, a row "espeak" + voices,
// then one row per card resource name.
class CardNameTable {
public:
    // Throws std::runtime_error on a sheet whose rows do not match its header.
    explicit CardNameTable(std::string_view sheet);

    // Throw std::runtime_error for a language or card the sheet lacks.
    const std::string& espeakVoice(std::string_view voiceCode) const;
    const std::string& name(std::string_view cardResourceName, std::string_view voiceCode) const;

private:
    std::size_t column(std::string_view voiceCode) const;

    std::vector<std::string> voiceCodes_;
    std::vector<std::string> espeakVoices_;
    std::map<std::string, std::vector<std::string>, std::less<>> names_;
};

}  // namespace torlin::respack
