// torlin-respack LIBRARY OUTPUT: makes one resource library of the game's art and sounds.
#include "respack/library_contents.h"
#include "respack/pe_resource_writer.h"
#include "storage/atomic_file.h"

#include <QCommandLineParser>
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
    for (int index = 0; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the program's version and exit.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Makes one resource library of the game's art and sounds.");
    parser.addOptions({help, version});
    parser.addPositionalArgument("LIBRARY", "The library's file name, such as QimCards06A.dll.");
    parser.addPositionalArgument("OUTPUT", "The file to write.");
    if (!parser.parse(arguments)) {
        std::cerr << "torlin-respack: " << parser.errorText().toStdString() << '\n';
        return 2;
    }
    if (parser.isSet(help)) {
        // Qt names the program in the usage line by the path it was started with.
        const QString text = parser.helpText();
        std::cout << "Usage: torlin-respack" << text.mid(text.indexOf(QLatin1String(" [options]"))).toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "torlin-respack " TORLIN_VERSION "\n";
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
