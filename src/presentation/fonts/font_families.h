#pragma once

#include <QString>

namespace torlin::presentation {

// The face a text of the language is drawn in for one of the game's font names: the free
// stand-in installed for it, or, when the stand-in lacks the language's letters, a companion
// of a matching style that has them, so that no caption mixes two faces.
QString fontFamily(const QString& name, int language);

}  // namespace torlin::presentation
