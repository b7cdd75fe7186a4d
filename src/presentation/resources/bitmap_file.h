#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torlin::presentation {

// A bitmap resource is a .bmp file without its 14-byte file header, with the pixels
// directly after the colour table.

// The complete .bmp file for a bitmap resource, or nothing when its header is malformed.
std::optional<std::string> bitmapFileFromResource(std::string_view resource);

// The bitmap resource for a .bmp file, or nothing when the file is malformed.
std::optional<std::string> bitmapResourceFromFile(std::string_view file);

}  // namespace torlin::presentation
