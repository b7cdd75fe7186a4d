#include "presentation/fonts/font_families.h"

#include "settings/language.h"

#include <QFontDatabase>
#include <QList>
#include <array>
#include <utility>

namespace torlin::presentation {

namespace {

constexpr int chineseLanguage = 5;
constexpr int japaneseLanguage = 8;
constexpr int koreanLanguage = 9;

QString standIn(const QString& name) {
    static const std::array<std::pair<QString, QString>, 5> Substitutes{{
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
    }};
    for (const auto& [original, substitute] : Substitutes) {
        if (name.compare(original, Qt::CaseInsensitive) == 0) return substitute;
    }
    return name;
}

QFontDatabase::WritingSystem writingSystemOf(int language) {
    switch (language) {
    case words::russianLanguage: return QFontDatabase::Cyrillic;
    case chineseLanguage: return QFontDatabase::SimplifiedChinese;
    case japaneseLanguage: return QFontDatabase::Japanese;
    case koreanLanguage: return QFontDatabase::Korean;
    default: return QFontDatabase::Latin;
    }
}

// Companions of an open, plain manner whose line heights match the stand-ins', since the table
// places its texts by the top of the line: PT Sans, made for Russian, and WenQuanYi Micro Hei
// for the Chinese, Japanese and Korean texts.
QString companion(const QString& face, int language) {
    const bool fixedPitch = QFontDatabase::isFixedPitch(face);
    switch (language) {
    case chineseLanguage:
    case japaneseLanguage:
    case koreanLanguage:
        return fixedPitch ? QStringLiteral("WenQuanYi Micro Hei Mono") : QStringLiteral("WenQuanYi Micro Hei");
    default: return fixedPitch ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("PT Sans");
    }
}

}  // namespace

QString fontFamily(const QString& name, int language) {
    const QString face = standIn(name);
    // A face the machine lacks is left to the system's own substitution.
    if (!QFontDatabase::hasFamily(face) || QFontDatabase::writingSystems(face).contains(writingSystemOf(language))) {
        return face;
    }
    return companion(face, language);
}

}  // namespace torlin::presentation
