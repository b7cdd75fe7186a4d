#pragma once

#include "extras/help/card_pictures.h"
#include "extras/help/help_pages.h"
#include "presentation/catalogue/catalogue.h"

#include <QDialog>
#include <QImage>
#include <QTextBrowser>

class QListWidget;

namespace torlin::app {

// The help's pages with their card pictures drawn at run time from the card style the
// player uses, so the help always shows the cards of the table.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QWidget* parent, const presentation::Catalogue& catalogue);

    // The language of the pages: its own help, else the English one.
    void setLanguage(int languageIndex) { language_ = languageIndex; }
    void setCardHeight(int pixels) { cardHeight_ = pixels; }
    // The page a link or the contents names; nothing for a name that is not a page.
    std::optional<help::Page> shownPage() const { return help::pageForLink(source().path().toStdString()); }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QImage drawPicture(const help::CardPicture& picture) const;
    QImage face(engine::CardCode card) const;

    const presentation::Catalogue& catalogue_;
    int language_ = 0;
    int cardHeight_ = 72;
};

// The help window: the contents list beside the page. It stays open beside the game.
class HelpWindow final : public QDialog {
public:
    HelpWindow(QWidget* parent, const presentation::Catalogue& catalogue);

    void showPage(help::Page page);
    // Titles and the page in a language; the page shown stays.
    void applyTexts(int languageIndex);
    // Sized after the main window's client area, in each of its window sizes.
    void fitTo(QSize mainClientSize);

    HelpBrowser* browser() const { return browser_; }
    QListWidget* contentsList() const { return contents_; }

private:
    // Selects the page shown in the contents list.
    void followPage(const QUrl& source);

    QListWidget* contents_;
    HelpBrowser* browser_;
};

}  // namespace torlin::app
