#include "presentation/fonts/font_families.h"
#include "settings/words.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>
#include <string>

namespace torlin::presentation {

namespace {

// The font database needs an application; the faces are those of this machine.
class FontFamiliesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() != nullptr) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "font_families_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
};

// In English every game font keeps its plain stand-in; a name that is no game font is kept.
TEST_F(FontFamiliesTest, TheGamesFontsMapToInstalledOnes) {
    const std::pair<const char*, const char*> cases[] = {{"Comic Sans MS", "Comic Neue"},
                                                         {"FixedSys", "DejaVu Sans Mono"},
                                                         {"Courier New", "Liberation Mono"},
                                                         {"Arial", "Liberation Sans"},
                                                         {"Some Font", "Some Font"}};
    for (const auto& [name, face] : cases) {
        EXPECT_EQ(fontFamily(QString::fromLatin1(name), words::englishLanguage), QString::fromLatin1(face)) << name;
    }
}

// Each text is drawn in one face: whatever face a game font maps to in a language must be
// installed and hold every letter of that language's word table, or Qt would fill the gaps
// from another face in the middle of a word.
TEST_F(FontFamiliesTest, EveryLanguagesFaceHoldsAllItsTexts) {
    for (const char* name : {"Comic Sans MS", "Arial", "Courier New", "Fixedsys", "MS Sans Serif"}) {
        for (int language = 0; language < words::languageCount; ++language) {
            const QString face = fontFamily(QString::fromLatin1(name), language);
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language) + ": " + face.toStdString());
            ASSERT_TRUE(QFontDatabase::hasFamily(face));
            for (const bool bold : {false, true}) {
                QFont font(face);
                font.setBold(bold);
                const QRawFont raw = QRawFont::fromFont(font);
                ASSERT_EQ(raw.familyName(), face);
                QString missing;
                for (std::size_t row = 0; row < words::wordCount; ++row) {
                    const auto text = words::text(static_cast<words::Word>(row), language);
                    for (const char32_t letter : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4()) {
                        if (letter >= U' ' && !raw.supportsCharacter(letter) && !missing.contains(QChar(letter))) {
                            missing += QString::fromUcs4(&letter, 1);
                        }
                    }
                }
                EXPECT_TRUE(missing.isEmpty()) << (bold ? "bold: " : "regular: ") << missing.toStdString();
            }
        }
    }
}

// The table places its texts by the top of the line, so a companion must keep the line of the
// face it replaces: a taller ascent pushes the numbers out of their boxes. An eighth of the size
// is a pixel or two at the sizes the table draws, and the closest monospaced CJK face needs it.
TEST_F(FontFamiliesTest, CompanionsKeepTheLineOfTheirStandIns) {
    for (const char* name : {"Comic Sans MS", "Arial", "Courier New", "Fixedsys", "MS Sans Serif"}) {
        QFont standIn(fontFamily(QString::fromLatin1(name), words::englishLanguage));
        standIn.setPixelSize(40);
        const QFontMetricsF expected(standIn);
        for (int language = 0; language < words::languageCount; ++language) {
            QFont companion(fontFamily(QString::fromLatin1(name), language));
            companion.setPixelSize(40);
            const QFontMetricsF metrics(companion);
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language) + ": " +
                         companion.family().toStdString());
            EXPECT_NEAR(metrics.ascent(), expected.ascent(), 40 / 8.0);
            EXPECT_NEAR(metrics.descent(), expected.descent(), 40 / 8.0);
        }
    }
}

}  // namespace

}  // namespace torlin::presentation
