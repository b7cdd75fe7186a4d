/*
 * Inline helpers that the options tabs share to build fixed-width lists, and to show a choice from
 * code without firing its handlers. Widths are measured over every language's texts, so a list
 * sized once still fits after the language changes.
 */
#pragma once

#include "app/word_text.h"
#include "settings/language.h"
#include "settings/words.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <array>
#include <vector>

// Helpers the options window's tabs share for their lists and choices.
namespace torlin::app::options {

using words::Word;

// The QSignalBlocker keeps the row-change signal from reaching the tab's handler, so showing a
// setting does not write it back.
inline void selectRow(QListWidget* list, int row) {
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

inline void check(QButtonGroup* group, int item) {
    const QSignalBlocker quiet(group);
    if (QAbstractButton* button = group->button(item)) button->setChecked(true);
}

// The widest of the texts in any language, so that a list keeps its width when the language
// changes.
inline int widestText(const QFontMetrics& metrics, const std::vector<QString>& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// Rows repeat once per language, with language 0 first: 2 rows and 3 languages give 6 texts, each
// with the suffix appended.
template <std::size_t N>
std::vector<QString> inEveryLanguage(const std::array<Word, N>& rows, const QString& suffix = {}) {
    std::vector<QString> texts;
    for (int language = 0; language < words::languageCount; ++language) {
        for (Word row : rows) texts.push_back(wordText(row, language) + suffix);
    }
    return texts;
}

inline void fitListWidth(QListWidget* list, int textWidth) {
    constexpr int EntryMargins = 12;
    list->setFixedWidth(textWidth + EntryMargins + 2 * list->frameWidth() +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Entries start empty; their texts are set later by whoever renames the list.
inline QListWidget* makeList(QWidget* parent, std::size_t entries) {
    auto* list = new QListWidget(parent);
    for (std::size_t entry = 0; entry < entries; ++entry) list->addItem(QString());
    return list;
}

}  // namespace torlin::app::options
