#pragma once

#include <QImage>
#include <QStyledItemDelegate>
#include <functional>

namespace torlin::app {

// A language's small flag, by language index; a null image draws no flag.
using LanguageFlag = std::function<QImage(int languageIndex)>;

// An entry of the options window's language list: the language's flag 2 pixels from the
// entry's left and top edges, and its name on one line, vertically centred, from 20 pixels.
class LanguageListDelegate final : public QStyledItemDelegate {
public:
    static constexpr int FlagInset = 2;
    static constexpr int NameLeft = 20;
    static constexpr int EntryHeight = 18;

    LanguageListDelegate(QObject* parent, LanguageFlag flag);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    LanguageFlag flag_;
};

}  // namespace torlin::app
