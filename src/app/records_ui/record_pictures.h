#pragma once

#include "app/records_ui/records_ui_context.h"
#include "presentation/resources/resource_library.h"

#include <QByteArray>
#include <QImage>
#include <string_view>

namespace torlin::app {

// A picture stored as PNG data or as a bitmap; a null image when the library lacks it.
QImage recordPicture(const presentation::ResourceLibrary* library, std::string_view name);

// The bytes of a GIF resource; empty when the library lacks it.
QByteArray recordAnimation(const presentation::ResourceLibrary* library, std::string_view name);

}  // namespace torlin::app
