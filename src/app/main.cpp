// torlin: the card game's window.
#include "app/app_options.h"
#include "app/autopilot.h"
#include "app/curl_resource_downloader.h"
#include "app/main_window.h"
#include "app/program_folder.h"
#include "presentation/resources/own_resources.h"
#include "sound/audio_sink_output.h"
#include "sound/library_player.h"
#include "sound/synth_song_player.h"
#include "online/web_server.h"
#include "storage/data_folders.h"

#include <QApplication>
#include <iostream>
#include <optional>

// Parsing decides the exit: no options with an error prints it to stderr and returns 2; no options
// without an error prints the parser's output and returns 0; only parsed options go on to open the
// window.
int main(int argc, char** argv) {
    // Read before the application opens the window system, so --help works without a display.
    QStringList arguments;
    for (int index = 1; index < argc; ++index) arguments.append(QString::fromLocal8Bit(argv[index]));
    const auto parsed = torlin::app::parseAppOptions(arguments);
    if (!parsed.options && !parsed.error.empty()) {
        std::cerr << "torlin: " << parsed.error << '\n';
        return 2;
    }
    if (!parsed.options) {
        std::cout << parsed.output;
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torlin"));
    torlin::app::AppOptions options = *parsed.options;
    // The program folder is settled from the option and the executable's own folder before any
    // part reads files from it.
    options.programDir =
        torlin::app::settleProgramFolder(options.programDir, QCoreApplication::applicationDirPath().toStdString());
    torlin::sound::AudioSinkOutput output;
    torlin::sound::LibrarySoundPlayer sound(
        torlin::presentation::ResourceLibrary::fromMemory(torlin::presentation::ownResourceBytes()),
        options.programDir, output);
    torlin::sound::SynthSongPlayer song;
    torlin::app::MainWindow window(options, sound, song, torlin::app::Pacing{.instant = false});
    // The downloader's server address comes from the window's loaded settings, so it is made after
    // the window.
    torlin::app::CurlResourceDownloader downloader(
        torlin::online::webServerAddress(window.settings().worldTopTenAddress),
        torlin::storage::sharedFolder(options.programDir));
    window.setResourceDownloader(&downloader);
    // Runs after the downloader is handed over, because it passes that downloader on to the radio
    // and the track player.
    window.startOnlineExtras();
    std::optional<torlin::app::Autopilot> autopilot;
    // The autopilot exists only for self-play and lives until the event loop ends.
    if (options.selfPlay) autopilot.emplace(window, options.screenshotDir, false);
    window.show();
    return QApplication::exec();
}
