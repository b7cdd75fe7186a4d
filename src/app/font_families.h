#pragma once

#include <QString>

namespace torlin::app {

// The font families the game names, mapped to the free fonts installed beside it.
QString fontFamily(const QString& name);

}  // namespace torlin::app
