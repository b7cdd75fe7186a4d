/*
 * Drives the help window through the main window. The context menu and F1 open it on the topic of
 * the current screen or game step, and the contents list and the browser's links stay in step.
 * Every language gets its own help with no message box first, and every page draws each picture it
 * names at two window sizes. Before each test the fixture creates the main window and leaves the
 * start screen. openHelpIn switches the language, reapplies the texts and opens the help while a
 * modal answerer catches any message box.
 */
#include "app/extras_ui/help_window.h"
#include "app/word_text.h"
#include "settings/language.h"
#include "support/window_tests.h"
#include "window_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace torlin::app::test {

namespace {

using help::Page;

// Language index used for the third screenshot; English and Russian have named constants in words,
// this one is given here.
constexpr int Chinese = 5;

// Every picture a page names, drawn: none may be missing.
std::vector<QString> missingPictures(HelpBrowser& browser) {
    // Walks every fragment of every block. An image fragment counts as drawn only when the
    // document's resource under its name is a non-null image at least 40 pixels tall, so a tiny
    // image is reported as well as an absent one.
    std::vector<QString> missing;
    int pictures = 0;
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            ++pictures;
            const QString name = format.toImageFormat().name();
            const QImage image = document->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
            if (image.isNull() || image.height() < 40) missing.push_back(name);
        }
    }
    return missing;
}

// Counts "<img " in the raw page HTML, searching again one character past each hit. A page with
// three tags must show three image fragments in the browser.
int pictureCount(const std::string_view html) {
    int count = 0;
    for (std::size_t at = html.find("<img "); at != std::string_view::npos; at = html.find("<img ", at + 1)) ++count;
    return count;
}

class HelpWindowTest : public WindowTest {
protected:
    // The base SetUp runs first so the fixture's fakes are ready before makeWindow uses them.
    void SetUp() override {
        WindowTest::SetUp();
        window_ = makeWindow({});
        leaveStartScreen();
    }

    // Right-clicks the window and chooses "Help" from its context menu.
    void chooseHelpFromContextMenu() {
        // The menu entry is found by the Help word in the window's current language, so a language
        // change must be applied before this is called; the right click lands at 700, 20.
        ASSERT_TRUE(chooseFromContextMenu(*window_, wordText(words::Word::Help, window_->settings().languageIndex),
                                          QPoint(700, 20)));
    }

    // Goes through the window's help window, so it may only be called once the help has been
    // opened.
    std::optional<Page> shownPage() const { return window_->helpWindow()->browser()->shownPage(); }

    // Opens the help in a language; the text of a box shown first, if any.
    std::optional<QString> openHelpIn(int language) {
        // Changing the index alone leaves the window's texts as they were; applyTexts brings the
        // window into the new language before the help opens.
        window_->settings().languageIndex = language;
        window_->applyTexts();
        std::optional<QString> boxText;
        // Armed before showHelp because a box would block inside that call. It accepts any message
        // box, keeps its text and leaves other modals alone.
        QTimer* poll = answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) return;
            boxText = box->text();
            box->accept();
        });
        window_->showHelp();
        // When no box text was caught, the poll is deleted here so that it cannot answer a modal
        // opened later in the test.
        if (!boxText) delete poll;
        return boxText;
    }
};

// Walks a game through its stages and checks the page chosen each time: contents in the menu,
// controls at the table before the first deal, rules once the second trick is reached, scoring
// when the deal is scored, and contents again back in the menu.
TEST_F(HelpWindowTest, TheContextMenuOpensTheTopicOfTheMenuOrOfTheGame) {
    chooseHelpFromContextMenu();
    ASSERT_NE(window_->helpWindow(), nullptr);
    EXPECT_TRUE(window_->helpWindow()->isVisible());
    EXPECT_EQ(shownPage(), Page::Contents);
    EXPECT_EQ(window_->helpWindow()->contentsList()->currentRow(), static_cast<int>(Page::Contents));
    window_->helpWindow()->close();

    // Logging in moves the window to the table screen, whose topic differs from the menu's.
    logIn(6, QStringLiteral("Helga"), QStringLiteral("pw"));
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Table);
    chooseHelpFromContextMenu();
    EXPECT_EQ(shownPage(), Page::Controls) << "the deal waits at its start: how to play";

    ASSERT_TRUE(playByClicksUntil([this] { return window_->engine().state().TrickNo == 2; }));
    // The tick notes the topic of the step.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->tableScreen()->helpTopic() == help::topic::Play; }));
    chooseHelpFromContextMenu();
    EXPECT_EQ(shownPage(), Page::Rules);

    ASSERT_TRUE(playByClicksUntil([this] { return window_->engine().state().Phase.is(engine::Stage::DealScored); }));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->tableScreen()->helpTopic() == help::topic::Scoring; }));
    chooseHelpFromContextMenu();
    EXPECT_EQ(shownPage(), Page::Scoring);

    // Back in the menu, the menu's topic again.
    answerNextModal([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes), Qt::LeftButton);
    });
    window_->exitToMenu();
    ASSERT_EQ(window_->shownScreen(), MainWindow::Screen::Menu);
    chooseHelpFromContextMenu();
    EXPECT_EQ(shownPage(), Page::Contents);
}

// F1 only reaches the window once it is active, hence the wait. Choosing a contents row then shows
// its page, and following a link to another page's anchor moves the contents row to that page.
TEST_F(HelpWindowTest, F1OpensTheHelpAndItsLinksAndContentsMove) {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    ASSERT_NE(window_->helpWindow(), nullptr);
    EXPECT_TRUE(window_->helpWindow()->isVisible());
    EXPECT_EQ(shownPage(), Page::Contents);

    HelpWindow& helpWindow = *window_->helpWindow();
    helpWindow.contentsList()->setCurrentRow(static_cast<int>(Page::Tricks));
    EXPECT_EQ(shownPage(), Page::Tricks);
    helpWindow.browser()->setSource(QUrl(QStringLiteral("scoring.html#spades")));
    EXPECT_EQ(helpWindow.contentsList()->currentRow(), static_cast<int>(Page::Scoring));
}

// Every language opens a help of its own, with no apology first.
TEST_F(HelpWindowTest, EveryLanguageOpensItsOwnHelpWithoutAnApology) {
    // openHelpIn returns text only when a message box appeared, so an empty optional means no
    // apology. The window title, the Rules entry of the contents list and the contents page must
    // all be in the chosen language.
    for (int language = 0; language < words::languageCount; ++language) {
        EXPECT_FALSE(openHelpIn(language)) << language;
        HelpWindow& helpWindow = *window_->helpWindow();
        EXPECT_EQ(helpWindow.windowTitle(), wordText(words::Word::Help, language));
        EXPECT_EQ(helpWindow.contentsList()->item(static_cast<int>(Page::Rules))->text(),
                  wordText(words::Word::HelpRules, language));
        EXPECT_TRUE(helpWindow.browser()->toPlainText().contains(wordText(words::Word::HelpContents, language)))
            << language;
    }
}

// Every page of every language, at the small window's size and a larger one: every picture
// drawn from the cards in use, larger in the larger window.
TEST_F(HelpWindowTest, EveryPageDrawsAllItsPictures) {
    // For each language and both sizes, fitTo must give a width between 640 and the client width.
    // Every page must then draw all its pictures, and the images shown must equal the img tags of
    // that page's HTML in that language.
    for (int language = 0; language < words::languageCount; ++language) {
        openHelpIn(language);
        HelpWindow& helpWindow = *window_->helpWindow();
        int smallHeight = 0;
        for (QSize client : {QSize(760, 500), QSize(1280, 840)}) {
            helpWindow.fitTo(client);
            EXPECT_GE(helpWindow.width(), 640);
            EXPECT_LE(helpWindow.width(), client.width());
            for (const help::PageEntry& entry : help::Pages) {
                helpWindow.showPage(entry.page);
                ASSERT_EQ(shownPage(), entry.page);
                EXPECT_EQ(missingPictures(*helpWindow.browser()), std::vector<QString>{}) << entry.stem;
                int shown = 0;
                for (QTextBlock block = helpWindow.browser()->document()->begin(); block.isValid(); block = block.next()) {
                    for (auto it = block.begin(); !it.atEnd(); ++it) shown += it.fragment().charFormat().isImageFormat();
                }
                EXPECT_EQ(shown, pictureCount(help::pageHtml(entry.page, language))) << entry.stem;
            }
            // The stock picture's height at the small size is kept; at the larger size it must be
            // taller, so the pictures are redrawn for the window size.
            const QImage stock = helpWindow.browser()->document()->resource(QTextDocument::ImageResource,
                                                                      QUrl(QStringLiteral("stock:9S"))).value<QImage>();
            if (smallHeight == 0) {
                smallHeight = stock.height();
            } else {
                EXPECT_GT(stock.height(), smallHeight);
            }
        }
    }
}

TEST_F(HelpWindowTest, HelpWindowScreenshot) {
    // Three languages, each on the Tricks page scrolled to an anchor; the 50 ms wait lets the
    // scroll and the repaint settle before the grab.
    const std::pair<int, QString> shots[] = {{words::englishLanguage, QStringLiteral("help_english")},
                                             {words::russianLanguage, QStringLiteral("help_russian")},
                                             {Chinese, QStringLiteral("help_chinese")}};
    for (const auto& [language, name] : shots) {
        openHelpIn(language);
        HelpWindow& helpWindow = *window_->helpWindow();
        helpWindow.showPage(Page::Tricks);
        helpWindow.browser()->scrollToAnchor(QStringLiteral("winner"));
        QTest::qWait(50);
        torlin::test::saveScreenshot(helpWindow, name);
        EXPECT_FALSE(helpWindow.grab().isNull());
    }
    // The stock with its trump card and a sorted hand.
    openHelpIn(words::englishLanguage);
    // A fourth shot, in English, of the Rules page at the deal anchor.
    window_->helpWindow()->showPage(Page::Rules);
    window_->helpWindow()->browser()->scrollToAnchor(QStringLiteral("deal"));
    QTest::qWait(50);
    torlin::test::saveScreenshot(*window_->helpWindow(), QStringLiteral("help_english_deal"));
}

}  // namespace

}  // namespace torlin::app::test
