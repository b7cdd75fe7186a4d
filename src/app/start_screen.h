#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace torlin::app {

// The picture shown until the first click or key: frames, three lines of text, the logo,
// the game's name in turning colours and four symbols running round the inner frame.
class StartScreen {
public:
    // `language` picks the faces the name and the lines are drawn in.
    StartScreen(QImage logo, QString gameName, std::array<QString, 3> lines, int language);

    // The picture of the given tick of the main timer.
    QImage frame(int tick) const;

private:
    void drawFrames(QPainter& painter) const;
    void drawName(QPainter& painter, int tick) const;
    void drawRunners(QPainter& painter, int tick) const;

    QImage logo_;
    QString gameName_;
    std::array<QString, 3> lines_;
    int language_;
};

}  // namespace torlin::app
