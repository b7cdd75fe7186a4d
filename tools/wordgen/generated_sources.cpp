#include "generated_sources.h"

#include <cstdio>

namespace torlin::wordgen {
namespace {

constexpr std::string_view generatedNotice = "// Generated from data/words.tsv by torlin-wordgen; do not edit.\n";

// Printable ASCII stays readable; every other byte becomes a three-digit octal escape,
// which, unlike \x, cannot run into the character after it.
std::string cppStringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            literal += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(byte));
            literal += escape;
        }
    }
    return literal + '"';
}

}  // namespace

std::string wordEnumHeader(const std::vector<WordRow>& rows) {
    std::string out(generatedNotice);
    out += "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace torlin::words {\n\n";
    out += "enum class Word : std::uint16_t {\n";
    std::string_view group;
    for (const auto& row : rows) {
        if (!row.group.empty() && row.group != group) out += "    // " + row.group + "\n";
        group = row.group;
        out += "    " + row.name + ",\n";
    }
    out += "};\n\ninline constexpr std::size_t wordCount = " + std::to_string(rows.size()) + ";\n\n";
    out += "}  // namespace torlin::words\n";
    return out;
}

std::string wordTableSource(const std::vector<WordRow>& rows) {
    std::string out(generatedNotice);
    out += "#include \"settings/word_table.h\"\n\nnamespace torlin::words {\n\n";
    out += "const std::array<WordRow, wordCount> wordTable = {{\n";
    for (const auto& row : rows) {
        out += "    // " + row.name + "\n";
        out += row.rule == CellRule::RussianColumn ? "    {true, {" : "    {false, {";
        for (std::size_t language = 0; language < row.cells.size(); ++language)
            out += (language == 0 ? "" : ", ") + cppStringLiteral(row.cells[language]);
        out += "}},\n";
    }
    out += "}};\n\n}  // namespace torlin::words\n";
    return out;
}

}  // namespace torlin::wordgen
