// torlin-respack LIBRARY OUTPUT: makes one resource library of the game's art and sounds.
#include "respack/library_contents.h"
#include "respack/pe_resource_writer.h"
#include "storage/atomic_file.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char** argv) {
    // Pictures are drawn with QPainter, which needs an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: torlin-respack LIBRARY OUTPUT\n";
        return 2;
    }
    const std::string_view library = argv[1];
    const auto generators = torlin::respack::generatorsOf(library);
    if (generators.empty()) {
        std::cerr << "torlin-respack: no library named " << library << '\n';
        return 2;
    }
    torlin::respack::PeResourceWriter writer;
    for (const torlin::respack::Generator generate : generators) {
        for (const torlin::respack::PackedResource& resource : generate()) {
            if (!writer.add(resource.type, resource.name, resource.bytes)) {
                std::cerr << "torlin-respack: cannot add " << resource.name << " to " << library << '\n';
                return 1;
            }
        }
    }
    const auto bytes = writer.build();
    if (!bytes || !torlin::storage::writeFileAtomically(argv[2], *bytes)) {
        std::cerr << "torlin-respack: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
