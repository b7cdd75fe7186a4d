/*
 * Tests the settings file. formatSettingsFile turns a Settings record into 35 lines, each ended by
 * CR LF, of section headers and values, and parseSettingsFile reads such text back; saveSettings
 * and loadSettings do the same through Torlin.ini in a folder. A table of fields maps each
 * Settings member to the 1-based file line that holds it. Tests use it to copy values between
 * records, to report differing fields by name and line, and to predict what a damaged or short
 * file reads as. The fixtures defaultLines, customLines and customSettings must match the writer
 * byte for byte. The robustness tests write damaged, cut or extended bytes to disk and check that
 * loading leaves the file unchanged, agrees with parsing and keeps every value in range.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "settings/country_code.h"
#include "storage/atomic_file.h"

namespace fs = std::filesystem;
using namespace torlin::settings;

namespace {

using Lines = std::vector<std::string>;

// Every line, the last one included, gets CR LF, which is the form the writer is expected to
// produce byte for byte.
std::string joinLines(const Lines& lines) {
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    return file;
}

// Built by hand from the file layout: the defaults, as the program first writes them.
const Lines defaultLines = {"<# General>",
                            "011110141RL010020000",
                            "<# Cards>",
                            "0",
                            "<# Decks>",
                            "000",
                            "<# Individual>",
                            "21####",
                            "<# Fonts>",
                            "Comic Sans MS",
                            "Comic Sans MS",
                            "FixedSys",
                            "Courier New",
                            "100",
                            "100",
                            "100",
                            "100",
                            "<# IP & Port>",
                            "127.0.0.1",
                            "25666",
                            "<# Background>",
                            "020",
                            "<# Name Of Player>",
                            "",
                            "<# World Top Ten>",
                            "20SfYgnJkP5P8ItF4hwjlyzylVYaz4TUWSy1ZXE",
                            "Incognito",
                            "1-001",
                            "Moscow",
                            "M",
                            "20SfYgnJkP5P8ItF4hwjlyzylVYaz4jVoBZU",
                            "<# Save Games as GIF>",
                            "\xEB",
                            "1",
                            "1000"};

// Every value differs from its default, so each one shows where it came from.
const Lines customLines = {
    "<# General>", "730021065##171131111", "<# Cards>", "47", "<# Decks>", "121", "<# Individual>",
    "30####", "<# Fonts>", "Arial", "Times New Roman", "Courier", "Lucida Console", "50", "150",
    "75", "120", "<# IP & Port>", "192.168.0.7", "25700", "<# Background>", "106",
    "<# Name Of Player>", "\xC8\xE2\xE0\xED", "<# World Top Ten>",
    // "http://example.org/top" and "http://example.org/stat" under the service-address key.
    "20SfYgnJkfcPuexNkEnOg/aUO+mCmC", "Gambler", "6-054", "Kazan", "W",
    "20SfYgnJkfcPuexNkEnOg/aUOi2EgLO", "<# Save Games as GIF>", "\xE8", "2", "250"};

Settings customSettings() {
    Settings s;
    s.languageIndex = 7;
    s.soundEffectsOn = false;
    s.musicOn = true;
    s.gifAnimationOn = false;
    s.flyingCardsOn = false;
    s.clubDisplayMode = 2;
    s.networkGame = true;
    s.ownMouseCursor = false;
    s.cardFlightSpeed = 6;
    s.windowSize = 5;
    s.firstStartReported = false;
    s.worldStatisticsView = false;
    s.radioListFromServerFirst = false;
    s.captionColourScheme = 7;
    s.newButtons = true;
    s.purpleAuxiliaryWindows = true;
    s.auxiliaryWindowDesign = 3;
    s.mainMenuDesign = 1;
    s.gameTableDesign = 1;
    s.saluteOnButtons = true;
    s.saluteOnCards = true;
    s.faceStyle = 47;
    s.backStyle = 12;
    s.alwaysOneBack = true;
    s.initialScore = 30;
    s.showCardsAtEndOfGame = false;
    s.fontNames = {"Arial", "Times New Roman", "Courier", "Lucida Console"};
    s.fontScales = {50, 150, 75, 120};
    s.serverIp = "192.168.0.7";
    s.serverPort = "25700";
    s.backgroundPicture = 10;
    s.backgroundVariant = 6;
    s.nameOfPlayer = "\xC8\xE2\xE0\xED";
    s.worldTopTenAddress = "http://example.org/top";
    s.nick = "Gambler";
    s.countryCode = "6-054";
    s.city = "Kazan";
    s.sex = "W";
    s.statisticsAddress = "http://example.org/stat";
    s.saveGamesAsGif = true;
    s.gifCaptureArea = 2;
    s.gifFrameDelay = 250;
    return s;
}

// Settings{} leaves the passport and the two addresses empty; setOnlineDefaults fills them, and
// the result is the record that defaultLines is written from.
Settings onlineDefaults() {
    Settings s;
    setOnlineDefaults(s);
    return s;
}

// These overloads give the text that differences() compares and reports, so a field's type does
// not matter to the comparison.
std::string printable(bool value) { return value ? "on" : "off"; }
std::string printable(int value) { return std::to_string(value); }
std::string printable(const std::string& value) {
    std::ostringstream out;
    out << '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // Only 0x20 to 0x7E are written as they are; every other byte, CR and LF included, becomes
        // a lowercase hex escape (byte 200 prints as \xc8), so a trace of damaged bytes stays on
        // one line.
        if (byte >= 0x20 && byte < 0x7F) {
            out << c;
        } else {
            // std::dec switches the stream back to decimal after each escape.
            out << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        }
    }
    out << '"';
    return out.str();
}

// Each value with the file line it is read from.
struct Field {
    int line;
    std::string name;
    std::function<std::string(const Settings&)> show;
    std::function<void(const Settings& from, Settings& to)> copy;
};

// member returns a reference into a Settings, so the same accessor serves show (reading from a
// const record) and copy (assigning into a record); both lambdas capture it by value.
template <typename Member>
Field field(int line, std::string name, Member member) {
    return {line, std::move(name), [member](const Settings& s) { return printable(member(s)); },
            [member](const Settings& from, Settings& to) { member(to) = member(from); }};
}

// #expression turns the member text into the field's name, e.g. "fontNames[0]"; the generic lambda
// returns auto& so it binds to a const record in show and to a writable one in copy.
#define SETTINGS_FIELD(line, expression) \
    field(                               \
        line, #expression, [](auto& s) -> auto& { return s.expression; })

const std::vector<Field>& fields() {
    // Built once because it is static. Entries follow the file's order, and customUntil and the
    // damaged-line tests depend on each line number being right. FieldTableCoversTheRecord checks
    // that copying every entry rebuilds the whole record.
    static const std::vector<Field> all = {
        SETTINGS_FIELD(2, languageIndex),
        SETTINGS_FIELD(2, soundEffectsOn),
        SETTINGS_FIELD(2, musicOn),
        SETTINGS_FIELD(2, gifAnimationOn),
        SETTINGS_FIELD(2, flyingCardsOn),
        SETTINGS_FIELD(2, clubDisplayMode),
        SETTINGS_FIELD(2, networkGame),
        SETTINGS_FIELD(2, ownMouseCursor),
        SETTINGS_FIELD(2, cardFlightSpeed),
        SETTINGS_FIELD(2, windowSize),
        SETTINGS_FIELD(2, firstStartReported),
        SETTINGS_FIELD(2, worldStatisticsView),
        SETTINGS_FIELD(2, radioListFromServerFirst),
        SETTINGS_FIELD(2, captionColourScheme),
        SETTINGS_FIELD(2, newButtons),
        SETTINGS_FIELD(2, purpleAuxiliaryWindows),
        SETTINGS_FIELD(2, auxiliaryWindowDesign),
        SETTINGS_FIELD(2, mainMenuDesign),
        SETTINGS_FIELD(2, gameTableDesign),
        SETTINGS_FIELD(2, saluteOnButtons),
        SETTINGS_FIELD(2, saluteOnCards),
        SETTINGS_FIELD(4, faceStyle),
        SETTINGS_FIELD(6, backStyle),
        SETTINGS_FIELD(6, alwaysOneBack),
        SETTINGS_FIELD(8, initialScore),
        SETTINGS_FIELD(8, showCardsAtEndOfGame),
        SETTINGS_FIELD(10, fontNames[0]),
        SETTINGS_FIELD(11, fontNames[1]),
        SETTINGS_FIELD(12, fontNames[2]),
        SETTINGS_FIELD(13, fontNames[3]),
        SETTINGS_FIELD(14, fontScales[0]),
        SETTINGS_FIELD(15, fontScales[1]),
        SETTINGS_FIELD(16, fontScales[2]),
        SETTINGS_FIELD(17, fontScales[3]),
        SETTINGS_FIELD(19, serverIp),
        SETTINGS_FIELD(20, serverPort),
        SETTINGS_FIELD(22, backgroundPicture),
        SETTINGS_FIELD(22, backgroundVariant),
        SETTINGS_FIELD(24, nameOfPlayer),
        SETTINGS_FIELD(26, worldTopTenAddress),
        SETTINGS_FIELD(27, nick),
        SETTINGS_FIELD(28, countryCode),
        SETTINGS_FIELD(29, city),
        SETTINGS_FIELD(30, sex),
        SETTINGS_FIELD(31, statisticsAddress),
        SETTINGS_FIELD(33, saveGamesAsGif),
        SETTINGS_FIELD(34, gifCaptureArea),
        SETTINGS_FIELD(35, gifFrameDelay),
    };
    return all;
}

#undef SETTINGS_FIELD

// The names and values of every field that differs; empty when the records are equal.
std::string differences(const Settings& actual, const Settings& expected) {
    std::string text;
    for (const Field& f : fields()) {
        // Each side is printed twice per differing field; equal text means equal value for this
        // comparison.
        if (f.show(actual) != f.show(expected)) {
            text += f.name + " (line " + std::to_string(f.line) + "): " + f.show(actual) +
                    ", expected " + f.show(expected) + "\n";
        }
    }
    return text;
}

// What a reading of the custom file gives when it ends at `line`: values of
// earlier lines from the file, later ones at their defaults; the online values
// are empty unless the reading passed the name of player.
Settings customUntil(int line) {
    Settings expected = line > 24 ? onlineDefaults() : Settings{};
    for (const Field& f : fields()) {
        if (f.line < line) f.copy(customSettings(), expected);
    }
    return expected;
}

Lines withLine(Lines lines, int number, std::string content) {
    // number is 1-based like the field table; lines arrives by value, so the caller's vector stays
    // unchanged.
    lines[static_cast<std::size_t>(number - 1)] = std::move(content);
    return lines;
}

TEST(SettingsFile, FieldTableCoversTheRecord) {
    Settings copied;
    for (const Field& f : fields()) f.copy(customSettings(), copied);
    // A member missing from fields() would stay at its default after copying and fail this check,
    // because every custom value differs from its default.
    EXPECT_TRUE(copied == customSettings()) << differences(copied, customSettings());
}

TEST(SettingsFile, WritesTheDefaultsByteForByte) {
    // The online defaults must give exactly the hand-built default file.
    EXPECT_EQ(formatSettingsFile(onlineDefaults()), joinLines(defaultLines));
}

TEST(SettingsFile, WritesEveryValueByteForByte) {
    EXPECT_EQ(formatSettingsFile(customSettings()), joinLines(customLines));
}

TEST(SettingsFile, ReadsWhatItWrites) {
    // Parsing then formatting each fixture must give back the same bytes.
    for (const Lines& lines : {defaultLines, customLines}) {
        const Settings read = parseSettingsFile(joinLines(lines));
        EXPECT_EQ(formatSettingsFile(read), joinLines(lines));
    }
    const Settings custom = parseSettingsFile(joinLines(customLines));
    // The custom file must also give back the very values it was built from, not just the same
    // bytes.
    EXPECT_TRUE(custom == customSettings()) << differences(custom, customSettings());
}

// The passport and the two addresses as they are held before any file was read.
Settings withoutPassport(Settings s) {
    s.worldTopTenAddress.clear();
    s.nick.clear();
    s.countryCode.clear();
    s.city.clear();
    s.sex.clear();
    s.statisticsAddress.clear();
    return s;
}

Settings withoutName(Settings s) {
    s.nameOfPlayer.clear();
    return s;
}

Settings withDefaultPassport(Settings s) {
    const Settings defaults = onlineDefaults();
    s.worldTopTenAddress = defaults.worldTopTenAddress;
    s.nick = defaults.nick;
    s.countryCode = defaults.countryCode;
    s.city = defaults.city;
    s.sex = defaults.sex;
    s.statisticsAddress = defaults.statisticsAddress;
    return s;
}

// Lines 24 and 26 to 31 of a file, the rest being the custom lines.
Lines customLinesWith(const std::string& name, const Lines& passport) {
    Lines lines = withLine(customLines, 24, name);
    for (std::size_t i = 0; i < passport.size(); ++i) lines[25 + i] = passport[i];
    return lines;
}

const Lines customPassport(customLines.begin() + 25, customLines.begin() + 31);
const Lines defaultPassport(defaultLines.begin() + 25, defaultLines.begin() + 31);
const Lines noPassport(6, "");
const std::string customName = customLines[23];

// Every option away from its default survives a save and the next start's read,
// whether or not a name and a passport were there to write.
TEST(SettingsFile, EveryOptionSurvivesASaveAndTheNextStart) {
    struct Case {
        std::string what;
        Settings saved;
        Lines written;
        Settings read;  // a passport not held yet comes back as the defaults
        Lines savedAgain;
    };
    // Without a passport, six empty lines are written; reading them gives the online defaults, and
    // saving that again writes defaultPassport, so the saved bytes change once and then stay
    // fixed.
    const std::vector<Case> cases = {
        {"name and passport", customSettings(), customLinesWith(customName, customPassport),
         customSettings(), customLinesWith(customName, customPassport)},
        {"passport, no name", withoutName(customSettings()),
         customLinesWith("", customPassport), withoutName(customSettings()),
         customLinesWith("", customPassport)},
        {"name, no passport yet", withoutPassport(customSettings()),
         customLinesWith(customName, noPassport), withDefaultPassport(customSettings()),
         customLinesWith(customName, defaultPassport)},
        {"first start: neither name nor passport",
         withoutName(withoutPassport(customSettings())), customLinesWith("", noPassport),
         withoutName(withDefaultPassport(customSettings())),
         customLinesWith("", defaultPassport)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = formatSettingsFile(c.saved);
        EXPECT_EQ(file, joinLines(c.written));
        const Settings read = parseSettingsFile(file);
        EXPECT_TRUE(read == c.read) << differences(read, c.read);
        // Saving what was read, and reading that again, gives the same bytes and values.
        const std::string again = formatSettingsFile(read);
        EXPECT_EQ(again, joinLines(c.savedAgain));
        // A second parse and format must be a fixed point in both bytes and values.
        EXPECT_EQ(formatSettingsFile(parseSettingsFile(again)), again);
        EXPECT_TRUE(parseSettingsFile(again) == read);
    }
}

TEST(SettingsFile, BuiltInAddressesAreEncipheredServiceAddresses) {
    const Settings defaults = onlineDefaults();
    EXPECT_EQ(defaults.worldTopTenAddress.rfind("http://", 0), 0u) << defaults.worldTopTenAddress;
    EXPECT_EQ(defaults.statisticsAddress.rfind("http://", 0), 0u) << defaults.statisticsAddress;
    EXPECT_NE(defaults.worldTopTenAddress, defaults.statisticsAddress);
}

TEST(SettingsFile, PairedDigitsKeepTheirLeadingZero) {
    Settings settings = customSettings();
    // backStyle 7 is written as "07" before the alwaysOneBack digit, giving "071", and background
    // 2 with variant 0 gives "020"; the read must give back the same single digits.
    settings.backStyle = 7;
    settings.alwaysOneBack = true;
    settings.backgroundPicture = 2;
    settings.backgroundVariant = 0;
    const std::string file = formatSettingsFile(settings);
    EXPECT_NE(file.find("<# Decks>\r\n071\r\n"), std::string::npos);
    EXPECT_NE(file.find("<# Background>\r\n020\r\n"), std::string::npos);
    const Settings read = parseSettingsFile(file);
    EXPECT_TRUE(read == settings) << differences(read, settings);
}

TEST(SettingsFile, LineBreaksInsideValuesCannotShiftTheLines) {
    Settings settings = customSettings();
    settings.nameOfPlayer = "Iv\r\nan";
    settings.city = "Ka\nzan";
    const Settings read = parseSettingsFile(formatSettingsFile(settings));
    EXPECT_EQ(read.nameOfPlayer, "Ivan");
    EXPECT_EQ(read.city, "Kazan");
    EXPECT_EQ(read.gifFrameDelay, 250);
}

TEST(SettingsFile, AcceptsAnyLineEndAndIgnoresLinesAfterThe35th) {
    std::string lfOnly;
    std::string crOnly;
    for (const std::string& line : customLines) {
        lfOnly += line + "\n";
        crOnly += line + "\r";
    }
    // LF-only and CR-only endings, extra lines after the 35th (one a lone byte above 0x7F), and a
    // file lacking the final CR LF all read as the custom values.
    for (const std::string& file :
         {lfOnly, crOnly, joinLines(customLines) + "extra\r\n\xFF\r\n",
          joinLines(customLines).substr(0, joinLines(customLines).size() - 2)}) {
        const Settings read = parseSettingsFile(file);
        EXPECT_TRUE(read == customSettings()) << differences(read, customSettings());
    }
}

TEST(SettingsFile, FewerThan35LinesGiveTheDefaults) {
    Lines lines = customLines;
    // Every cut from 34 lines down to none gives a record entirely at Settings{}, not values from
    // the lines that were there.
    while (!lines.empty()) {
        lines.pop_back();
        const Settings read = parseSettingsFile(joinLines(lines));
        EXPECT_TRUE(read == Settings{}) << lines.size() << " lines:\n"
                                        << differences(read, Settings{});
    }
    EXPECT_TRUE(parseSettingsFile("") == Settings{});
}

// line is the 1-based line replaced by content; expected builds the record the read must equal
// when the test runs.
struct LineCase {
    std::string what;
    int line;
    std::string content;
    std::function<Settings()> expected;
};

// Builds the outcome where the damaged value falls back on its own and every other line is still
// read.
Settings customWith(const std::function<void(Settings&)>& change) {
    Settings expected = customSettings();
    change(expected);
    return expected;
}

// The custom values with every value of the general line at its default, then changed.
Settings customWithDefaultGeneralLine(const std::function<void(Settings&)>& change) {
    Settings expected = customSettings();
    for (const Field& f : fields()) {
        if (f.line == 2) f.copy(Settings{}, expected);
    }
    change(expected);
    return expected;
}

const std::vector<LineCase>& lineCases() {
    // Each case gives one of two outcomes: customWith means the damaged value takes a fallback and
    // reading goes on, while customUntil(line) means the damage ended the reading at that line, so
    // later values keep their defaults.
    static const std::vector<LineCase> cases = {
        {"general line of 8 characters", 2, "73002106",
         [] {
             return customWith([](Settings& s) {
                 const Settings d;
                 s.windowSize = d.windowSize;
                 s.firstStartReported = d.firstStartReported;
                 s.worldStatisticsView = d.worldStatisticsView;
                 s.radioListFromServerFirst = d.radioListFromServerFirst;
                 s.captionColourScheme = d.captionColourScheme;
                 s.newButtons = d.newButtons;
                 s.purpleAuxiliaryWindows = d.purpleAuxiliaryWindows;
                 s.auxiliaryWindowDesign = d.auxiliaryWindowDesign;
                 s.mainMenuDesign = d.mainMenuDesign;
                 s.gameTableDesign = d.gameTableDesign;
                 s.saluteOnButtons = d.saluteOnButtons;
                 s.saluteOnCards = d.saluteOnCards;
             });
         }},
        {"no general line", 2, "", [] { return customWithDefaultGeneralLine([](Settings&) {}); }},
        {"general line of unknown characters", 2, "a9999999999999999999",
         [] {
             return customWithDefaultGeneralLine([](Settings& s) {
                 // Positions that are on exactly for one character are off for any other.
                 s.firstStartReported = false;
                 s.worldStatisticsView = false;
                 s.radioListFromServerFirst = false;
             });
         }},
        {"sound on, music off", 2, "72",
         [] {
             return customWithDefaultGeneralLine([](Settings& s) {
                 s.languageIndex = 7;
                 s.soundEffectsOn = true;
                 s.musicOn = false;
             });
         }},
        {"language code with no word table column", 2, "k",
         [] { return customWithDefaultGeneralLine([](Settings&) {}); }},
        {"face style out of range", 4, "48",
         [] { return customWith([](Settings& s) { s.faceStyle = 0; }); }},
        {"face style not a number", 4, "+7",
         [] { return customWith([](Settings& s) { s.faceStyle = 0; }); }},
        {"deck line of one character", 6, "5", [] { return customUntil(6); }},
        {"deck line of two characters", 6, "07", [] { return customUntil(6); }},
        {"deck back out of range", 6, "130",
         [] {
             return customWith([](Settings& s) {
                 s.backStyle = 0;
                 s.alwaysOneBack = false;
             });
         }},
        {"initial score 20", 8, "1",
         [] {
             // The first character picks the score: "1" gives 20 and "2x" gives 25, both with
             // cards shown; "90" gives 20 and keeps cards hidden, while an empty line gives 25
             // with cards shown.
             return customWith([](Settings& s) {
                 s.initialScore = 20;
                 s.showCardsAtEndOfGame = true;
             });
         }},
        {"initial score 25", 8, "2x",
         [] {
             return customWith([](Settings& s) {
                 s.initialScore = 25;
                 s.showCardsAtEndOfGame = true;
             });
         }},
        {"unknown initial score", 8, "90",
         [] { return customWith([](Settings& s) { s.initialScore = 20; }); }},
        {"empty game options", 8, "",
         [] {
             return customWith([](Settings& s) {
                 s.initialScore = 25;
                 s.showCardsAtEndOfGame = true;
             });
         }},
        {"font name of one character", 12, "X", [] { return customUntil(12); }},
        {"empty font scale", 15, "", [] { return customUntil(15); }},
        {"font scale out of range", 16, "151",
         [] { return customWith([](Settings& s) { s.fontScales[2] = 100; }); }},
        {"empty server header", 18, "", [] { return customUntil(18); }},
        {"empty server address", 19, "",
         [] { return customWith([](Settings& s) { s.serverIp = ""; }); }},
        // A port field cleared in the login window is written so.
        {"empty server port", 20, "",
         [] { return customWith([](Settings& s) { s.serverPort = Settings{}.serverPort; }); }},
        {"empty background", 22, "", [] { return customUntil(22); }},
        {"background out of range", 22, "117",
         [] {
             // Picture 11 is beyond the highest picture 10, so the whole pair falls back to 2 and
             // 0, just as a scale of 151 falls back to 100.
             return customWith([](Settings& s) {
                 s.backgroundPicture = 2;
                 s.backgroundVariant = 0;
             });
         }},
        {"empty name-of-player header", 23, "", [] { return customUntil(23); }},
        // What the program writes before anyone has logged in: the passport must survive it.
        {"empty name of player", 24, "",
         [] { return customWith([](Settings& s) { s.nameOfPlayer = ""; }); }},
        // Lines 26 to 31 are written empty until a passport exists: each keeps its default.
        {"empty top ten address", 26, "",
         [] {
             return customWith(
                 [](Settings& s) { s.worldTopTenAddress = onlineDefaults().worldTopTenAddress; });
         }},
        {"top ten address not enciphered", 26, "http://x", [] { return customUntil(26); }},
        {"top ten address of no byte", 26, "A", [] { return customUntil(26); }},
        {"long nick", 27, "ABCDEFGHIJKLMNOP",
         [] { return customWith([](Settings& s) { s.nick = "ABCDEFGHIJKL"; }); }},
        {"empty nick", 27, "",
         [] { return customWith([](Settings& s) { s.nick = onlineDefaults().nick; }); }},
        {"country beyond Asia", 28, "2-052",
         [] { return customWith([](Settings& s) { s.countryCode = "1-001"; }); }},
        {"last country of Asia", 28, "2-051",
         [] { return customWith([](Settings& s) { s.countryCode = "2-051"; }); }},
        {"empty country code", 28, "",
         [] {
             // A code in the right shape but past the list gives "1-001", while a code of the
             // wrong length ends the reading; a long nick is cut to 12 bytes and a long city to
             // 15.
             return customWith([](Settings& s) { s.countryCode = onlineDefaults().countryCode; });
         }},
        {"country code of 6 characters", 28, "1-0010", [] { return customUntil(28); }},
        {"country code of 4 characters", 28, "1-01", [] { return customUntil(28); }},
        {"long city", 29, "Petropavlovsk-Kamchatsky",
         [] { return customWith([](Settings& s) { s.city = "Petropavlovsk-K"; }); }},
        {"empty city", 29, "",
         [] { return customWith([](Settings& s) { s.city = onlineDefaults().city; }); }},
        {"sex X", 30, "X", [] { return customWith([](Settings& s) { s.sex = "M"; }); }},
        {"sex M", 30, "Man", [] { return customWith([](Settings& s) { s.sex = "M"; }); }},
        {"empty sex", 30, "",
         [] { return customWith([](Settings& s) { s.sex = onlineDefaults().sex; }); }},
        {"empty statistics address", 31, "",
         [] {
             // Sex is read as "M" unless it is exactly "W", as "X" and "Man" show.
             return customWith(
                 [](Settings& s) { s.statisticsAddress = onlineDefaults().statisticsAddress; });
         }},
        {"statistics address not enciphered", 31, "http://x", [] { return customUntil(31); }},
        {"statistics address of no byte", 31, "A", [] { return customUntil(31); }},
        {"GIF saving off", 33, "\xEB",
         [] { return customWith([](Settings& s) { s.saveGamesAsGif = false; }); }},
        {"GIF saving doubled byte", 33, "\xE8\xE8",
         [] { return customWith([](Settings& s) { s.saveGamesAsGif = false; }); }},
        {"GIF saving empty", 33, "",
         [] { return customWith([](Settings& s) { s.saveGamesAsGif = false; }); }},
        {"GIF saving as a digit", 33, "1",
         [] { return customWith([](Settings& s) { s.saveGamesAsGif = false; }); }},
        {"GIF capture area out of range", 34, "3",
         [] { return customWith([](Settings& s) { s.gifCaptureArea = 1; }); }},
        {"empty GIF capture area", 34, "",
         [] { return customWith([](Settings& s) { s.gifCaptureArea = 1; }); }},
        {"GIF delay too short", 35, "9",
         [] { return customWith([](Settings& s) { s.gifFrameDelay = 1000; }); }},
        {"GIF delay too long", 35, "5001",
         [] { return customWith([](Settings& s) { s.gifFrameDelay = 1000; }); }},
        {"GIF delay overflowing", 35, "99999999999999999999",
         [] { return customWith([](Settings& s) { s.gifFrameDelay = 1000; }); }},
        {"GIF delay longest", 35, "5000",
         [] { return customWith([](Settings& s) { s.gifFrameDelay = 5000; }); }},
    };
    return cases;
}

TEST(SettingsFile, ReadsEachDamagedLineAsDescribed) {
    // Each case replaces one line of customLines and compares the whole record, so a fallback that
    // spreads to other values also fails.
    for (const LineCase& c : lineCases()) {
        SCOPED_TRACE(c.what);
        const Settings read =
            parseSettingsFile(joinLines(withLine(customLines, c.line, c.content)));
        const Settings expected = c.expected();
        EXPECT_TRUE(read == expected) << differences(read, expected);
    }
}

TEST(SettingsFile, DefaultsWrittenBeforeAnyPassportReadBackAsTheOnlineDefaults) {
    // Nothing was read yet: the online values are empty and are written so.
    const std::string file = formatSettingsFile(Settings{});
    const Settings read = parseSettingsFile(file);
    EXPECT_TRUE(read == onlineDefaults()) << differences(read, onlineDefaults());
}

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart between tests and between runs at
        // the same time; remove_all first clears what an earlier crashed run left.
        dir = fs::temp_directory_path() /
              ("torlin-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> entries() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path());
        return found;
    }

    fs::path dir;
};

TEST_F(SettingsFolder, SavesAndLoadsTorlinIni) {
    // The saved bytes must equal customLines exactly, and entries() must find only Torlin.ini, so
    // no extra file is left beside it.
    ASSERT_TRUE(saveSettings(customSettings(), dir));
    EXPECT_EQ(torlin::storage::readWholeFile(dir / "Torlin.ini"), joinLines(customLines));
    const Settings loaded = loadSettings(dir);
    EXPECT_TRUE(loaded == customSettings()) << differences(loaded, customSettings());
    EXPECT_EQ(entries().size(), 1u);
}

TEST_F(SettingsFolder, MissingFileGivesTheDefaults) {
    // Loading a missing file gives Settings{} and creates nothing in the folder.
    EXPECT_TRUE(loadSettings(dir) == Settings{});
    EXPECT_TRUE(entries().empty());
}

TEST_F(SettingsFolder, FailedSaveReportsFailureAndLeavesThePlaceAlone) {
    // A folder in the file's place cannot be replaced, even by root.
    fs::create_directories(dir / "Torlin.ini" / "keep");
    EXPECT_FALSE(saveSettings(customSettings(), dir));
    EXPECT_TRUE(fs::is_directory(dir / "Torlin.ini" / "keep"));
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_TRUE(loadSettings(dir) == Settings{});
}

// Values a read can give, whatever the file held.
void expectWithinRanges(const Settings& s) {
    EXPECT_GE(s.languageIndex, 0);
    EXPECT_LE(s.languageIndex, 9);
    EXPECT_TRUE(s.clubDisplayMode == 1 || s.clubDisplayMode == 2);
    EXPECT_GE(s.cardFlightSpeed, 1);
    EXPECT_LE(s.cardFlightSpeed, 6);
    EXPECT_GE(s.windowSize, 1);
    EXPECT_LE(s.windowSize, 5);
    EXPECT_GE(s.captionColourScheme, 1);
    EXPECT_LE(s.captionColourScheme, 7);
    EXPECT_GE(s.auxiliaryWindowDesign, 1);
    EXPECT_LE(s.auxiliaryWindowDesign, 3);
    EXPECT_TRUE(s.mainMenuDesign == 0 || s.mainMenuDesign == 1);
    EXPECT_TRUE(s.gameTableDesign == 0 || s.gameTableDesign == 1);
    EXPECT_GE(s.faceStyle, 0);
    EXPECT_LE(s.faceStyle, 47);
    EXPECT_GE(s.backStyle, 0);
    EXPECT_LE(s.backStyle, 12);
    EXPECT_TRUE(s.initialScore == 20 || s.initialScore == 25 || s.initialScore == 30);
    for (const std::string& name : s.fontNames) EXPECT_GE(name.size(), 2u);
    for (const int scale : s.fontScales) {
        EXPECT_GE(scale, 50);
        EXPECT_LE(scale, 150);
    }
    EXPECT_GE(s.backgroundPicture, 1);
    EXPECT_LE(s.backgroundPicture, 10);
    EXPECT_GE(s.backgroundVariant, 0);
    EXPECT_LE(s.backgroundVariant, 6);
    // The online values are set together or not at all.
    if (s.nick.empty()) {
        EXPECT_TRUE(s.countryCode.empty() && s.city.empty() && s.sex.empty() &&
                    s.worldTopTenAddress.empty() && s.statisticsAddress.empty());
    } else {
        EXPECT_LE(s.nick.size(), 12u);
        EXPECT_TRUE(parseCountryCode(s.countryCode).has_value()) << s.countryCode;
        EXPECT_FALSE(s.city.empty());
        EXPECT_LE(s.city.size(), 15u);
        EXPECT_TRUE(s.sex == "M" || s.sex == "W") << s.sex;
        EXPECT_FALSE(s.worldTopTenAddress.empty());
        EXPECT_FALSE(s.statisticsAddress.empty());
    }
    EXPECT_TRUE(s.gifCaptureArea == 1 || s.gifCaptureArea == 2);
    EXPECT_GE(s.gifFrameDelay, 10);
    EXPECT_LE(s.gifFrameDelay, 5000);
}

class SettingsRobustness : public SettingsFolder {
protected:
    // Reads the bytes from disk as the program does, and checks that reading
    // wrote nothing and gave the same as reading the bytes directly.
    Settings loadFromDisk(const std::string& bytes) {
        // The fixture removes the folder after each test, but within one test each call overwrites
        // the same file.
        const fs::path file = dir / "Torlin.ini";
        // A plain write: syncing thousands of fixtures to disk would only slow the test down.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        const Settings loaded = loadSettings(dir);
        // Loading must neither change the file nor add one, and must agree with parseSettingsFile
        // on the same bytes.
        EXPECT_EQ(torlin::storage::readWholeFile(file), bytes);
        EXPECT_EQ(entries().size(), 1u);
        EXPECT_TRUE(loaded == parseSettingsFile(bytes));
        expectWithinRanges(loaded);
        return loaded;
    }

    std::string randomBytes(std::size_t maxLength, bool lineBreaks) {
        // Length 0 to maxLength; without lineBreaks, CR and LF are drawn again, so the content
        // stays on one line and damages exactly one line.
        std::uniform_int_distribution<std::size_t> length(0, maxLength);
        std::uniform_int_distribution<int> byte(0, 255);
        std::string bytes(length(random), '\0');
        for (char& c : bytes) {
            do {
                c = static_cast<char>(byte(random));
            } while (!lineBreaks && (c == '\r' || c == '\n'));
        }
        return bytes;
    }

    // A fixed seed makes every run draw the same bytes, so a failure can be repeated.
    std::mt19937 random{7731};
};

TEST_F(SettingsRobustness, TruncatedFilesGiveTheDefaultsUntilLine35Begins) {
    const std::string file = joinLines(customLines);
    const std::size_t line35 = file.size() - customLines.back().size() - 2;
    for (std::size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        const Settings read = loadFromDisk(file.substr(0, length));
        if (length <= line35) {
            EXPECT_TRUE(read == Settings{}) << differences(read, Settings{});
        } else {
            Settings expected = customSettings();
            expected.gifFrameDelay = read.gifFrameDelay;
            EXPECT_TRUE(read == expected) << differences(read, expected);
        }
    }
}

TEST_F(SettingsRobustness, ExtendedFilesReadLikeTheOriginal) {
    for (int round = 0; round < 300; ++round) {
        // Any bytes after a whole 35th line, line breaks included, must change nothing.
        const Settings read = loadFromDisk(joinLines(customLines) + randomBytes(200, true));
        EXPECT_TRUE(read == customSettings()) << differences(read, customSettings());
    }
}

// One damaged line: earlier values come from the file; later values all come
// from the file when the line passed, or all keep their defaults when it ended the reading.
TEST_F(SettingsRobustness, ADamagedLineAffectsOnlyItselfAndWhatFollows) {
    std::uniform_int_distribution<int> lineNumber(1, 35);
    for (int round = 0; round < 3000; ++round) {
        const int line = lineNumber(random);
        // Every third round uses at most 3 bytes, more likely to look like a short valid value
        // than 40 random bytes.
        const std::string content = randomBytes(round % 3 == 0 ? 3 : 40, false);
        SCOPED_TRACE("line " + std::to_string(line) + " = " + printable(content));
        const Settings read = loadFromDisk(joinLines(withLine(customLines, line, content)));
        const Settings ended = customUntil(line);
        bool allFromFile = true;
        bool allEnded = true;
        for (const Field& f : fields()) {
            // Earlier lines always keep their custom values. Later ones must all match the file or
            // all match customUntil(line), since a damaged line either takes a fallback or ends
            // the reading.
            if (f.line < line) {
                EXPECT_EQ(f.show(read), f.show(customSettings())) << f.name;
            } else if (f.line > line) {
                allFromFile = allFromFile && f.show(read) == f.show(customSettings());
                allEnded = allEnded && f.show(read) == f.show(ended);
            }
        }
        EXPECT_TRUE(allFromFile || allEnded) << differences(read, customSettings());
    }
}

TEST_F(SettingsRobustness, RandomDamageNeverGivesAValueOutOfRange) {
    const std::string clean = joinLines(customLines);
    std::uniform_int_distribution<int> edits(1, 8);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        std::string file = clean;
        // One to eight edits, each overwriting, deleting or inserting one random byte; edits stop
        // if the file becomes empty.
        for (int edit = edits(random); edit > 0 && !file.empty(); --edit) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(random);
            switch (kind(random)) {
                case 0:
                    file[at] = static_cast<char>(byte(random));
                    break;
                case 1:
                    file.erase(at, 1);
                    break;
                default:
                    file.insert(at, 1, static_cast<char>(byte(random)));
                    break;
            }
        }
        SCOPED_TRACE(printable(file));
        loadFromDisk(file);
        // Stops at the first failing round, so one bad case does not repeat across thousands of
        // rounds.
        if (HasFailure()) return;
    }
}

}  // namespace
