#pragma once

#include "respack/resource_set.h"

#include <span>
#include <string_view>

namespace torlin::respack {

// The generators that fill each library, by the library's file name; empty when the build
// knows no library of that name.
std::span<const Generator> generatorsOf(std::string_view libraryName);

}  // namespace torlin::respack
