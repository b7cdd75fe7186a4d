# Turns one data file into a C++ source that defines
#   namespace torlin::embedded { extern const std::string_view <SYMBOL>; }
# holding the file's bytes exactly. Run as: cmake -DINPUT=.. -DOUTPUT=.. -DSYMBOL=.. -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
# One regular-expression pass: a loop over the bytes would be quadratic in CMake.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
math(EXPR byte_count "${hex_length} / 2")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include <string_view>

namespace torlin::embedded {
namespace {
const char bytes[] = {
    ${body}'\\0'};
}  // namespace
extern const std::string_view ${SYMBOL};
const std::string_view ${SYMBOL}(bytes, ${byte_count});
}  // namespace torlin::embedded
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
