/*
 * Checks the About and Support dialogs against the design resources. Every design and language
 * must lay out its texts uncut, the titles must come from the design library, and the About rows
 * and links must carry the expected texts. The Support window must list its accounts read-only,
 * and the main window must open both dialogs. The fixture builds a fresh RecordsUiContext per
 * design and language from its two resource libraries, and each test constructs the dialogs
 * directly from it. The last test goes through the shared WindowTest fixture instead, answering
 * each modal as it opens.
 */
#include "window_fixture.h"

#include "cut_off_texts.h"

#include "app/extras_ui/about_window.h"
#include "app/extras_ui/support_window.h"
#include "app/records_ui/record_pictures.h"
#include "app/word_text.h"
#include "extras/support/support_accounts.h"
#include "presentation/resources/own_resources.h"
#include "settings/language.h"
#include "support/window_tests.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace torlin::app::test {

namespace {

using words::Word;

// One row of the design table: a name used in traces and screenshot file names, the auxiliary
// window design number copied into the context, and whether purple windows are switched on.
struct Design {
    const char* name;
    int auxiliaryWindowDesign;
    bool purple;
};

// Three numbered designs plus a purple one that reuses design 2. Tests index this array directly,
// so Designs[1] means design 2 and Designs[3] the purple one; reordering it changes what each test
// checks.
constexpr Design Designs[] = {
    {"design1", 1, false}, {"design2", 2, false}, {"design3", 3, false}, {"purple", 2, true}};

// QImage equality takes the format into account as well as the pixels, so both sides are brought
// to ARGB32 before the title pictures are compared.
QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Returns the first descendant label whose text matches exactly, or nullptr when none does, so a
// test can check that a row exists without knowing the layout.
QLabel* labelWithText(const QWidget& window, const QString& text) {
    for (auto* label : window.findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

}  // namespace

class ExtrasWindowsTest : public ::testing::Test {
protected:
    // Widgets need a QApplication before the first of them is built; it is ensured once for the
    // whole suite.
    static void SetUpTestSuite() { torlin::test::ensureApplication(); }

    // Each call fills a new context with pointers to the fixture's two libraries, so every window
    // built from it must be gone before the fixture is.
    RecordsUiContext context(const Design& design, int language) const {
        RecordsUiContext context;
        context.own = &own_;
        context.design = &design_;
        context.language = language;
        context.auxiliaryWindowDesign = design.auxiliaryWindowDesign;
        context.purpleWindows = design.purple;
        return context;
    }

    // The program's own resources are read from bytes compiled into it and need no file on disk;
    // the design library below must be opened successfully, which the tests assert first.
    presentation::ResourceLibrary own_ = presentation::ResourceLibrary::fromMemory(presentation::ownResourceBytes());
    // The design library the build packs beside the test programs.
    presentation::ResourceLibrary design_ = presentation::ResourceLibrary::openByName(
        "QimCGraph1.dll", QCoreApplication::applicationDirPath().toStdString());
};

// Runs on the virtual display too, which saves the pictures.
class ExtrasWindowsScreenshotTest : public ExtrasWindowsTest {};

// Builds both dialogs for each of the four designs and each language, shows them, and checks that
// no text is cut off. The scoped trace names the design and language in every failure message.
TEST_F(ExtrasWindowsScreenshotTest, AboutAndSupportShowEveryTextWholeInEveryDesignAndLanguage) {
    ASSERT_TRUE(design_.isOpen());
    for (const Design& design : Designs) {
        for (int language = 0; language < words::languageCount; ++language) {
            SCOPED_TRACE(std::string(design.name) + " language " + std::to_string(language));
            // Passing an empty stem gives the language's part of a resource name, which keeps the
            // screenshots of different languages apart.
            const QString code = QString::fromStdString(words::resourceName("", language));
            AboutWindow about(nullptr, context(design, language), QStringLiteral("http://127.0.0.1:25680/"));
            SupportWindow support(nullptr, context(design, language));
            for (QDialog* window : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&support)}) {
                window->show();
                // Showing alone leaves the layout pending; processing events lets it run, and
                // cutOffTexts needs the final geometry.
                QApplication::processEvents();
                const auto cut = cutOffTexts(*window);
                EXPECT_TRUE(cut.empty()) << describe(cut);
            }
            EXPECT_EQ(about.windowTitle(), wordText(Word::About, language));
            EXPECT_EQ(support.windowTitle(), wordText(Word::Support, language));
            EXPECT_FALSE(about.title().picture().isNull());
            EXPECT_FALSE(support.title().picture().isNull());
            // Screenshots are saved only for languages 0 and 1, which gives eight pictures per
            // dialog: four designs times two languages.
            if (language <= 1) {
                torlin::test::saveScreenshot(about, QStringLiteral("about_window_%1%2").arg(design.name, code));
                torlin::test::saveScreenshot(support, QStringLiteral("support_window_%1%2").arg(design.name, code));
            }
        }
    }
}

// Compares the titles with the pictures the design library holds for that word and language, then
// pins the sizes that differ by design.
TEST_F(ExtrasWindowsTest, EachDesignDrawsItsOwnTitle) {
    ASSERT_TRUE(design_.isOpen());
    // Language index 1 is treated as Russian here, as in the accounts test below.
    const int russian = 1;
    AboutWindow pictured(nullptr, context(Designs[0], russian), {});
    SupportWindow supportPictured(nullptr, context(Designs[0], russian));
    // In design 1 the About and Support titles must match, pixel for pixel, the library's pictures
    // for the About and SupportUs stems in that language.
    EXPECT_EQ(comparable(pictured.title().picture()),
              comparable(recordPicture(&design_, words::resourceName("About", russian))));
    EXPECT_EQ(comparable(supportPictured.title().picture()),
              comparable(recordPicture(&design_, words::resourceName("SupportUs", russian))));
    // The plate and the ribbon of the support window are the wide ones.
    SupportWindow plate(nullptr, context(Designs[1], russian));
    // In design 2 the support plate is 430 pixels wide; in design 3 the ribbons are 300 by 100 for
    // Support and 280 by 90 for About.
    EXPECT_EQ(plate.title().picture().width(), 430);
    SupportWindow ribbon(nullptr, context(Designs[2], russian));
    EXPECT_EQ(ribbon.title().picture().size(), QSize(300, 100));
    AboutWindow aboutRibbon(nullptr, context(Designs[2], russian), {});
    EXPECT_EQ(aboutRibbon.title().picture().size(), QSize(280, 90));
    // The purple flag changes the title kind and paints the window background black, although the
    // design number underneath is still 2.
    SupportWindow purple(nullptr, context(Designs[3], russian));
    EXPECT_EQ(purple.title().kind(), WindowDesignKind::Purple);
    EXPECT_EQ(purple.palette().color(QPalette::Window), QColor(Qt::black));
}

// Uses design 2 in language 0. The site address passed in must reappear as the site link's href,
// while the mail address comes from the window itself.
TEST_F(ExtrasWindowsTest, AboutNamesTheVersionThanksAndLinksAndClosesWithEscape) {
    const QString site = QStringLiteral("http://games.torlin.example/");
    AboutWindow about(nullptr, context(Designs[1], 0), site);
    EXPECT_NE(labelWithText(about, QStringLiteral("V 5.7f")), nullptr);
    for (const Word row : {Word::CreditGame, Word::CreditCards, Word::CreditFonts, Word::CreditSounds, Word::CreditMusic,
                           Word::OfficialSite, Word::EMail}) {
        EXPECT_NE(labelWithText(about, wordText(row, 0)), nullptr) << wordText(row, 0).toStdString();
    }
    EXPECT_EQ(about.thanks()->text(), wordText(Word::CreditThanks, 0));
    EXPECT_EQ(about.thanks()->toolTip(), QStringLiteral("More in detail in the help"));
    EXPECT_TRUE(about.siteLink()->text().contains(QStringLiteral("href=\"http://games.torlin.example/\"")));
    EXPECT_TRUE(about.emailLink()->text().contains(QStringLiteral("href=\"mailto:support@torlin.example\"")));

    // Escape closes the dialog through QDialog's reject handling, so the window is hidden and its
    // result is Rejected.
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Rejected);
}

// Four account rows, each a caption and a field, are compared in a fixed order with the texts the
// window must show, and every field must be read-only.
TEST_F(ExtrasWindowsTest, SupportShowsTheFourDecipheredAccountsReadOnlyUnderTheirBars) {
    SupportWindow support(nullptr, context(Designs[1], 0));
    const QString expected[][2] = {{QStringLiteral("YooMoney:"), QStringLiteral("4100 1100 0000 0000")},
                                   {QStringLiteral("Sberbank:"), QStringLiteral("2202 2000 0000 0000")},
                                   {QStringLiteral("Tinkoff:"), QStringLiteral("2200 7000 0000 0000")},
                                   {QStringLiteral("PayPal Direct:"), QStringLiteral("support@torlin.example")}};
    // These are ASSERTs rather than EXPECTs because the loop below indexes four rows and would run
    // past a shorter list.
    ASSERT_EQ(support.accountFields().size(), 4U);
    ASSERT_EQ(support.accountCaptions().size(), 4U);
    for (std::size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(support.accountCaptions()[line]->text(), expected[line][0]);
        EXPECT_EQ(support.accountFields()[line]->text(), expected[line][1]);
        EXPECT_TRUE(support.accountFields()[line]->isReadOnly());
    }
    // The service's own spelling in Russian; the other languages' faces have no Cyrillic.
    SupportWindow russian(nullptr, context(Designs[1], 1));
    EXPECT_EQ(russian.accountCaptions()[0]->text(), QStringLiteral("ЮMoney:"));
    // Two request lines, each bold italic at 18 pixels in the colour 128, 0, 0.
    ASSERT_EQ(support.requestLines().size(), 2U);
    EXPECT_EQ(support.requestLines()[0]->text(), QStringLiteral("We have been working on this game for a long time"));
    EXPECT_EQ(support.requestLines()[1]->text(), QStringLiteral("and we will be happy to get the financial support!"));
    for (const QLabel* line : support.requestLines()) {
        EXPECT_TRUE(line->font().bold());
        EXPECT_TRUE(line->font().italic());
        EXPECT_EQ(line->font().pixelSize(), 18);
        EXPECT_EQ(line->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
}

// The main window's side: "About" in the context menu, and the support window's entry point.
class ExtrasMainWindowTest : public WindowTest {};

// Goes through the real main window. Each answerer records which dialog class opened and closes
// it, so the blocking exec call returns and the test can go on.
TEST_F(ExtrasMainWindowTest, TheContextMenuOpensAboutAndTheGiftPictureTheSupportWindow) {
    window_ = makeWindow({});
    leaveStartScreen();
    bool aboutShown = false;
    // The answerer has to be armed before the menu choice, because the dialog opens modally inside
    // that call.
    answerNextModal([&](QWidget* modal) {
        aboutShown = dynamic_cast<AboutWindow*>(modal) != nullptr;
        modal->close();
    });
    EXPECT_TRUE(chooseFromContextMenu(*window_, QStringLiteral("About")));
    EXPECT_TRUE(aboutShown);

    // The effects are cleared so that the front entry is the sound played on opening the support
    // window and not an earlier one.
    sound_.effects.clear();
    bool supportShown = false;
    answerNextModal([&](QWidget* modal) {
        supportShown = dynamic_cast<SupportWindow*>(modal) != nullptr;
        modal->close();
    });
    window_->showSupport();
    EXPECT_TRUE(supportShown);
    ASSERT_FALSE(sound_.effects.empty());
    EXPECT_EQ(sound_.effects.front().name, "WOpenFo");
}

}  // namespace torlin::app::test
