// torlin-wordgen <words.tsv> <header out> <source out>
// Compiles the word sheet into the enum of named texts and the table behind it.
#include <iostream>

#include "generated_sources.h"
#include "storage/atomic_file.h"
#include "word_sheet.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: torlin-wordgen <words.tsv> <header out> <source out>\n";
        return 2;
    }
    const auto sheet = torlin::storage::readWholeFile(argv[1]);
    if (!sheet) {
        std::cerr << argv[1] << ": cannot read the file\n";
        return 1;
    }
    try {
        const auto rows = torlin::wordgen::parseWordSheet(*sheet);
        if (!torlin::storage::writeFileAtomically(argv[2], torlin::wordgen::wordEnumHeader(rows)) ||
            !torlin::storage::writeFileAtomically(argv[3], torlin::wordgen::wordTableSource(rows))) {
            std::cerr << "torlin-wordgen: cannot write the generated files\n";
            return 1;
        }
    } catch (const torlin::wordgen::SheetError& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
