/*
 * Builds the about dialog top to bottom in one vertical layout: the designed title, a centred row
 * of icon and caption, the version, one label per credit word and the note of thanks, a two-row
 * grid of site and e-mail links, and the Ok button. The pointers it keeps to the title, the thanks
 * label and the two links are what the header's accessors return; every other widget is owned by
 * the dialog through Qt parenting.
 */
#include "app/extras_ui/about_window.h"

#include "app/records_ui/ok_button.h"
#include "app/records_ui/record_pictures.h"
#include "app/word_text.h"
#include "extras/support/support_accounts.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"
#include "settings/language.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace torlin::app {

namespace {

using words::Word;

// The credit words, each shown as its own label under the version in this order.
constexpr Word CreditRows[] = {Word::CreditGame, Word::CreditCards, Word::CreditFonts, Word::CreditSounds,
                               Word::CreditMusic};

QLabel* pictureLabel(QWidget* parent, const QImage& picture) {
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    return label;
}

// A link that the desktop opens: the browser for the site, the mail program for the address.
QLabel* linkLabel(QWidget* parent, const QString& url, const QString& shown) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), shown.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Activation is routed through the desktop services, so a "mailto:" address reaches the mail
    // program just as a web address reaches the browser.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent, const RecordsUiContext& context, const QString& officialSite)
    : QDialog(parent) {
    const int language = context.language;
    setUpAuxiliaryWindow(*this, context, wordText(Word::About, language));

    auto* layout = new QVBoxLayout(this);
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "About",
                                    .ribbonPicture = "GFormAbout",
                                    .ribbon = "GLenta280x090",
                                    .plateWidth = 300,
                                    .text = wordText(Word::About, language).toUpper(),
                                    .decoration = "GIcon48"});
    layout->addWidget(title_, 0, Qt::AlignHCenter);

    // The game's own caption beside its icon, and the version under them.
    auto* head = new QHBoxLayout;
    // The stretches on both sides keep the icon and the caption centred together as one pair.
    head->addStretch(1);
    head->addWidget(pictureLabel(this, recordPicture(context.design, "GIcon48")));
    // The caption picture is read from the own resource library under a per-language name; without
    // a library the row shows only the icon.
    if (context.own != nullptr) {
        head->addWidget(pictureLabel(this, presentation::readPngPicture(*context.own, words::resourceName("Cap", language))));
    }
    head->addStretch(1);
    layout->addLayout(head);
    // The version uses the main font's family for the language, at 18 pixels and bold.
    QFont versionFont(presentation::fontFamily(QString::fromStdString(context.mainFont), language));
    versionFont.setPixelSize(18);
    versionFont.setBold(true);
    auto* version = new QLabel(QString::fromLatin1(AboutVersion), this);
    version->setFont(versionFont);
    layout->addWidget(version, 0, Qt::AlignHCenter);

    for (const Word row : CreditRows) layout->addWidget(new QLabel(wordText(row, language), this));
    thanks_ = new QLabel(wordText(Word::CreditThanks, language), this);
    thanks_->setToolTip(wordText(Word::MoreInHelp, language));
    layout->addWidget(thanks_);

    auto* links = new QGridLayout;
    links->addWidget(new QLabel(wordText(Word::OfficialSite, language), this), 0, 0);
    site_ = linkLabel(this, officialSite, officialSite);
    links->addWidget(site_, 0, 1);
    links->addWidget(new QLabel(wordText(Word::EMail, language), this), 1, 0);
    const QString email = QString::fromStdString(extras::support::contactEmail());
    // The link target carries the "mailto:" prefix while the label shows the bare address.
    email_ = linkLabel(this, QStringLiteral("mailto:") + email, email);
    links->addWidget(email_, 1, 1);
    // Only column 1 takes spare width, so the word labels in column 0 stay as narrow as their
    // text.
    links->setColumnStretch(1, 1);
    layout->addLayout(links);

    addOkButton(*this, *layout, context);
    // The dialog is fixed at its layout's size hint, so it cannot be resized by hand but still
    // grows with longer translated texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace torlin::app
