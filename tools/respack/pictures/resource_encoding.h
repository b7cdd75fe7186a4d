#pragma once

#include "respack/resource_set.h"

#include <QImage>
#include <QPainter>
#include <string>

namespace torlin::respack::pictures {

// A fully transparent surface to draw a picture on.
QImage transparentCanvas(int width, int height);
// A painter with the anti-aliasing every picture is drawn with.
void smoothen(QPainter& painter);

// A PNG picture stored as raw data; with an alpha channel when the image has one.
PackedResource pngResource(std::string name, const QImage& image);
// A 24-bit bitmap resource, given to the writer as a complete .bmp file.
PackedResource bitmapResource(std::string name, const QImage& image);
PackedResource jpegResource(std::string name, const QImage& image);

}  // namespace torlin::respack::pictures
