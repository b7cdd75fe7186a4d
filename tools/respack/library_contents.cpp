#include "respack/library_contents.h"

#include <map>
#include <vector>

namespace torlin::respack {

std::span<const Generator> generatorsOf(std::string_view libraryName) {
    // Each library lists its generators here; the build runs torlin-respack once per library.
    static const std::map<std::string_view, std::vector<Generator>> libraries = {
    };
    const auto found = libraries.find(libraryName);
    if (found == libraries.end()) return {};
    return found->second;
}

}  // namespace torlin::respack
