/*
 * Measures the texts of a window's visible controls against the room each control gives them. It
 * collects every text that does not fit, plus every control that lies outside the window. Each
 * kind of control is measured in its own font metrics and its own way: check boxes and radio
 * buttons add their indicator, labels drop rich-text markup, and lists, combo boxes and tab bars
 * check each item. describe turns the results into a single line for a failure message.
 */
#include "cut_off_texts.h"

#include "app/options_window.h"
#include "presentation/cards_button/button.h"
#include "presentation/cards_button/face.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocumentFragment>

namespace torlin::app::test {

namespace {

// Width of the box or circle plus the gap before the text, both taken from the control's style.
// Radio buttons use the exclusive-indicator metrics and everything else uses the check-box ones.
int indicatorRoom(const QWidget& control) {
    const bool radio = qobject_cast<const QRadioButton*>(&control) != nullptr;
    const QStyle* style = control.style();
    return style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &control) +
           style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                              &control);
}

}  // namespace

std::vector<CutOff> cutOffTexts(QWidget& window) {
    std::vector<CutOff> cut;
    // Records a text only when the width it needs exceeds the room available; equal widths fit.
    const auto check = [&](const QString& text, int needed, int available) {
        if (needed > available) cut.push_back({text, needed, available});
    };
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Hidden or zero-sized controls are skipped, since they show no text.
        if (!control->isVisible() || control->size().isEmpty()) continue;
        const QFontMetrics metrics = control->fontMetrics();
        if (auto* button = dynamic_cast<presentation::CardsButton*>(control)) {
            // A button shrinks a caption too wide for it; a third smaller is as far as it reads well.
            const QFont fitted = presentation::captionFont(button->size(), button->look(), button);
            // Compares font sizes rather than widths: the caption counts as cut when its fitted
            // size falls below two thirds of the look's size. For example, 12 px fitted down to 7
            // fails because 24 > 21, while 8 passes with 24 = 24.
            check(button->look().caption, button->look().font.pixelSize() * 2, fitted.pixelSize() * 3);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            check(box->text(), metrics.horizontalAdvance(box->text()) + indicatorRoom(*box), box->width());
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            check(radio->text(), metrics.horizontalAdvance(radio->text()) + indicatorRoom(*radio), radio->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            check(group->title(), metrics.horizontalAdvance(group->title()), group->width());
        } else if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap() && !label->text().isEmpty()) {
            // A link is measured as it reads, without its markup.
            const QString shown = label->textFormat() == Qt::RichText
                                      ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                      : label->text();
            check(shown, metrics.horizontalAdvance(shown), label->contentsRect().width());
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // The frame and the text margins of the style take a few pixels on each side.
            check(field->text(), metrics.horizontalAdvance(field->text()) + 8, field->contentsRect().width());
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            // Items of the "languages" list are drawn shifted right by the delegate's NameLeft, so
            // that offset counts toward each item's width.
            const int extra = list->objectName() == QStringLiteral("languages") ? LanguageListDelegate::NameLeft : 0;
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->item(row)->text();
                check(text, metrics.horizontalAdvance(text) + extra, list->viewport()->width());
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
            for (int item = 0; item < combo->count(); ++item) {
                const QString text = combo->itemText(item);
                // The last 20 pixels of the combo box are not counted as room for text.
                check(text, metrics.horizontalAdvance(text), combo->width() - 20);
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(control)) {
            for (int tab = 0; tab < bar->count(); ++tab) {
                // Tab texts are measured in the tab bar's own font metrics against each tab's own
                // rectangle.
                check(bar->tabText(tab), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)), bar->tabRect(tab).width());
            }
        }
        // Nothing may lie outside the window, which has a fixed height.
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        // The control's rectangle, mapped into window coordinates, must lie wholly inside the
        // window. The entry records its bottom edge against the window height.
        if (!window.rect().contains(inWindow)) {
            cut.push_back({control->metaObject()->className() + QStringLiteral(" outside the window"), inWindow.bottom(),
                           window.height()});
        }
    }
    return cut;
}

std::string describe(const std::vector<CutOff>& cut) {
    std::string text;
    for (const CutOff& one : cut) {
        // Each entry reads like "Name (120 > 100) ", including the trailing space.
        text += one.text.toStdString() + " (" + std::to_string(one.needed) + " > " + std::to_string(one.available) + ") ";
    }
    return text;
}

}  // namespace torlin::app::test
