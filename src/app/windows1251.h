#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace torlin::app {

// Record files, card codes and names are Windows-1251 bytes; the window shows QStrings.
QString fromWindows1251(std::string_view bytes);
// Characters without a Windows-1251 byte become "?".
std::string toWindows1251(const QString& text);

// Word-table texts are UTF-8.
inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace torlin::app
