// torlin: the card game's window.
#include "app/app_options.h"
#include "app/main_window.h"
#include "presentation/audio_sink_output.h"
#include "presentation/own_resources.h"
#include "presentation/sound_library_player.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torlin"));
    const QStringList arguments = QApplication::arguments().mid(1);
    const auto parsed = torlin::app::parseAppOptions(
        arguments, QCoreApplication::applicationDirPath().toStdString());
    if (!parsed.options) {
        std::cerr << "torlin: " << parsed.error << '\n';
        return 2;
    }
    const torlin::app::AppOptions& options = *parsed.options;
    torlin::presentation::AudioSinkOutput output;
    torlin::presentation::LibrarySoundPlayer sound(
        torlin::presentation::ResourceLibrary::fromMemory(torlin::presentation::ownResourceBytes()),
        options.programDir, output);
    torlin::app::TForm1 window(options, sound, torlin::app::Pacing{.instant = false});
    window.show();
    return QApplication::exec();
}
