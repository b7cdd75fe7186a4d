#pragma once

#include "presentation/resources/resource_name.h"

#include <string>
#include <vector>

namespace torlin::respack {

// One resource as it goes into a library: a .bmp file for bitmaps, the raw bytes otherwise.
struct PackedResource {
    presentation::ResourceType type;
    std::string name;
    std::string bytes;
};

using ResourceSet = std::vector<PackedResource>;

// A generator makes one family of resources; a library is the union of its generators.
using Generator = ResourceSet (*)();

}  // namespace torlin::respack
