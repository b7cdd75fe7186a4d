/*
 * Renders help pages and their card pictures on demand and keeps the contents list in step with
 * the shown page. HelpBrowser answers QTextBrowser's resource requests itself: page addresses
 * become help text in the current language, image addresses are parsed as card pictures and drawn
 * from the catalogue at the current card height, and anything else gets nothing. HelpWindow drives
 * it: choosing a row sets the browser's source, and sourceChanged selects the matching row back
 * with the list's signals blocked, so the two never loop. applyTexts and fitTo reload the shown
 * page so its text and pictures are rebuilt.
 */
#include "app/extras_ui/help_window.h"

#include "app/word_text.h"
#include "presentation/table/painter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace torlin::app {

namespace {

// Fractions of a card's size.
constexpr double HandOverlap = 0.6;   // the part of a hand card not covered by the next one
constexpr double RaisedBy = 0.2;      // a chosen card, or the card that takes a trick
constexpr double StockShift = 0.45;   // the trump card showing beside the stock
constexpr double TrickGap = 0.12;

// The help at the small window's size; the larger windows scale it up to twice that.
constexpr int BaseFontPixels = 14;
// Base sizes that fitTo multiplies by a factor between 1 and 2.
constexpr int BaseCardHeight = 72;
constexpr int BaseContentsWidth = 220;
constexpr QSize SmallestWindow{640, 440};
constexpr double WindowShare = 0.85;

const QColor WinnerFrame{200, 150, 0};
const QColor PassedSeat{150, 150, 150};

// A transparent canvas lets the page background show through the gaps between cards.
QImage transparentCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent, const presentation::Catalogue& catalogue)
    : QTextBrowser(parent), catalogue_(catalogue) {
    // Links are followed as new sources inside the browser rather than handed to the desktop.
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        // The name is percent-decoded first, so the parser sees the picture text as written in the
        // page.
        const auto picture = help::parseCardPicture(QUrl::fromPercentEncoding(name.toEncoded()).toStdString());
        if (!picture) return {};
        const QImage image = drawPicture(*picture);
        // A picture that cannot be drawn yields an empty variant and the page shows none.
        return image.isNull() ? QVariant() : QVariant(image);
    }
    if (type == QTextDocument::HtmlResource) {
        if (const auto page = help::pageForLink(name.path().toStdString())) {
            return fromUtf8(help::pageHtml(*page, language_));
        }
    }
    // The help reads nothing from outside the program.
    return {};
}

QImage HelpBrowser::face(engine::CardCode card) const {
    const QImage* picture = catalogue_.facePicture(card);
    if (picture == nullptr || picture->isNull()) return {};
    // Scaled to the card height; the width follows the face's aspect ratio.
    return picture->scaledToHeight(cardHeight_, Qt::SmoothTransformation);
}

QImage HelpBrowser::drawPicture(const help::CardPicture& picture) const {
    std::vector<QImage> faces;
    for (const help::PictureCard& card : picture.cards) {
        // An empty card stays as a null image, so faces keeps the same indices as picture.cards.
        if (card.code == engine::EmptyCard) {
            faces.emplace_back();
            continue;
        }
        faces.push_back(face(card.code));
        // One face that cannot be had drops the whole picture.
        if (faces.back().isNull()) return {};
    }
    const auto found = std::find_if(faces.begin(), faces.end(), [](const QImage& image) { return !image.isNull(); });
    if (found == faces.end()) return {};
    // The width is taken from the first real face; the layout treats every face as that size.
    const int faceWidth = found->width();
    const int faceHeight = cardHeight_;
    // E.g. a 72-pixel card is raised by lround(14.4) = 14 pixels.
    const int raise = static_cast<int>(std::lround(faceHeight * RaisedBy));

    switch (picture.kind) {
        case help::PictureKind::Hand: {
            // Each card starts 60% of a width after the last: five 50-pixel cards give step 30 and
            // a canvas 4 * 30 + 50 = 170 wide and 72 + 14 = 86 high; marked cards sit at the top,
            // others lowered by the raise.
            const int step = static_cast<int>(std::lround(faceWidth * HandOverlap));
            QImage canvas = transparentCanvas(step * static_cast<int>(faces.size() - 1) + faceWidth, faceHeight + raise);
            QPainter painter(&canvas);
            for (std::size_t i = 0; i < faces.size(); ++i) {
                painter.drawImage(static_cast<int>(i) * step, picture.cards[i].marked ? 0 : raise, faces[i]);
            }
            return canvas;
        }
        case help::PictureKind::Trick: {
            // The trump symbol is a third of a card high and centred beside the lowered cards.
            const QImage trump = catalogue_.smallSuitSymbol(presentation::suitIndex(picture.trump))
                                     .scaledToHeight(faceHeight / 3, Qt::SmoothTransformation);
            const int gap = static_cast<int>(std::lround(faceWidth * TrickGap));
            // The first card starts after the symbol and two gaps.
            const int first = trump.width() + 2 * gap;
            QImage canvas = transparentCanvas(first + static_cast<int>(faces.size()) * (faceWidth + gap), faceHeight + raise);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawImage(0, raise + (faceHeight - trump.height()) / 2, trump);
            for (std::size_t i = 0; i < faces.size(); ++i) {
                const int x = first + static_cast<int>(i) * (faceWidth + gap);
                if (faces[i].isNull()) {
                    // An empty seat is drawn as a dashed rounded frame in its slot.
                    painter.setPen(QPen(PassedSeat, 2, Qt::DashLine));
                    painter.drawRoundedRect(QRectF(x + 1, raise + 1, faceWidth - 2, faceHeight - 2), 6, 6);
                    continue;
                }
                // The winning card stays at the top with a gold frame; the others sit lowered.
                const int y = picture.cards[i].wins ? 0 : raise;
                painter.drawImage(x, y, faces[i]);
                if (picture.cards[i].wins) {
                    painter.setPen(QPen(WinnerFrame, 3));
                    painter.drawRoundedRect(QRectF(x + 1.5, y + 1.5, faceWidth - 3, faceHeight - 3), 6, 6);
                }
            }
            return canvas;
        }
        case help::PictureKind::Stock: {
            // The first face, turned a quarter round, lies under the stock, and the back is drawn
            // over it shifted right by 45% of the card height.
            const QImage trumpCard = faces.front().transformed(QTransform().rotate(90), Qt::SmoothTransformation);
            const QImage back = catalogue_.backPicture(catalogue_.backIndex(), false)
                                    .scaledToHeight(faceHeight, Qt::SmoothTransformation);
            if (back.isNull()) return {};
            const int shift = static_cast<int>(std::lround(faceHeight * StockShift));
            // The turned card is a face width high, so it is centred vertically within the card
            // height.
            QImage canvas = transparentCanvas(shift + back.width(), faceHeight);
            QPainter painter(&canvas);
            painter.drawImage(0, (faceHeight - trumpCard.height()) / 2, trumpCard);
            painter.drawImage(shift, 0, back);
            return canvas;
        }
    }
    return {};
}

HelpWindow::HelpWindow(QWidget* parent, const presentation::Catalogue& catalogue) : QDialog(parent) {
    contents_ = new QListWidget(this);
    contents_->setWordWrap(true);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Empty rows are placed for every page; applyTexts gives them their titles, and row i stands
    // for help::Pages[i].
    for (std::size_t i = 0; i < help::Pages.size(); ++i) contents_->addItem(QString());
    browser_ = new HelpBrowser(this, catalogue);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(contents_);
    layout->addWidget(browser_, 1);
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A cleared selection reports row -1, which opens nothing.
        if (row >= 0) showPage(help::Pages[static_cast<std::size_t>(row)].page);
    });
    // Told before `source()` changes, so the page is taken from the new address.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) { followPage(source); });
}

void HelpWindow::showPage(help::Page page) {
    // A page already shown is not set again, so it keeps its scroll position.
    if (browser_->shownPage() == page) return;
    browser_->setSource(QUrl(QString::fromUtf8(help::pageEntry(page).stem) + QStringLiteral(".html")));
}

void HelpWindow::followPage(const QUrl& source) {
    const auto page = help::pageForLink(source.path().toStdString());
    // Blocked so selecting the row does not fire currentRowChanged and set the source again.
    const QSignalBlocker quiet(contents_);
    // The row is the page's numeric value; an address that is no page leaves no row selected.
    contents_->setCurrentRow(page ? static_cast<int>(*page) : -1);
}

void HelpWindow::applyTexts(int languageIndex) {
    setWindowTitle(wordText(words::Word::Help, languageIndex));
    for (std::size_t i = 0; i < help::Pages.size(); ++i) {
        contents_->item(static_cast<int>(i))->setText(wordText(help::Pages[i].title, languageIndex));
    }
    browser_->setLanguage(languageIndex);
    // The reload runs loadResource again, so the page comes back in the new language.
    if (!browser_->source().isEmpty()) browser_->reload();
}

void HelpWindow::fitTo(QSize mainClientSize) {
    // E.g. a client area 750 high gives scale 1.5: 21-pixel font, 108-pixel cards and a 330-pixel
    // contents list; 400 high is clamped up to 1.0.
    const double scale = std::clamp(mainClientSize.height() / 500.0, 1.0, 2.0);
    const auto scaled = [scale](int base) { return static_cast<int>(std::lround(base * scale)); };
    QFont font = browser_->font();
    font.setPixelSize(scaled(BaseFontPixels));
    browser_->setFont(font);
    contents_->setFont(font);
    contents_->setFixedWidth(scaled(BaseContentsWidth));
    browser_->setCardHeight(scaled(BaseCardHeight));
    // 85% of the main client area, at least 640 by 440: 1000 by 750 gives 850 by 637.
    resize(std::max(SmallestWindow.width(), static_cast<int>(mainClientSize.width() * WindowShare)),
           std::max(SmallestWindow.height(), static_cast<int>(mainClientSize.height() * WindowShare)));
    // The reload redraws the card pictures at the new card height.
    if (!browser_->source().isEmpty()) browser_->reload();
}

}  // namespace torlin::app
