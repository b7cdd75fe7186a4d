#pragma once

#include <optional>
#include <string_view>

namespace torlin::server {

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PictureSize, PictureSize) = default;
};

// The size written in a JPEG's frame header; nothing when the bytes are no JPEG. Reads the
// markers only, so the server needs no picture library.
std::optional<PictureSize> jpegSize(std::string_view bytes);

}  // namespace torlin::server
