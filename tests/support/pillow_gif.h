#pragma once

// An animated GIF as Pillow reads it: a decoder of its own, so a file our writer and Qt's
// reader agree on wrongly still fails. The script's path comes from the build
// (TORLIN_PYTHON, TORLIN_READ_GIF).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace torlin::test {

struct PillowGif {
    std::string format;
    int width = 0;
    int height = 0;
    int frames = 0;
    std::vector<int> delays;  // milliseconds
    int repeats = 0;          // frames showing the same picture as the one before
    bool loops = false;
};

inline std::optional<PillowGif> readWithPillow(const std::filesystem::path& file) {
    QProcess python;
    python.start(QStringLiteral(TORLIN_PYTHON), {QStringLiteral(TORLIN_READ_GIF), QString::fromStdString(file.string())});
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        std::cerr << python.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    PillowGif gif;
    gif.format = read.value(QStringLiteral("format")).toString().toStdString();
    gif.width = read.value(QStringLiteral("width")).toInt();
    gif.height = read.value(QStringLiteral("height")).toInt();
    gif.frames = read.value(QStringLiteral("frames")).toInt();
    for (const QJsonValue& delay : read.value(QStringLiteral("delays")).toArray()) gif.delays.push_back(delay.toInt());
    gif.repeats = read.value(QStringLiteral("repeats")).toInt();
    gif.loops = read.value(QStringLiteral("loop")).isDouble();
    return gif;
}

}  // namespace torlin::test
