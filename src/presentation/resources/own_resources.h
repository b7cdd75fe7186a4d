#pragma once

#include <string_view>

namespace torlin::presentation {

// The program's own resource library, built into the program; empty when the build had none.
// Read it with ResourceLibrary::fromMemory.
std::string_view ownResourceBytes();

}  // namespace torlin::presentation
