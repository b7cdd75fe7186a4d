#pragma once

#include "presentation/resources/resource_library.h"

#include <QCursor>
#include <optional>
#include <string_view>

namespace torlin::app {

// A cursor of the own resources: a .cur file as raw data, or the first frame of an animated
// cursor. Nothing when the resource is missing or cannot be read.
std::optional<QCursor> loadCursor(const presentation::ResourceLibrary& library, std::string_view name);

}  // namespace torlin::app
