#pragma once

// A moving card picture.
//
// Usage: CardFlights makes the sprites; the window only builds their pictures with
// spritePicture (sprite_picture.h).

#include <QImage>
#include <QRect>

namespace torlin::presentation {

// A card picture at a window position. The picture carries its own transparency (the
// rounded corners, the field around a large card), so drawing it over any background
// shows the card with the table behind its corners.
class Sprite {
public:
    // Covers (x_, y_)-(z_, t_), showing `picture` at its top-left.
    Sprite(int x_, int y_, int z_, int t_, QImage picture);

    QRect rect() const { return QRect(FLeft, FTop, FWidth, FHeight); }
    void moveTo(int x, int y);
    // Composes the sprite over `surface` at its position.
    void drawOnto(QImage& surface) const;

private:
    int FWidth;
    int FHeight;
    int FLeft;
    int FTop;
    QImage picture_;
};

}  // namespace torlin::presentation
