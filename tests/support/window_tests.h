#pragma once

// Window tests run on the offscreen platform. The screenshot run starts them on a virtual X
// display instead, with QT_QPA_PLATFORM=xcb and TORLIN_SCREENSHOT_DIR set, so the pictures
// people look at come from a real window system.

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <filesystem>
#include <optional>
#include <string>

namespace torlin::test {

// A PNG file of one colour, as a library or a web server would hold it.
inline std::string pngOf(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The one application object of a window test program, made on first use.
inline void ensureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Set only in the screenshot run.
inline std::optional<std::filesystem::path> screenshotDir() {
    const QString dir = qEnvironmentVariable("TORLIN_SCREENSHOT_DIR");
    if (dir.isEmpty()) return std::nullopt;
    QDir().mkpath(dir);
    return std::filesystem::path(dir.toStdString());
}

inline void saveScreenshot(QWidget& window, const QString& name) {
    if (const auto dir = screenshotDir()) {
        window.grab().save(QString::fromStdString((*dir / (name + QStringLiteral(".png")).toStdString()).string()));
    }
}

}  // namespace torlin::test
