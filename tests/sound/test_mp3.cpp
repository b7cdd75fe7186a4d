/*
 * Encodes a stereo test tone to MP3 by running the gst-launch executable named by GST_LAUNCH,
 * writing into a QTemporaryDir that is deleted when the function returns. The file is read back
 * into memory first. Any encoder failure or empty output throws std::runtime_error.
 * useClockedFakeAudioSink only sets an environment variable that GStreamer reads when it
 * initialises.
 */
#include "sound/test_mp3.h"

#include "storage/atomic_file.h"

#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace torlin::sound {

std::string makeTestMp3(int seconds) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.mp3"));
    // 1024 samples a buffer at 44100 Hz.
    const int buffers = seconds * 44100 / 1024;
    const QStringList pipeline = {
        QStringLiteral("-q"),
        QStringLiteral("audiotestsrc"),
        QStringLiteral("num-buffers=%1").arg(buffers),
        QStringLiteral("samplesperbuffer=1024"),
        QStringLiteral("!"),
        QStringLiteral("audio/x-raw,rate=44100,channels=2"),
        QStringLiteral("!"),
        QStringLiteral("audioconvert"),
        QStringLiteral("!"),
        QStringLiteral("lamemp3enc"),
        QStringLiteral("target=bitrate"),
        QStringLiteral("bitrate=64"),
        QStringLiteral("cbr=true"),
        QStringLiteral("!"),
        QStringLiteral("filesink"),
        QStringLiteral("location=") + file};
    QProcess encoder;
    encoder.start(QStringLiteral(GST_LAUNCH), pipeline);
    // A run that is still going after 60 seconds, or that exits nonzero, throws.
    if (!encoder.waitForFinished(60000) || encoder.exitCode() != 0) {
        throw std::runtime_error("gst-launch-1.0 could not encode the test track");
    }
    const auto bytes = storage::readWholeFile(file.toStdString());
    if (!bytes || bytes->empty()) throw std::runtime_error("no test track");
    return *bytes;
}

void useClockedFakeAudioSink() {
    qputenv("GST_PLUGIN_FEATURE_RANK",
            "pulsesink:NONE,alsasink:NONE,pipewiresink:NONE,jackaudiosink:NONE,oss4sink:NONE,osssink:NONE");
}

}  // namespace torlin::sound
