// Lays the two club files of the installation into the program directory. A club file
// that is already there and intact holds players' records and is kept; it is only
// touched so that the build sees it as up to date.
#include "club_template.h"

#include "records/club_file.h"
#include "records/club_store.h"
#include "storage/atomic_file.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

bool isIntactClubFile(const std::filesystem::path& file) {
    const auto bytes = torlin::storage::readWholeFile(file);
    const auto club = bytes ? torlin::records::ClubFile::parse(*bytes) : std::nullopt;
    return club && club->isIntact();
}

void layOut(const std::filesystem::path& file, const std::vector<torlin::clubtemplate::TopTenEntry>& topTen) {
    if (isIntactClubFile(file)) {
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
        return;
    }
    if (!torlin::storage::writeFileAtomically(file, torlin::clubtemplate::clubFileBytes(topTen))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: torlin-clubtemplate <club_template.tsv> <program directory>\n";
        return 2;
    }
    try {
        const auto table = torlin::storage::readWholeFile(argv[1]);
        if (!table) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const auto topTens = torlin::clubtemplate::readTemplateTable(*table);
        const std::filesystem::path programDir = argv[2];
        std::filesystem::create_directories(programDir);
        for (const auto kind : {torlin::records::ClubKind::Computer, torlin::records::ClubKind::Network}) {
            const std::string name(torlin::records::clubFileName(kind));
            const auto entries = topTens.find(name);
            if (entries == topTens.end()) throw std::runtime_error("no top ten for " + name);
            layOut(programDir / name, entries->second);
        }
    } catch (const std::exception& error) {
        std::cerr << "torlin-clubtemplate: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
