/*
 * Checks parseAppOptions case by case. An accepted command line gives options holding the program
 * folder, the self-play flag and the screenshot folder, with no output and no error. A bad one
 * gives no options and a one-line error. --version and --help give only output. Each failure
 * prints its joined arguments, so the failing case can be told apart.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using torlin::app::parseAppOptions;

// Every case here must parse. The expected fields must match the parsed options, and an accepted
// line prints nothing and reports nothing.
TEST(AppOptions, OptionsToRunWith) {
    struct Case {
        QStringList arguments;
        std::filesystem::path programDir;
        bool selfPlay;
        std::filesystem::path screenshotDir;
    };
    // An empty path is what the parser gives when the option is absent. --home takes its value
    // either as the next argument or after '=', and that value may contain a space. Flags and
    // valued options may come in any order.
    const Case cases[] = {
        {{}, "", false, ""},
        {{"--self-play"}, "", true, ""},
        {{"--home", "/srv/torlin game"}, "/srv/torlin game", false, ""},
        {{"--home=/h", "--screenshot-dir", "/s", "--self-play"}, "/h", true, "/s"},
        // Qt's own options are the application's business; the parser lets them pass.
        {{"-platform", "offscreen", "--self-play"}, "", true, ""},
        {{"-style=fusion", "-reverse", "--home", "/h"}, "/h", false, ""},
    };
    for (const Case& test : cases) {
        const auto parsed = parseAppOptions(test.arguments);
        const std::string arguments = test.arguments.join(' ').toStdString();
        // ASSERT ends this case before the dereferences below when parsing failed, and shows the
        // parser's own error.
        ASSERT_TRUE(parsed.options) << arguments << ": " << parsed.error;
        EXPECT_EQ(parsed.options->programDir, test.programDir) << arguments;
        EXPECT_EQ(parsed.options->selfPlay, test.selfPlay) << arguments;
        EXPECT_EQ(parsed.options->screenshotDir, test.screenshotDir) << arguments;
        EXPECT_TRUE(parsed.output.empty() && parsed.error.empty()) << arguments;
    }
}

TEST(AppOptions, BadCommandLinesGetOneLineSayingWhatIsWrong) {
    struct Case {
        QStringList arguments;
        std::string says;
    };
    // Unknown long options are named in the message and unknown short ones are quoted. A valued
    // option at the end reports its missing value, an empty value is refused, a flag given
    // '=value' is refused, and a bare word is unexpected. The last case shows that an error wins
    // over a later --help.
    const Case cases[] = {
        {{"--frobnicate"}, "frobnicate"},
        {{"-x", "--self-play"}, "'x'"},
        {{"--home"}, "Missing value after '--home'"},
        {{"--self-play", "--screenshot-dir"}, "Missing value after '--screenshot-dir'"},
        {{"-platform"}, "Missing value after '-platform'"},
        {{"--home", ""}, "--home needs a folder"},
        {{"--screenshot-dir="}, "--screenshot-dir needs a folder"},
        {{"--self-play=yes"}, "--self-play"},
        {{"Torlin.clb"}, "unexpected argument Torlin.clb"},
        {{"--frobnicate", "--help"}, "frobnicate"},
    };
    for (const Case& test : cases) {
        const auto parsed = parseAppOptions(test.arguments);
        const std::string arguments = test.arguments.join(' ').toStdString();
        EXPECT_FALSE(parsed.options) << arguments;
        EXPECT_TRUE(parsed.output.empty()) << arguments;
        EXPECT_NE(parsed.error.find(test.says), std::string::npos) << arguments << ": " << parsed.error;
        // The whole message must be one line, so no newline may appear anywhere in it.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(AppOptions, VersionIsTheProgramAndTheBuildVersion) {
    // '--home=' alone would be refused as an empty folder, yet here the version is still answered.
    // The version request is therefore handled before that value check.
    for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"-v"}, QStringList{"--home=", "-v"}}) {
        const auto parsed = parseAppOptions(arguments);
        EXPECT_FALSE(parsed.options);
        // TORLIN_VERSION is a string literal, joined to the text around it at compile time.
        EXPECT_EQ(parsed.output, "torlin " TORLIN_VERSION "\n") << arguments.join(' ').toStdString();
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    }
    // The build version must be three dot-separated numbers, such as 1.4.12.
    EXPECT_TRUE(std::regex_match(TORLIN_VERSION, std::regex(R"(\d+\.\d+\.\d+)")));
}

TEST(AppOptions, HelpListsEveryOptionOnOneLine) {
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--home=", "--help"}}) {
        const auto parsed = parseAppOptions(arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        const std::string& help = parsed.output;
        // rfind starting at position 0 can only match at index 0, so this requires the help to
        // begin with the usage line.
        EXPECT_EQ(help.rfind("Usage: torlin [options]\n", 0), 0U) << help;
        const std::size_t options = help.find("\nOptions:\n");
        ASSERT_NE(options, std::string::npos) << help;
        // A description too long wraps onto a line of its own; Qt's own options stay unlisted.
        const std::regex optionLine(R"re(  (-\w, )?--[a-z-]+( <[^>]+>)?  +\S.*)re");
        std::vector<std::string> named;
        // options + 10 skips the ten characters of "\nOptions:\n", so reading starts at the first
        // option line.
        std::istringstream lines(help.substr(options + 10));
        for (std::string line; std::getline(lines, line);) {
            if (!std::regex_match(line, optionLine)) {
                ADD_FAILURE() << "not an option with its description: " << line;
                continue;
            }
            const std::size_t dashes = line.find("--");
            // Takes from the first '--' up to the next space, so "  -h, --help  ..." yields
            // "--help".
            named.push_back(line.substr(dashes, line.find(' ', dashes) - dashes));
        }
        // Both the set and the order are fixed, and no Qt option may appear among them.
        const std::vector<std::string> every = {"--help", "--version", "--self-play", "--screenshot-dir", "--home"};
        EXPECT_EQ(named, every);
    }
}

}  // namespace
