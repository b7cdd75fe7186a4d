/*
 * Paints each entry of the language list. The item's background and selection are drawn through
 * the view's style with the text cleared. The flag is drawn 2 pixels in from the top-left corner,
 * and the name is drawn from x = 20 in the highlighted or the normal text colour. sizeHint widens
 * the natural size by 20 pixels and keeps rows at least 18 pixels high.
 */
#include "app/options/language_list.h"

#include <QApplication>
#include <QPainter>

namespace torlin::app {

LanguageListDelegate::LanguageListDelegate(QObject* parent, LanguageFlag flag)
    : QStyledItemDelegate(parent), flag_(std::move(flag)) {}

void LanguageListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // Clearing the text stops the style from drawing the name at its default place, where it would
    // overlap the flag.
    plain.text.clear();
    const QWidget* view = option.widget;
    // The view's style is used when the option names a widget, and the application style
    // otherwise.
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);

    const QRect entry = option.rect;
    if (flag_) {
        const QImage flag = flag_(index.row());
        // A null image, or no flag function at all, leaves the flag area empty.
        if (!flag.isNull()) painter->drawImage(entry.topLeft() + QPoint(FlagInset, FlagInset), flag);
    }
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The name colour follows the selection state, so it stays readable on the highlight.
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(entry.adjusted(NameLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
}

QSize LanguageListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    // The height is at least 18 pixels: a font 15 pixels high gives 18, one 21 pixels high gives
    // 21.
    return {natural.width() + NameLeft, std::max(EntryHeight, option.fontMetrics.height())};
}

}  // namespace torlin::app
