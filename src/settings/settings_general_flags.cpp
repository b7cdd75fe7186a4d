/*
 * Turns the general preferences of a Settings into the 20-character general line of the settings
 * file, and reads such a line back into a Settings. formatGeneralFlags writes one character per
 * preference at fixed indexes, using the digit and '#' helpers of settings_numbers.
 * readGeneralFlags wraps the line in Positions, which counts from 1 and reports a position beyond
 * the line's end as absent, so a short line leaves later preferences as they were. Several reads
 * only ever move a preference one way, so the caller should pass in a Settings that already holds
 * the values to keep.
 */
#include "settings/settings_general_flags.h"

#include <optional>

#include "settings/settings_numbers.h"

namespace torlin::settings {

namespace {

// Matches the 20 positions, 1..20, that readGeneralFlags reads.
constexpr std::size_t lineLength = 20;

// Sound and music share one position.
char soundAndMusic(const Settings& settings) {
    // Example: sound on and music off gives '2', and readSoundAndMusic turns '2' back into the
    // same pair.
    if (settings.soundEffectsOn && settings.musicOn) return '1';
    if (settings.soundEffectsOn) return '2';
    if (settings.musicOn) return '3';
    return '0';
}

void readSoundAndMusic(char code, Settings& settings) {
    // Any other character, '#' included, keeps both flags as they were.
    if (code < '0' || code > '3') return;
    settings.soundEffectsOn = code == '1' || code == '2';
    settings.musicOn = code == '1' || code == '3';
}

// The line's positions counted from 1, as the file layout names them.
class Positions {
public:
    explicit Positions(std::string_view line) : line_(line) {}

    // On a two-character line, position 3 gives nothing; an empty optional never equals a
    // character, so setOnlyFor skips it and setExactly does not run.
    std::optional<char> at(std::size_t position) const {
        if (position > line_.size()) return std::nullopt;
        return line_[position - 1];
    }

    // Hands one character to readNumberIn, so '#', a letter or a digit outside [low, high] keeps
    // `value`.
    void readDigit(std::size_t position, int low, int high, int& value) const {
        if (position <= line_.size()) readNumberIn(line_.substr(position - 1, 1), low, high, value);
    }

    // The setting becomes `value` only when the position holds `mark`.
    void setOnlyFor(std::size_t position, char mark, bool value, bool& setting) const {
        if (at(position) == mark) setting = value;
    }

    // The setting is on exactly when the position holds `mark`.
    void setExactly(std::size_t position, char mark, bool& setting) const {
        // Unlike setOnlyFor, any present character decides here: '#' at position 10 turns
        // firstStartReported off.
        if (const std::optional<char> c = at(position)) setting = *c == mark;
    }

    void readOnOff(std::size_t position, bool& setting) const {
        const std::optional<char> c = at(position);
        // Only '0' or '1' change the setting; '#' or any other character keeps it.
        if (c == '0' || c == '1') setting = *c == '1';
    }

private:
    std::string_view line_;
};

}  // namespace

std::string formatGeneralFlags(const Settings& settings) {
    // Starting from all '#' keeps positions 10 and 11 at '#' when their preference is off.
    std::string line(lineLength, '#');
    line[0] = digitOrUnset(settings.languageIndex, 0, 9);
    line[1] = soundAndMusic(settings);
    line[2] = flagDigit(settings.gifAnimationOn);
    line[3] = flagDigit(settings.flyingCardsOn);
    line[4] = digitOrUnset(settings.clubDisplayMode, 1, 2);
    line[5] = flagDigit(settings.networkGame);
    line[6] = flagDigit(settings.ownMouseCursor);
    line[7] = digitOrUnset(settings.cardFlightSpeed, 1, 6);
    line[8] = digitOrUnset(settings.windowSize, 1, 5);
    if (settings.firstStartReported) line[9] = 'R';
    if (settings.worldStatisticsView) line[10] = 'L';
    // Inverted: true is written as '0', which matches setExactly(12, '0') when reading.
    line[11] = settings.radioListFromServerFirst ? '0' : '1';
    line[12] = digitOrUnset(settings.captionColourScheme, 1, 7);
    line[13] = flagDigit(settings.newButtons);
    line[14] = flagDigit(settings.purpleAuxiliaryWindows);
    line[15] = digitOrUnset(settings.auxiliaryWindowDesign, 1, 3);
    line[16] = digitOrUnset(settings.mainMenuDesign, 0, 1);
    line[17] = digitOrUnset(settings.gameTableDesign, 0, 1);
    line[18] = flagDigit(settings.saluteOnButtons);
    line[19] = flagDigit(settings.saluteOnCards);
    return line;
}

void readGeneralFlags(std::string_view line, Settings& settings) {
    const Positions positions(line);
    // Codes "a".."k" name languages that have no word table column: English stays.
    positions.readDigit(1, 0, 9, settings.languageIndex);
    if (const std::optional<char> code = positions.at(2)) readSoundAndMusic(*code, settings);
    // The line can only turn GIF animation off; a '1' keeps the current value.
    positions.setOnlyFor(3, '0', false, settings.gifAnimationOn);
    positions.setOnlyFor(4, '0', false, settings.flyingCardsOn);
    // Only '2' changes the mode; '1' leaves what the caller's Settings held, which is 1 for a
    // default Settings.
    if (positions.at(5) == '2') settings.clubDisplayMode = 2;
    // The line can only switch the network game on, never off.
    positions.setOnlyFor(6, '1', true, settings.networkGame);
    positions.setOnlyFor(7, '0', false, settings.ownMouseCursor);
    positions.readDigit(8, 1, 6, settings.cardFlightSpeed);
    positions.readDigit(9, 1, 5, settings.windowSize);
    positions.setExactly(10, 'R', settings.firstStartReported);
    positions.setExactly(11, 'L', settings.worldStatisticsView);
    positions.setExactly(12, '0', settings.radioListFromServerFirst);
    positions.readDigit(13, 1, 7, settings.captionColourScheme);
    positions.setExactly(14, '1', settings.newButtons);
    positions.setExactly(15, '1', settings.purpleAuxiliaryWindows);
    positions.readDigit(16, 1, 3, settings.auxiliaryWindowDesign);
    positions.readDigit(17, 0, 1, settings.mainMenuDesign);
    positions.readDigit(18, 0, 1, settings.gameTableDesign);
    positions.readOnOff(19, settings.saluteOnButtons);
    positions.readOnOff(20, settings.saluteOnCards);
}

}  // namespace torlin::settings
