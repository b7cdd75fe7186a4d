/*
 * Tests the flag pictures drawn for country codes and languages, the sex icon, and the two
 * combo-box fillers for countries and continents. Qt needs an application for painting and
 * widgets, so each test starts one offscreen first. Drawing checks paint onto a small canvas of
 * one colour and compare regions with the plain canvas. This proves both what was drawn and that
 * nothing spilled outside.
 */
#include "presentation/flags/flags.h"
#include "settings/countries.h"
#include "settings/country_code.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace torlin::presentation {
namespace {

// QApplication runs offscreen so no display is needed. argc and argv are static because
// QApplication keeps a reference to argc for its whole life.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "flags_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Never destroyed: tearing it down among the static destructors crashes Qt's input devices.
        new QApplication(argc, argv);
    }
}

// Produces codes through the settings formatter, so tests use the same form that countryFlag
// parses.
std::string codeOf(int continent, int number) { return settings::formatCountryCode({continent, number}); }

// A 40 by 30 canvas of one colour, so any changed pixel was painted by the call under test.
QImage canvas() {
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(1, 2, 3));
    return image;
}

class FlagsTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApplication(); }
};

TEST_F(FlagsTest, EveryCountryHasItsOwnVisibleFlag) {
    for (int continent = settings::firstContinent; continent <= settings::lastContinent; ++continent) {
        // Country numbers run from 0 to one less than the continent's list length, so every
        // country of the list is drawn.
        const int count = static_cast<int>(settings::countriesOn(continent).size());
        std::vector<QImage> flags;
        for (int number = 0; number < count; ++number) {
            const QImage flag = countryFlag(codeOf(continent, number));
            ASSERT_EQ(flag.size(), QSize(14, 12)) << codeOf(continent, number);
            // A picture, not an empty or one-coloured cell, with its hoist drawn to the edge.
            std::set<QRgb> colours;
            for (int y = 0; y < 12; ++y) {
                for (int x = 0; x < 14; ++x) colours.insert(flag.pixel(x, y));
            }
            EXPECT_GE(colours.size(), 3u) << codeOf(continent, number);
            EXPECT_GT(qAlpha(flag.pixel(0, 0)), 0) << codeOf(continent, number);
            EXPECT_GT(qAlpha(flag.pixel(0, 11)), 0) << codeOf(continent, number);
            flags.push_back(flag);
        }
        // No two countries of a continent share a picture.
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                EXPECT_NE(flags[a], flags[b]) << codeOf(continent, a) << " and " << codeOf(continent, b);
            }
        }
    }
}

TEST_F(FlagsTest, ACodeDrawsTheFlagOfItsContinentAndNumber) {
    // The last country of each list, next to its neighbour, catches a list read off by one.
    const struct {
        std::string_view code;
        std::string_view englishName;
    } cases[] = {{"6-054", "Zimbabwe"}, {"1-048", "United Kingdom"}, {"2-051", "Yemen"},
                 {"3-035", "Virgin Islands"}, {"4-014", "Venezuela"}, {"5-023", "Wallis and Futuna"},
                 {"1-001", "Russia"}, {"6-000", "Unknown"}};
    for (const auto& each : cases) {
        const auto code = settings::parseCountryCode(each.code);
        ASSERT_TRUE(code) << each.code;
        EXPECT_EQ(settings::countryNames(code->continent, code->number).english, each.englishName);
        const QImage flag = countryFlag(each.code);
        ASSERT_FALSE(flag.isNull()) << each.code;
        // Number 0 has no earlier neighbour, so only later countries are compared with the one
        // before.
        if (code->number > 0) {
            EXPECT_NE(flag, countryFlag(codeOf(code->continent, code->number - 1))) << each.code;
        }
        QImage drawn = canvas();
        QPainter painter(&drawn);
        drawFlag(painter, each.code, QPoint(7, 5));
        painter.end();
        // drawFlag must paint exactly the 14 by 12 flag at the given point. The pixels just
        // above-left and just below-right of that area keep the canvas colour.
        EXPECT_EQ(drawn.copy(7, 5, 14, 12), flag.convertToFormat(drawn.format())) << each.code;
        EXPECT_EQ(drawn.pixel(6, 4), canvas().pixel(6, 4));
        EXPECT_EQ(drawn.pixel(21, 17), canvas().pixel(21, 17));
    }
}

TEST_F(FlagsTest, ACodeThatNamesNoCountryDrawsNothing) {
    // These codes are past the end of a list, of an unknown continent, too short, without a dash,
    // or empty. Each gives a null image and leaves the canvas untouched.
    for (const std::string_view code : {"4-015", "1-049", "2-052", "6-055", "7-001", "0-000", "1-01", "1001", ""}) {
        EXPECT_TRUE(countryFlag(code).isNull()) << code;
        QImage drawn = canvas();
        QPainter painter(&drawn);
        drawFlag(painter, code, QPoint(3, 3));
        painter.end();
        EXPECT_EQ(drawn, canvas()) << code;
    }
}

TEST_F(FlagsTest, TheLanguageListShowsTheNamedCountriesFlags) {
    // The language list uses the country flags of these ten codes, in language order.
    const std::string_view countries[] = {"1-048", "1-001", "1-016", "1-015", "1-043",
                                          "2-010", "1-024", "1-010", "2-020", "2-040"};
    for (int language = 0; language < 10; ++language) {
        EXPECT_EQ(languageListFlag(language), countryFlag(countries[language])) << language;
    }
}

TEST_F(FlagsTest, EveryLanguageHasItsOwnLargeFlag) {
    std::vector<QImage> flags;
    for (int language = 0; language < 10; ++language) {
        // Every option flag is 64 by 42 and differs from all earlier ones.
        const QImage flag = optionsFlag(language);
        EXPECT_EQ(flag.size(), QSize(64, 42)) << language;
        for (const QImage& other : flags) EXPECT_NE(flag, other) << language;
        flags.push_back(flag);
    }
    // The large flag is the small one's design: its colour at the middle is the same.
    const QImage japan = optionsFlag(8);
    // Point 32,21 of the large flag and point 7,6 of the small one are the middles of their
    // pictures.
    EXPECT_EQ(QColor(japan.pixel(32, 21)), QColor(languageListFlag(8).pixel(7, 6)));
}

TEST_F(FlagsTest, TheManForMAndTheWomanForAnythingElse) {
    const auto drawn = [](std::string_view sex) {
        QImage image = canvas();
        QPainter painter(&image);
        drawSexIcon(painter, sex, QPoint(4, 4));
        return image;
    };
    // Only the exact string M draws the man; W, the empty string and lowercase m all draw the same
    // other icon.
    EXPECT_NE(drawn("M"), canvas());
    EXPECT_NE(drawn("M"), drawn("W"));
    EXPECT_EQ(drawn("W"), drawn(""));
    EXPECT_EQ(drawn("W"), drawn("m"));
    // 16 x 16 at the given point.
    const QImage man = drawn("M");
    // Rows above 4 and columns from 20 on keep the canvas colour, so the icon drawn at 4,4 ends
    // before column 20.
    EXPECT_EQ(man.copy(0, 0, 40, 4), canvas().copy(0, 0, 40, 4));
    EXPECT_EQ(man.copy(20, 0, 20, 30), canvas().copy(20, 0, 20, 30));
}

TEST_F(FlagsTest, ACountryListHasEveryCountryOfTheContinentWithItsFlag) {
    QComboBox list;
    fillCountryList(list, 3);
    fillCountryList(list, 6);
    // Filling replaces the list instead of appending to it. After continent 3 and then 6, only
    // continent 6's 55 countries remain, the last at index 54.
    ASSERT_EQ(list.count(), 55);
    EXPECT_EQ(list.itemText(54), "Zimbabwe");
    EXPECT_EQ(list.itemText(12), "Congo Republic");
    EXPECT_EQ(list.itemData(54, Qt::DecorationRole).value<QImage>(), countryFlag("6-054"));
    QStyleOptionViewItem option;
    option.initFrom(&list);
    // The delegate gives each row a height of 18 pixels.
    EXPECT_EQ(list.itemDelegate()->sizeHint(option, list.model()->index(54, 0)).height(), 18);

    // The item shows the flag 2 pixels in and the name from 20 pixels on.
    QImage row(200, 18, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::white);
    QPainter painter(&row);
    option.rect = row.rect();
    option.palette.setColor(QPalette::Text, Qt::black);
    list.itemDelegate()->paint(&painter, option, list.model()->index(54, 0));
    painter.end();
    EXPECT_EQ(row.copy(2, 2, 14, 12), countryFlag("6-054").convertToFormat(row.format()));
    // Any pixel below half lightness between columns 20 and 79 counts as text, so the name must be
    // painted after the flag on the white row.
    bool textAfterFlag = false;
    for (int x = 20; x < 80 && !textAfterFlag; ++x) {
        for (int y = 0; y < 18; ++y) textAfterFlag = textAfterFlag || QColor(row.pixel(x, y)).lightness() < 128;
    }
    EXPECT_TRUE(textAfterFlag);
}

TEST_F(FlagsTest, TheContinentListIsInTheLanguageAskedFor) {
    QComboBox list;
    // The argument picks the language of the names: 1 gives the Cyrillic names checked here and 0
    // the English ones. Each fill replaces the previous six entries.
    fillContinentList(list, 1);
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.itemText(0), QString::fromUtf8("Европа"));
    EXPECT_EQ(list.itemText(5), QString::fromUtf8("Африка"));
    fillContinentList(list, 0);
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.itemText(2), "North America");
}

}  // namespace
}  // namespace torlin::presentation
