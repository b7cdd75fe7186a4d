// torlin-respack LIBRARY OUTPUT: makes one resource library of the game's art and sounds.
#include "respack/library_contents.h"
#include "respack/pe_resource_writer.h"
#include "storage/atomic_file.h"

#include "cli/command_line.h"

#include <QGuiApplication>
#include <iostream>
#include <variant>

namespace {

struct Arguments {
    std::string library;
    std::string output;
};

// The two arguments, or the exit code once help, the version or a mistake is printed.
std::variant<Arguments, int> readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    torlin::cli::ProgramCommandLine commandLine("torlin-respack", "Makes one resource library of the game's art and sounds.");
    QCommandLineParser& parser = commandLine.parser();
    parser.addPositionalArgument("LIBRARY", "The library's file name, such as QimCards06A.dll.");
    parser.addPositionalArgument("OUTPUT", "The file to write.");
    if (!commandLine.parse(arguments)) {
        std::cerr << "torlin-respack: " << commandLine.error() << '\n';
        return 2;
    }
    if (const auto answer = commandLine.answer()) {
        std::cout << *answer;
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        std::cerr << "torlin-respack: needs LIBRARY and OUTPUT, see --help\n";
        return 2;
    }
    return Arguments{files[0].toStdString(), files[1].toStdString()};
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = readCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;
    const auto& [library, outputFile] = std::get<Arguments>(commandLine);
    const auto generators = torlin::respack::generatorsOf(library);
    if (generators.empty()) {
        std::cerr << "torlin-respack: no library named " << library << '\n';
        return 2;
    }
    // Pictures are drawn with QPainter, which needs an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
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
    if (!bytes || !torlin::storage::writeFileAtomically(outputFile, *bytes)) {
        std::cerr << "torlin-respack: cannot write " << outputFile << '\n';
        return 1;
    }
    return 0;
}
