/*
 * Loads the game's own cursors from the resource library, taking either plain cursor data or the
 * first frame of an animated cursor, and falls back to Qt's system shapes one cursor at a time.
 * CursorDresser holds both sets and, as an event filter, dresses each window when it is shown. The
 * window gets the arrow, text fields get the edit cursor, and buttons, sliders, combo boxes and
 * item views get the hand.
 */
#include "app/cursor_resources.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QByteArray>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>

namespace torlin::app {

namespace {

// Reads four bytes starting at `at`, lowest byte first. The caller must make sure all four bytes
// are present.
std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + index])) << (8 * index);
    }
    return value;
}

std::uint16_t littleEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The first "icon" chunk of a RIFF ACON file, found by walking its chunks and lists.
std::optional<std::string_view> firstFrame(std::string_view riff) {
    // Chunks start after the 12-byte RIFF header: id, size and form type.
    std::size_t at = 12;
    while (at + 8 <= riff.size()) {
        const std::string_view id = riff.substr(at, 4);
        const std::uint32_t size = littleEndian32(riff, at + 4);
        // A LIST is entered rather than skipped: only its 12-byte header (id, size, list type) is
        // stepped over, and its subchunks are walked in turn.
        if (id == "LIST") {
            at += 12;
            continue;
        }
        // A chunk that runs past the end of the data ends the search with nothing.
        if (at + 8 + size > riff.size()) return std::nullopt;
        if (id == "icon") return riff.substr(at + 8, size);
        // Chunks are padded to an even length, so an odd size skips one byte more; for example,
        // size 7 moves on 16 bytes.
        at += 8 + size + (size & 1U);
    }
    return std::nullopt;
}

std::optional<QCursor> cursorFromCurFile(std::string_view file) {
    // The first directory entry keeps the hot spot where an icon keeps its planes and depth.
    constexpr std::size_t HotSpotX = 6 + 4;
    constexpr std::size_t HotSpotY = 6 + 6;
    // 22 bytes are the 6-byte header plus one 16-byte directory entry, enough for both hot-spot
    // reads.
    if (file.size() < 22) return std::nullopt;
    const QImage image = QImage::fromData(QByteArray(file.data(), static_cast<qsizetype>(file.size())), "CUR");
    if (image.isNull()) return std::nullopt;
    return QCursor(QPixmap::fromImage(image), littleEndian16(file, HotSpotX), littleEndian16(file, HotSpotY));
}

}  // namespace

std::optional<QCursor> loadCursor(const presentation::ResourceLibrary& library, std::string_view name) {
    // Plain cursor data is tried first. The animated resource is read only when there is no plain
    // data under that name, even if that data fails to decode.
    if (auto file = library.read(presentation::ResourceType::rcData(), name)) return cursorFromCurFile(*file);
    const auto animated = library.read(presentation::ResourceType::aniCursor(), name);
    if (!animated || animated->size() < 12 || animated->substr(0, 4) != "RIFF") return std::nullopt;
    const auto frame = firstFrame(*animated);
    return frame ? cursorFromCurFile(*frame) : std::nullopt;
}

CursorSet ownCursors(const presentation::ResourceLibrary& library) {
    const CursorSet system = systemCursors();
    // Each shape falls back on its own, so a missing CURWAIT still leaves the game's own arrow in
    // place.
    return {loadCursor(library, "CURARROW").value_or(system.arrow), loadCursor(library, "CURHAND").value_or(system.hand),
            loadCursor(library, "CURWAIT").value_or(system.wait), loadCursor(library, "CUREDIT").value_or(system.edit)};
}

CursorSet systemCursors() {
    return {QCursor(Qt::ArrowCursor), QCursor(Qt::PointingHandCursor), QCursor(Qt::WaitCursor),
            QCursor(Qt::IBeamCursor)};
}

CursorDresser::CursorDresser(const presentation::ResourceLibrary& own, const settings::Settings& settings)
    : own_(ownCursors(own)), system_(systemCursors()), settings_(settings) {}

void CursorDresser::dress(QWidget& window) const {
    const CursorSet& cursors = current();
    window.setCursor(cursors.arrow);
    // findChildren searches recursively, so widgets nested inside frames are dressed too. Widgets
    // of any other type keep the cursor they inherit.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(child) || qobject_cast<QTextEdit*>(child)) {
            child->setCursor(cursors.edit);
        } else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSlider*>(child) ||
                   qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractItemView*>(child)) {
            child->setCursor(cursors.hand);
        }
    }
}

bool CursorDresser::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) dress(*widget);
    }
    // Returns false, so the Show event still reaches the window.
    return false;
}

}  // namespace torlin::app
