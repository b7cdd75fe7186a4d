// torlin-contactsheet OUTPUT.png [--large]: every deck, back and background the catalogue
// loads from the built libraries, on one sheet for review.
#include "contact_sheet.h"

#include "presentation/own_resources.h"
#include "storage/atomic_file.h"

#include <QBuffer>
#include <QGuiApplication>
#include <iostream>

namespace {

class CollectingNotifier : public torlin::presentation::AttentionNotifier {
public:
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

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool large = arguments.size() == 3 && arguments[2] == "--large";
    if (arguments.size() != 2 && !large) {
        std::cerr << "usage: torlin-contactsheet OUTPUT.png [--large]\n";
        return 2;
    }
    using namespace torlin;
    settings::Settings settings;
    std::vector<std::string> messages;
    CollectingNotifier notifier(messages);
    presentation::Catalogue catalogue(settings, presentation::ownResourceBytes(),
                                      QCoreApplication::applicationDirPath().toStdString(), notifier);
    // Large art is reviewed as the average window draws it: resampled into the card cell.
    const auto mode = large ? presentation::WindowSizeMode::Average1 : presentation::WindowSizeMode::Small;
    catalogue.setWindow(presentation::windowSizeFor(mode, 0, 0));

    contactsheet::Review review{catalogue, settings, messages};
    std::vector<contactsheet::SheetRow> rows = contactsheet::faceRows(review);
    const auto append = [&rows](std::vector<contactsheet::SheetRow> more) {
        std::move(more.begin(), more.end(), std::back_inserter(rows));
    };
    append(contactsheet::backRows(review));
    append(contactsheet::backgroundRows(review));
    if (!storage::writeFileAtomically(arguments[1].toStdString(), pngBytes(contactsheet::renderSheet(rows)))) {
        std::cerr << "torlin-contactsheet: cannot write " << arguments[1].toStdString() << '\n';
        return 1;
    }
    return 0;
}
