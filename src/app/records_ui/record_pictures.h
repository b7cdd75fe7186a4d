#pragma once

#include "app/records_ui/records_ui_context.h"
#include "presentation/resources/resource_library.h"

#include <QByteArray>
#include <QImage>
#include <string_view>

namespace torlin::app {

// A picture stored as PNG data or as a bitmap; a null image when the library lacks it.
QImage recordPicture(const presentation::ResourceLibrary* library, std::string_view name);

// A window's title picture in the language of `context`: `firstDesign` in the first window
// design, `alternativeDesign` otherwise. Null when the design library lacks it.
QImage windowTitlePicture(const RecordsUiContext& context, std::string_view firstDesign,
                          std::string_view alternativeDesign);

// The bytes of a GIF resource; empty when the library lacks it.
QByteArray recordAnimation(const presentation::ResourceLibrary* library, std::string_view name);

}  // namespace torlin::app
