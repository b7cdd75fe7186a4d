/*
 * Reads the tab-separated word sheet into WordRows for the code generator. Lines are split on line
 * feeds with a trailing carriage return dropped, and empty lines are skipped. A line starting with
 * "# " sets the heading for the rows after it, the first other line must be the header, and every
 * later line is a row. Each row is checked for a constant name not used before, a rule of "all" or
 * "russian", and language cells that are well-formed UTF-8 free of control characters, before
 * their line-break escapes are decoded. Every fault throws SheetError carrying the line number.
 */
#include "word_sheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace torlin::wordgen {
namespace {

constexpr std::string_view lineBreakEscape = "\\n\\r";
constexpr std::string_view lineBreak = "\n\r";

// Always returns at least one part: empty text gives one empty part, and "a\t\tb" gives "a", ""
// and "b".
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

struct SequenceStart {
    std::size_t length;
    std::uint32_t bits;      // the code point bits carried by the lead byte
    std::uint32_t smallest;  // below this the sequence is an overlong form
};

// The lead byte fixes the sequence length and the smallest code point that length may encode; a
// continuation byte (10xxxxxx) or any byte from 0xF8 up has no entry and fails.
std::optional<SequenceStart> sequenceStart(unsigned char lead) {
    if (lead < 0x80) return SequenceStart{1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return SequenceStart{2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return SequenceStart{3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return SequenceStart{4, lead & 0x07u, 0x10000};
    return std::nullopt;
}

// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF. Catches a sheet saved in a single-byte code page.
bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto start = sequenceStart(static_cast<unsigned char>(text.front()));
        // A sequence that would run past the end of the text fails.
        if (!start || start->length > text.size()) return false;
        std::uint32_t code = start->bits;
        for (std::size_t k = 1; k < start->length; ++k) {
            const auto byte = static_cast<unsigned char>(text[k]);
            if ((byte & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits, e.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (byte & 0x3Fu);
        }
        // An overlong form decodes below smallest, e.g. C0 80 gives 0 against a smallest of 0x80.
        if (code < start->smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        text.remove_prefix(start->length);
    }
    return true;
}

// Tests single bytes, so bytes from 0x80 up, already checked as UTF-8, pass; a real line break
// inside a cell fails and must be written as the escape.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The only escape is the line break \n\r; any other backslash is a typing slip.
std::string decodeCell(std::string_view cell, std::size_t line) {
    // The escape decodes to a line feed followed by a carriage return, the only control characters
    // a decoded cell can hold.
    std::string decoded;
    while (!cell.empty()) {
        if (cell.starts_with(lineBreakEscape)) {
            decoded += lineBreak;
            cell.remove_prefix(lineBreakEscape.size());
        } else if (cell.front() == '\\') {
            throw SheetError(line, "a backslash that is not part of \\n\\r");
        } else {
            decoded += cell.front();
            cell.remove_prefix(1);
        }
    }
    return decoded;
}

// The first character must be an ASCII capital and every character an ASCII letter or digit, so
// underscores fail.
bool isConstantName(std::string_view name) {
    const auto isAsciiAlnum = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z' &&
           std::all_of(name.begin(), name.end(), isAsciiAlnum);
}

CellRule parseRule(std::string_view field, std::size_t line) {
    if (field == "all") return CellRule::EveryLanguage;
    if (field == "russian") return CellRule::RussianColumn;
    throw SheetError(line, "the cells column must be \"all\" or \"russian\"");
}

// The header must list exactly sheetColumns, with the same count and order.
void checkHeader(std::string_view header, std::size_t line) {
    const auto fields = splitOn(header, '\t');
    if (!std::equal(fields.begin(), fields.end(), sheetColumns.begin(), sheetColumns.end()))
        throw SheetError(line, "the header row does not name the expected columns");
}

std::string parseHeading(std::string_view text, std::size_t line) {
    // The heading becomes a // comment in generated code, where a final backslash
    // would swallow the next line.
    if (text.ends_with('\\')) throw SheetError(line, "a heading must not end with a backslash");
    return std::string(text);
}

WordRow parseRow(std::string_view text, std::size_t line, const std::string& group) {
    // The column count is checked first so the indexed fields below exist.
    const auto fields = splitOn(text, '\t');
    if (fields.size() != sheetColumns.size())
        throw SheetError(line, "expected " + std::to_string(sheetColumns.size()) + " tab-separated columns, found " +
                                   std::to_string(fields.size()));
    if (!isConstantName(fields[0]))
        throw SheetError(line, "the name must be PascalCase ASCII letters and digits");
    WordRow row{group, std::string(fields[0]), parseRule(fields[1], line), {}};
    for (std::size_t language = 0; language < languageColumns; ++language) {
        const auto cell = fields[language + 2];
        if (!isValidUtf8(cell)) throw SheetError(line, "a cell is not valid UTF-8");
        if (hasControlCharacter(cell)) throw SheetError(line, "a cell holds a control character");
        row.cells[language] = decodeCell(cell, line);
    }
    return row;
}

}  // namespace

SheetError::SheetError(std::size_t line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

std::vector<WordRow> parseWordSheet(std::string_view text) {
    std::vector<WordRow> rows;
    std::set<std::string, std::less<>> names;
    std::string group;
    bool headerSeen = false;
    std::size_t lineNumber = 0;
    // A final newline leaves an empty last line, which is skipped like any blank line.
    for (auto line : splitOn(text, '\n')) {
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);  // tolerate a sheet saved with CR LF
        if (line.empty()) continue;
        // Only "# " with a space starts a heading, which may also come before the header; "#x" is
        // taken as the header or a row.
        if (line.starts_with("# ")) {
            group = parseHeading(line.substr(2), lineNumber);
        } else if (!headerSeen) {
            checkHeader(line, lineNumber);
            headerSeen = true;
        } else {
            auto row = parseRow(line, lineNumber, group);
            // A repeated name fails at the line of its second use.
            if (!names.insert(row.name).second) throw SheetError(lineNumber, "the name " + row.name + " is taken");
            rows.push_back(std::move(row));
        }
    }
    if (!headerSeen) throw SheetError(1, "the header row is missing");
    return rows;
}

}  // namespace torlin::wordgen
