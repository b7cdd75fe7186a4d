/*
 * Builds the club list's font: family from the fixed font name and language, 11 pixels high. Also
 * returns a width function that decodes Windows-1251 text and measures it in that font.
 */
#include "app/records_ui/records_text_measure.h"

#include "app/windows1251.h"
#include "presentation/fonts/font_families.h"

#include <QFontMetrics>

namespace torlin::app {

QFont clubListFont(const std::string& fixedFontName, int language) {
    QFont font(presentation::fontFamily(QString::fromStdString(fixedFontName), language));
    font.setPixelSize(11);
    return font;
}

records::TextMeasure textMeasure(const QFont& font) {
    // The lambda holds its own QFontMetrics copy, so the returned function does not depend on the
    // font passed in.
    return [metrics = QFontMetrics(font)](std::string_view text) {
        return metrics.horizontalAdvance(fromWindows1251(text));
    };
}

}  // namespace torlin::app
