#include "settings/settings_file.h"

#include <optional>
#include <vector>

#include "settings/country_code.h"
#include "settings/settings_general_flags.h"
#include "settings/settings_numbers.h"
#include "settings/text_cipher.h"
#include "storage/atomic_file.h"

namespace torlin::settings {

namespace {

constexpr std::size_t lineCount = 35;
constexpr std::size_t fontCount = 4;
constexpr std::size_t nickLength = 12;
constexpr std::size_t cityLength = 15;
constexpr char gifSavingOn = '\xE8';
constexpr char gifSavingOff = '\xEB';

// Lines 1..35 of the file, counted from 1; CR LF, a lone CR and a lone LF each end a line.
class FileLines {
public:
    explicit FileLines(std::string_view bytes) {
        while (!bytes.empty() && lines_.size() < lineCount) {
            const std::size_t end = bytes.find_first_of("\r\n");
            lines_.push_back(bytes.substr(0, end));
            if (end == std::string_view::npos) break;
            const bool crLf =
                bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
            bytes.remove_prefix(end + (crLf ? 2 : 1));
        }
    }

    bool complete() const { return lines_.size() == lineCount; }

    std::string_view operator[](std::size_t number) const { return lines_[number - 1]; }

private:
    std::vector<std::string_view> lines_;
};

// A line break inside a value would shift every later line of the file.
std::string singleLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c != '\r' && c != '\n') line += c;
    }
    return line;
}

void readTwoDigits(std::string_view line, int low, int high, int& value) {
    if (line.size() >= 2) readNumberIn(line.substr(0, 2), low, high, value);
}

// Needs a line of at least three characters.
void readDecks(std::string_view line, Settings& settings) {
    readTwoDigits(line, 0, 12, settings.backStyle);
    settings.alwaysOneBack = line[2] == '1';
}

void readGameOptions(std::string_view line, Settings& settings) {
    if (line.empty()) return;
    settings.initialScore = line[0] == '2' ? 25 : line[0] == '3' ? 30 : 20;
    if (line.size() > 1 && line[1] == '0') settings.showCardsAtEndOfGame = false;
}

// Every step below takes its lines in order and returns false at the first
// line that is too short, which ends the reading. A text line the writer left
// empty because the program held no value there (the port field cleared in the
// login window, no passport yet) is not damage: it keeps the default and the
// reading goes on.

bool readFonts(const FileLines& lines, Settings& settings) {
    for (std::size_t font = 0; font < fontCount; ++font) {
        const std::string_view name = lines[10 + font];
        if (name.size() < 2) return false;
        settings.fontNames[font] = name;
    }
    for (std::size_t font = 0; font < fontCount; ++font) {
        const std::string_view scale = lines[14 + font];
        if (scale.empty()) return false;
        readNumberIn(scale, 50, 150, settings.fontScales[font]);
    }
    return true;
}

bool readServer(const FileLines& lines, Settings& settings) {
    if (lines[18].empty()) return false;
    settings.serverIp = lines[19];
    if (!lines[20].empty()) settings.serverPort = lines[20];
    return true;
}

bool readBackground(const FileLines& lines, Settings& settings) {
    if (lines[21].empty() || lines[22].empty()) return false;
    const std::string_view line = lines[22];
    readTwoDigits(line, 1, 10, settings.backgroundPicture);
    if (line.size() > 2) readNumberIn(line.substr(2, 1), 0, 6, settings.backgroundVariant);
    return true;
}

// An empty name is what the program writes before anyone has logged in, so it
// must not end the reading: that would drop the passport and the GIF options.
bool readNameOfPlayer(const FileLines& lines, Settings& settings) {
    if (lines[23].empty()) return false;
    settings.nameOfPlayer = lines[24];
    return true;
}

// A line that deciphers to nothing is damaged: an empty address reaches no service.
// Only an empty line stands for an address the program did not hold.
bool readAddress(std::string_view line, std::string& address) {
    if (line.empty()) return true;
    std::optional<std::string> plain = decipher(line, cipherKeys::serviceAddress);
    if (!plain || plain->empty()) return false;
    address = std::move(*plain);
    return true;
}

void readPrefix(std::string_view line, std::size_t length, std::string& value) {
    if (!line.empty()) value = line.substr(0, length);
}

// An invalid code keeps the one already held.
bool readCountryCode(std::string_view line, Settings& settings) {
    if (line.empty()) return true;
    if (line.size() != 5) return false;
    if (parseCountryCode(line)) settings.countryCode = line;
    return true;
}

void readSex(std::string_view line, Settings& settings) {
    readPrefix(line, 1, settings.sex);
    if (settings.sex != "M" && settings.sex != "W") settings.sex = "M";
}

bool readOnlineIdentity(const FileLines& lines, Settings& settings) {
    if (!readAddress(lines[26], settings.worldTopTenAddress)) return false;
    readPrefix(lines[27], nickLength, settings.nick);
    if (!readCountryCode(lines[28], settings)) return false;
    readPrefix(lines[29], cityLength, settings.city);
    readSex(lines[30], settings);
    return readAddress(lines[31], settings.statisticsAddress);
}

void readGifOptions(const FileLines& lines, Settings& settings) {
    settings.saveGamesAsGif = lines[33] == std::string_view(&gifSavingOn, 1);
    readNumberIn(lines[34], 1, 2, settings.gifCaptureArea);
    readNumberIn(lines[35], 10, 5000, settings.gifFrameDelay);
}

std::string gameOptions(const Settings& settings) {
    std::string line = "######";
    if (settings.initialScore == 20) line[0] = '1';
    if (settings.initialScore == 25) line[0] = '2';
    if (settings.initialScore == 30) line[0] = '3';
    line[1] = flagDigit(settings.showCardsAtEndOfGame);
    return line;
}

}  // namespace

Settings parseSettingsFile(std::string_view bytes) {
    Settings settings;
    const FileLines lines(bytes);
    if (!lines.complete()) return settings;
    readGeneralFlags(lines[2], settings);
    readNumberIn(lines[4], 0, 47, settings.faceStyle);
    if (lines[6].size() <= 2) return settings;
    readDecks(lines[6], settings);
    readGameOptions(lines[8], settings);
    if (!(readFonts(lines, settings) && readServer(lines, settings) &&
          readBackground(lines, settings) && readNameOfPlayer(lines, settings))) {
        return settings;
    }
    setOnlineDefaults(settings);
    if (readOnlineIdentity(lines, settings)) readGifOptions(lines, settings);
    return settings;
}

std::string formatSettingsFile(const Settings& settings) {
    std::string file;
    const auto add = [&file](std::string_view line) {
        file += line;
        file += "\r\n";
    };
    add("<# General>");
    add(formatGeneralFlags(settings));
    add("<# Cards>");
    add(std::to_string(settings.faceStyle));
    add("<# Decks>");
    add(twoDigits(settings.backStyle) + flagDigit(settings.alwaysOneBack));
    add("<# Individual>");
    add(gameOptions(settings));
    add("<# Fonts>");
    for (const std::string& name : settings.fontNames) add(singleLine(name));
    for (const int scale : settings.fontScales) add(std::to_string(scale));
    add("<# IP & Port>");
    add(singleLine(settings.serverIp));
    add(singleLine(settings.serverPort));
    add("<# Background>");
    add(twoDigits(settings.backgroundPicture) + digitOrUnset(settings.backgroundVariant, 0, 6));
    add("<# Name Of Player>");
    add(singleLine(settings.nameOfPlayer));
    add("<# World Top Ten>");
    add(encipher(settings.worldTopTenAddress, cipherKeys::serviceAddress));
    add(singleLine(settings.nick));
    add(singleLine(settings.countryCode));
    add(singleLine(settings.city));
    add(singleLine(settings.sex));
    add(encipher(settings.statisticsAddress, cipherKeys::serviceAddress));
    add("<# Save Games as GIF>");
    add(std::string(1, settings.saveGamesAsGif ? gifSavingOn : gifSavingOff));
    add(std::to_string(settings.gifCaptureArea));
    add(std::to_string(settings.gifFrameDelay));
    return file;
}

Settings loadSettings(const std::filesystem::path& programDirectory) {
    const std::filesystem::path file = programDirectory / settingsFileName;
    // A file held open by another program may be free a moment later: one more try.
    std::optional<std::string> bytes = storage::readWholeFile(file);
    if (!bytes) bytes = storage::readWholeFile(file);
    return bytes ? parseSettingsFile(*bytes) : Settings{};
}

bool saveSettings(const Settings& settings, const std::filesystem::path& programDirectory) {
    const std::filesystem::path file = programDirectory / settingsFileName;
    const std::string bytes = formatSettingsFile(settings);
    return storage::writeFileAtomically(file, bytes) || storage::writeFileAtomically(file, bytes);
}

}  // namespace torlin::settings
