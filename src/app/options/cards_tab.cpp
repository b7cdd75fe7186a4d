/*
 * Builds the card face page: a list of face style names, a label showing four overlapping sample
 * cards, and download buttons for three card libraries. Picking a row stores it as settings
 * faceStyle and runs loadFaces; if that fails, the list is reselected at whatever faceStyle the
 * settings now hold. The samples are then redrawn from services_.sampleCard, one image per slot.
 * faceStyleName maps a style index to its word in the same row order as the list.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"
#include "presentation/catalogue/styles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QPainter>

namespace torlin::app {

namespace {

using words::Word;

// Cards are placed every 63 pixels but are 69 wide, so each card overlaps the next by 6 pixels.
constexpr int SampleCardSpacing = 63;
constexpr int SampleCardCount = 4;
constexpr QSize SampleCardSize(69, 94);

constexpr std::array<Word, presentation::FaceStyleCount> FaceStyleNames{
    Word::Classical1,   Word::Medieval1,   Word::Modern,          Word::AncientEgypt,   Word::Baronesse,
    Word::Celtic,       Word::Corona,      Word::Crown,           Word::EnglishPattern, Word::Frankfurt,
    Word::HistoricalCostumes, Word::NativeAmericans, Word::OldGardenRoses, Word::ParisStyle, Word::Royal,
    Word::Shakespeare,  Word::BigBen,      Word::FourReigns,      Word::LargePrintLondon, Word::Classical2,
    Word::Hearts,       Word::Seasons,     Word::RhineStyle,      Word::Medieval2,      Word::Doods,
    Word::Playboy,      Word::Epic,        Word::Ussr,            Word::Plastic,        Word::SkatGermanSuits,
    Word::SkatTournamentSuits, Word::SkatFrenchSuits, Word::WhitePalekh, Word::Diana,  Word::Princely,
    Word::ForSolitaires, Word::Satin,      Word::Slavic,          Word::Maya,           Word::Bast,
    Word::French,       Word::GnomeStyle,  Word::Spanish1,        Word::Spanish2,       Word::Spanish4,
    Word::Chinese,      Word::Italian,     Word::Czech};

}  // namespace

// "Cards": the face styles with four sample cards and the three card libraries.

Word faceStyleName(int faceStyle) { return FaceStyleNames[static_cast<std::size_t>(faceStyle)]; }

QWidget* OptionsWindow::cardsTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    faceStyles_ = options::makeList(tab, FaceStyleNames.size());
    lists_.push_back({faceStyles_, {FaceStyleNames.begin(), FaceStyleNames.end()}});
    // Every row gets a fixed height of 18 pixels.
    for (int row = 0; row < faceStyles_->count(); ++row) faceStyles_->item(row)->setSizeHint(QSize(0, 18));
    options::fitListWidth(faceStyles_, options::widestText(faceStyles_->fontMetrics(), options::inEveryLanguage(FaceStyleNames)));
    // The stored style is selected before connecting, so the initial selection does not run
    // loadFaces.
    options::selectRow(faceStyles_, settings_.faceStyle);
    connect(faceStyles_, &QListWidget::currentRowChanged, this, &OptionsWindow::chooseFaceStyle);
    layout->addWidget(faceStyles_);

    auto* right = new QVBoxLayout;
    samples_ = new QLabel(tab);
    // Width 63 × 3 + 69 = 258 reaches exactly the right edge of the fourth card; height is one
    // card, 94.
    samples_->setFixedSize(SampleCardSpacing * (SampleCardCount - 1) + SampleCardSize.width(), SampleCardSize.height());
    right->addWidget(samples_, 0, Qt::AlignHCenter);
    right->addStretch(1);
    auto* downloads = new QHBoxLayout;
    // Each pair is a library file name and the short caption shown on its button.
    for (const auto& [file, text] : {std::pair{"QimCards06A.dll", "06A"}, std::pair{"QimCards06B.dll", "06B"},
                                     std::pair{"QimCards06C.dll", "06C"}}) {
        downloads->addWidget(addDownloadButton(tab, file, QString::fromLatin1(text), false));
    }
    right->addLayout(downloads);
    layout->addLayout(right, 1);
    return tab;
}

void OptionsWindow::chooseFaceStyle(int style) {
    // A row of -1 arrives when the list has no current row and is ignored.
    if (style < 0) return;
    settings_.faceStyle = style;
    // A missing library puts the own art back in the settings.
    if (effects_.loadFaces && !effects_.loadFaces()) options::selectRow(faceStyles_, settings_.faceStyle);
    // The samples are redrawn whether or not the faces loaded.
    drawSampleCards();
}

void OptionsWindow::drawSampleCards() {
    // The image starts fully transparent, so slots with a null image, or all slots when sampleCard
    // is unset, stay empty.
    QImage picture(samples_->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (services_.sampleCard) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int slot = 0; slot < SampleCardCount; ++slot) {
            const QImage face = services_.sampleCard(slot);
            // Each face is scaled into a 69 × 94 rectangle at x = slot × 63, e.g. slot 3 at x =
            // 189, with smooth scaling.
            if (!face.isNull()) painter.drawImage(QRect(QPoint(slot * SampleCardSpacing, 0), SampleCardSize), face);
        }
    }
    samples_->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace torlin::app
