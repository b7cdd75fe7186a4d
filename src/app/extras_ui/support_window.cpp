/*
 * Builds the support dialog: the design title with its decoration, two italic request lines, then
 * a caption bar above a read-only field for each payment account, and an Ok button. Each caption
 * and its field share one width, computed from both texts so that neither is cut. The widgets are
 * kept in vectors in creation order for the accessors.
 */
#include "app/extras_ui/support_window.h"

#include "app/records_ui/ok_button.h"
#include "app/word_text.h"
#include "extras/support/support_accounts.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace torlin::app {

namespace {

using words::Word;

constexpr int TextPixels = 18;
constexpr int CaptionBarHeight = 26;
constexpr int FieldMargin = 24;
constexpr int DecorationIntervalMs = 60;
// Dark red on the grey face; on the purple design's black a light red keeps the lines legible.
const QColor RequestColour(128, 0, 0);
const QColor PurpleRequestColour(255, 120, 120);

// The service's name in white, centred on the red speech bar stretched to the line's width.
class CaptionBar final : public QLabel {
public:
    // The palette's WindowText is the colour QLabel draws its text in, so the caption is white on
    // the bar.
    CaptionBar(QWidget* parent, const QString& text, QImage bar) : QLabel(text, parent), bar_(std::move(bar)) {
        setAlignment(Qt::AlignCenter);
        setFixedHeight(CaptionBarHeight);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
    }

protected:
    // The bar is stretched to the whole label rectangle with smooth scaling, then QLabel paints
    // the text on top. A null bar leaves a plain label. The painter lives inside the if block, so
    // it has ended before QLabel::paintEvent opens its own painter on the same widget.
    void paintEvent(QPaintEvent* event) override {
        if (!bar_.isNull()) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), bar_);
        }
        QLabel::paintEvent(event);
    }

private:
    QImage bar_;
};

}  // namespace

SupportWindow::SupportWindow(QWidget* parent, const RecordsUiContext& context) : QDialog(parent) {
    const int language = context.language;
    setUpAuxiliaryWindow(*this, context, wordText(Word::Support, language));

    auto* layout = new QVBoxLayout(this);
    // Kept for the title() accessor.
    title_ = makeWindowDesignTitle(*this, context,
                                   {.picture = "SupportUs",
                                    .ribbonPicture = "GFormThank",
                                    .ribbon = "GLenta300x100",
                                    .plateWidth = 430,
                                    .text = wordText(Word::SupportUs, language).toUpper(),
                                    .decoration = "GIcon48Thank",
                                    .decorationIntervalMs = DecorationIntervalMs});
    layout->addWidget(title_, 0, Qt::AlignHCenter);

    QFont font1(presentation::fontFamily(QString::fromStdString(context.mainFont), language));
    font1.setPixelSize(TextPixels);
    font1.setBold(true);
    // A copy of font1 is made italic, so font1 stays upright for the captions.
    QFont requestFont = font1;
    requestFont.setItalic(true);
    // Selects the request lines' colour; the purple design gets the light red.
    const bool purple = windowDesignKind(context) == WindowDesignKind::Purple;
    for (const Word row : {Word::SupportLine1, Word::SupportLine2}) {
        auto* line = new QLabel(wordText(row, language), this);
        line->setFont(requestFont);
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, purple ? PurpleRequestColour : RequestColour);
        line->setPalette(palette);
        layout->addWidget(line, 0, Qt::AlignHCenter);
        requestLines_.push_back(line);
    }

    // Read once and passed to every caption. Without own resources the image is null, which
    // CaptionBar draws as no bar.
    const QImage bar = context.own != nullptr ? presentation::readPngPicture(*context.own, "SPRedB") : QImage();
    for (const extras::support::PaymentAccount& payment : extras::support::paymentAccounts()) {
        auto* caption = new CaptionBar(this, wordText(payment.label, language), bar);
        caption->setFont(font1);
        auto* field = new QLineEdit(QString::fromStdString(payment.account), this);
        field->setReadOnly(true);
        // Each text is measured in its own widget's font, with FieldMargin added on both sides.
        // For example, a 150 px caption and a 260 px account give 260 + 48 = 308, which is raised
        // to the 320 minimum.
        const int width = std::max({caption->fontMetrics().horizontalAdvance(caption->text()),
                                    field->fontMetrics().horizontalAdvance(field->text())}) + 2 * FieldMargin;
        caption->setFixedWidth(std::max(width, 320));
        // Read after setFixedWidth, so the field gets exactly the caption's width.
        field->setFixedWidth(caption->width());
        // A 4 px gap separates each account from the one above it.
        layout->addSpacing(4);
        layout->addWidget(caption, 0, Qt::AlignHCenter);
        layout->addWidget(field, 0, Qt::AlignHCenter);
        captions_.push_back(caption);
        fields_.push_back(field);
    }

    addOkButton(*this, *layout, context);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace torlin::app
