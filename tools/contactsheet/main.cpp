// torlin-contactsheet [--large] OUTPUT.png: every deck, back and background the catalogue
// loads from the built libraries, on one sheet for review; with --flags, every flag instead,
// with --window-designs, the auxiliary windows' design pictures, and with --calendar, the
// calendar library's pictures.
#include "contact_sheet.h"

#include "presentation/resources/own_resources.h"
#include "storage/atomic_file.h"

#include <QBuffer>
#include "cli/command_line.h"

#include <QGuiApplication>
#include <iostream>
#include <variant>

namespace {

// Writes each catalogue attention line to stderr at once and also to the shared messages vector,
// from which the sheet builders move them into row labels.
class CollectingNotifier : public torlin::presentation::AttentionNotifier {
public:
    // Only a reference is kept; the vector must outlive the notifier, as it does in main.
    explicit CollectingNotifier(std::vector<std::string>& messages) : messages_(messages) {}
    void showAttention(const std::vector<std::string>& lines) override {
        for (const std::string& line : lines) {
            std::cerr << line << '\n';
            messages_.push_back(line);
        }
    }

private:
    std::vector<std::string>& messages_;
};

// Encodes into memory so the file can be written in one atomic write.
std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

struct Arguments {
    std::string output;
    bool large = false;
    bool flags = false;
    bool windowDesigns = false;
    bool calendar = false;
};

// The arguments, or the exit code once help, the version or a mistake is printed.
std::variant<Arguments, int> readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int index = 1; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    torlin::cli::ProgramCommandLine commandLine("torlin-contactsheet",
                                                "Every deck, back and background of the built libraries on one sheet.");
    QCommandLineParser& parser = commandLine.parser();
    const QCommandLineOption large("large", "Review the large art as the average window draws it.");
    parser.addOption(large);
    const QCommandLineOption flags("flags", "Review the flags and the sex icons instead.");
    parser.addOption(flags);
    const QCommandLineOption windowDesigns("window-designs", "Review the auxiliary windows' design pictures instead.");
    parser.addOption(windowDesigns);
    const QCommandLineOption calendar("calendar", "Review the calendar library's pictures instead.");
    parser.addOption(calendar);
    parser.addPositionalArgument("OUTPUT.png", "The picture to write.");
    // Parse mistakes exit with 2, the same code as a wrong count of outputs.
    if (!commandLine.parse(arguments)) {
        std::cerr << "torlin-contactsheet: " << commandLine.error() << '\n';
        return 2;
    }
    // Help or version text is printed and the program exits with 0 without drawing anything.
    if (const auto answer = commandLine.answer()) {
        std::cout << *answer;
        return 0;
    }
    if (parser.positionalArguments().size() != 1) {
        std::cerr << "torlin-contactsheet: needs one OUTPUT.png, see --help\n";
        return 2;
    }
    // Several mode options may be set together; main checks flags, then window designs, then
    // calendar, and the first one set wins.
    return Arguments{parser.positionalArguments().constFirst().toStdString(), parser.isSet(large), parser.isSet(flags),
                     parser.isSet(windowDesigns), parser.isSet(calendar)};
}

int writeSheet(const std::string& output, const std::vector<torlin::contactsheet::SheetRow>& rows) {
    // A failed write gives exit code 1.
    if (!torlin::storage::writeFileAtomically(output, pngBytes(torlin::contactsheet::renderSheet(rows)))) {
        std::cerr << "torlin-contactsheet: cannot write " << output << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto commandLine = readCommandLine(argc, argv);
    // Command-line exits happen before any Qt application exists.
    if (const int* exitCode = std::get_if<int>(&commandLine)) return *exitCode;
    const Arguments& arguments = std::get<Arguments>(commandLine);
    // Overrides any QT_QPA_PLATFORM from the environment, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    using namespace torlin;
    // The flag sheet skips the settings and catalogue setup below.
    if (arguments.flags) return writeSheet(arguments.output, contactsheet::flagRows());
    if (arguments.windowDesigns) {
        // The library is looked up by name in the executable's own directory.
        const auto designLibrary = presentation::ResourceLibrary::openByName(
            "QimCGraph1.dll", QCoreApplication::applicationDirPath().toStdString());
        return writeSheet(arguments.output, contactsheet::windowDesignRows(designLibrary));
    }
    if (arguments.calendar) {
        const auto calendarLibrary = presentation::ResourceLibrary::openByName(
            "QimCalendar01.dll", QCoreApplication::applicationDirPath().toStdString());
        return writeSheet(arguments.output, contactsheet::calendarRows(calendarLibrary));
    }
    settings::Settings settings;
    std::vector<std::string> messages;
    CollectingNotifier notifier(messages);
    // The catalogue reads the same settings object that the row builders change through Review, so
    // each change is seen on the next load.
    presentation::Catalogue catalogue(settings, presentation::ownResourceBytes(),
                                      QCoreApplication::applicationDirPath().toStdString(), notifier);
    // Large art is reviewed as the average window draws it: resampled into the card cell.
    const auto mode = arguments.large ? presentation::WindowSizeMode::Average1 : presentation::WindowSizeMode::Small;
    // --large only changes the window size; the same rows are built either way.
    catalogue.setWindow(presentation::windowSizeFor(mode, 0, 0));

    // Review holds references to catalogue, settings and messages, all of which live until main
    // returns.
    contactsheet::Review review{catalogue, settings, messages};
    std::vector<contactsheet::SheetRow> rows = contactsheet::faceRows(review);
    // Each later group of rows is moved onto the end, keeping faces, backs and backgrounds in that
    // order.
    const auto append = [&rows](std::vector<contactsheet::SheetRow> more) {
        std::move(more.begin(), more.end(), std::back_inserter(rows));
    };
    append(contactsheet::backRows(review));
    append(contactsheet::backgroundRows(review));
    return writeSheet(arguments.output, rows);
}
