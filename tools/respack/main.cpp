// torlin-respack LIBRARY OUTPUT: makes one resource library of the game's art and sounds.
// torlin-respack --icons DIR: draws the desktop icon into DIR/<N>x<N>/apps/torlin.png.
#include "respack/library_contents.h"
#include "respack/pe_resource_writer.h"
#include "respack/pictures/program_icon.h"
#include "storage/atomic_file.h"

#include "cli/command_line.h"

#include <QBuffer>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <variant>

namespace {

// `library` is the key looked up in generatorsOf, and `output` is the path the finished image is
// written to.
struct LibraryRequest {
    std::string library;
    std::string output;
};

// The root under which one `<N>x<N>/apps` folder is made per icon size.
struct IconRequest {
    std::filesystem::path themeFolder;
};

using Request = std::variant<LibraryRequest, IconRequest>;

// What to make, or the exit code once help, the version or a mistake is printed.
std::variant<Request, int> readCommandLine(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 to skip the program's own name, decoding each argument in the local 8-bit
    // encoding.
    for (int index = 1; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    torlin::cli::ProgramCommandLine commandLine("torlin-respack", "Makes one resource library of the game's art and sounds.");
    QCommandLineParser& parser = commandLine.parser();
    const QCommandLineOption icons("icons", "Draw the desktop icon at every size into an icon theme folder DIR.", "DIR");
    parser.addOption(icons);
    parser.addPositionalArgument("LIBRARY", "The library's file name, such as QimCards06A.dll.");
    parser.addPositionalArgument("OUTPUT", "The file to write.");
    // A malformed command line exits with 2, the same code used for every usage mistake below.
    if (!commandLine.parse(arguments)) {
        std::cerr << "torlin-respack: " << commandLine.error() << '\n';
        return 2;
    }
    // Help or version text is printed and ends the run with 0 before any request is built.
    if (const auto answer = commandLine.answer()) {
        std::cout << *answer;
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(icons)) {
        // --icons and the two positional files exclude each other, so mixing them is a usage error
        // rather than silently ignoring the files.
        if (!files.isEmpty()) {
            std::cerr << "torlin-respack: --icons takes no LIBRARY or OUTPUT\n";
            return 2;
        }
        return Request{IconRequest{parser.value(icons).toStdString()}};
    }
    // Without --icons exactly two positional arguments are needed; one or three are both rejected.
    if (files.size() != 2) {
        std::cerr << "torlin-respack: needs LIBRARY and OUTPUT, see --help\n";
        return 2;
    }
    return Request{LibraryRequest{files[0].toStdString(), files[1].toStdString()}};
}

int packLibrary(const LibraryRequest& request) {
    torlin::respack::PeResourceWriter writer;
    // Generators run in their listed order, and their resources go into one writer. The writer's
    // sorted maps make the final bytes independent of that order.
    for (const torlin::respack::Generator generate : torlin::respack::generatorsOf(request.library)) {
        for (const torlin::respack::PackedResource& resource : generate()) {
            // add fails on a bad name or type, a rejected bitmap, or a case-insensitive duplicate
            // within a type. Returning here means no output file is written at all.
            if (!writer.add(resource.type, resource.name, resource.bytes)) {
                std::cerr << "torlin-respack: cannot add " << resource.name << " to " << request.library << '\n';
                return 1;
            }
        }
    }
    const auto bytes = writer.build();
    // build yields nothing when the tree exceeds its 16-bit counts or section size limit. The file
    // is written atomically, so a failed write leaves no half-written library.
    if (!bytes || !torlin::storage::writeFileAtomically(request.output, *bytes)) {
        std::cerr << "torlin-respack: cannot write " << request.output << '\n';
        return 1;
    }
    return 0;
}

// The folders follow the freedesktop icon theme layout, so the install copies them as they are.
int drawIcons(const IconRequest& request) {
    // Sizes are drawn one after another and the loop stops at the first failure, so folders for
    // earlier sizes stay written. For example, size 48 goes to `48x48/apps/torlin.png`.
    for (const int size : torlin::respack::pictures::programIconSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = request.themeFolder / sizeName / "apps";
        QByteArray png;
        QBuffer buffer(&png);
        // The buffer must be open for writing before save, or the PNG bytes never reach `png`.
        buffer.open(QIODevice::WriteOnly);
        std::error_code error;
        // The error_code form reports failure through `error` instead of throwing; an existing
        // folder is not an error.
        std::filesystem::create_directories(folder, error);
        if (error || !torlin::respack::pictures::programIcon(size).save(&buffer, "PNG") ||
            !torlin::storage::writeFileAtomically(folder / "torlin.png", png.toStdString())) {
            std::cerr << "torlin-respack: cannot write the " << sizeName << " icon into " << folder << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = readCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;
    const Request& request = std::get<Request>(commandLine);
    // The name is checked before any Qt setup, so an unknown library exits with 2 without creating
    // the application.
    if (const auto* library = std::get_if<LibraryRequest>(&request);
        library && torlin::respack::generatorsOf(library->library).empty()) {
        std::cerr << "torlin-respack: no library named " << library->library << '\n';
        return 2;
    }
    // Pictures are drawn with QPainter, which needs an application but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable must be set before this constructor runs, since the platform plugin
    // is chosen here.
    QGuiApplication application(argc, argv);
    if (const auto* icons = std::get_if<IconRequest>(&request)) return drawIcons(*icons);
    return packLibrary(std::get<LibraryRequest>(request));
}
