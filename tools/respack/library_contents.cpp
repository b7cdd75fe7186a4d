#include "respack/library_contents.h"

#include <array>

namespace torlin::respack {

namespace {

struct LibraryContents {
    std::string_view name;
    std::span<const Generator> generators;
};

// Each library lists its generators here; the build runs torlin-respack once per library.
constexpr std::array<LibraryContents, 0> Libraries{};

}  // namespace

std::span<const Generator> generatorsOf(std::string_view libraryName) {
    for (const LibraryContents& library : Libraries) {
        if (library.name == libraryName) return library.generators;
    }
    return {};
}

}  // namespace torlin::respack
