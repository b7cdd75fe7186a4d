#pragma once

#include "presentation/catalogue/catalogue.h"
#include "respack/pe_resource_writer.h"

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace torlin::presentation::fixture {

// A colour of its own for every resource name, so a test can tell which picture it got.
QColor colourOf(std::string_view name);

// A solid picture of the name's colour.
QImage solidPicture(std::string_view name, QSize size);

std::string pngBytes(const QImage& picture);
std::string bmpBytes(const QImage& picture);
std::string jpegBytes(const QImage& picture);

// Builds a small library of solid pictures named as the catalogue looks them up.
class LibraryBuilder {
public:
    LibraryBuilder& png(std::string_view name, QSize size);
    // A face stored the way the libraries keep them: with its inscribed ellipse inverted.
    LibraryBuilder& libraryFace(std::string_view name, QSize size, QRect ellipse);
    LibraryBuilder& bitmap(std::string_view name, QSize size);
    LibraryBuilder& jpeg(std::string_view name, QSize size);
    LibraryBuilder& raw(const ResourceType& type, std::string_view name, std::string bytes);
    std::string build() const;
    void writeTo(const std::filesystem::path& file) const;

private:
    respack::PeResourceWriter writer_;
};

// The program's own art: small faces, symbols and backs as bitmaps, large art as PNG, and
// the default background in both sizes.
std::string ownResources();

class RecordingNotifier : public AttentionNotifier {
public:
    void showAttention(const std::vector<std::string>& lines) override { messages.push_back(lines); }
    std::vector<std::vector<std::string>> messages;
};

// True when every pixel of the picture has the name's colour.
bool isSolid(const QImage& picture, std::string_view name);

}  // namespace torlin::presentation::fixture
