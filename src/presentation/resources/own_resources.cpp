#include "presentation/resources/own_resources.h"

#include <cstddef>

// Both labels are defined by the assembler file that includes the library's bytes.
extern "C" const char torlinOwnResourcesBegin[];
extern "C" const char torlinOwnResourcesEnd[];

namespace torlin::presentation {

std::string_view ownResourceBytes() {
    return {torlinOwnResourcesBegin, static_cast<std::size_t>(torlinOwnResourcesEnd - torlinOwnResourcesBegin)};
}

}  // namespace torlin::presentation
