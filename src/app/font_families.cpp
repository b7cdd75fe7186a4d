/*
 * Maps a font family name to its substitute from a fixed five-entry table, compared without regard
 * to case, so "arial" and "Arial" both give the substitute. A name not in the table is returned as
 * given.
 */
#include "app/font_families.h"

#include <array>
#include <utility>

namespace torlin::app {

QString fontFamily(const QString& name) {
    // Built once, on the first call.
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

}  // namespace torlin::app
