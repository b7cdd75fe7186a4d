/*
 * Plays a short animation cut from one PNG strip in a frameless window centred on the pointer that
 * takes no clicks and is shown without activation. loadSaluteStrip reads the strip's bytes as RC
 * data from the design library and decodes them. playClickSalute shows the frames one by one and
 * pauses through the pacer after each. runClickSalute joins the two at the cursor position and
 * does nothing when the strip cannot be loaded.
 */
#include "presentation/flights/click_salute.h"

#include "presentation/resources/resource_library.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>

namespace torlin::presentation {

namespace {

constexpr const char* DesignLibrary = "QimCGraph1.dll";
constexpr const char* StripName = "GTouch";

// A see-through window that never takes the focus or the mouse from the clicked window.
class SaluteWindow : public QWidget {
public:
    explicit SaluteWindow(const QImage& strip)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), strip_(strip) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFixedSize(SaluteFrameSize, SaluteFrameSize);
    }

    void showFrame(int frame) {
        frame_ = frame;
        // repaint() paints at once instead of queuing an update, so each frame is on screen before
        // the pacer's pause begins.
        repaint();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Clearing in Source mode wipes the previous frame's pixels so they do not show through
        // the translucent parts of the next frame.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Frame n is drawn with the strip shifted left by (n − 1) × 100. For example, frame 3
        // shows strip columns 200 to 299.
        painter.drawImage(QPoint(-(frame_ - 1) * SaluteFrameSize, 0), strip_);
    }

private:
    // This is a reference, so the strip must outlive the window. In playClickSalute the window
    // lives only for the length of the call.
    const QImage& strip_;
    int frame_ = 1;
};

}  // namespace

std::optional<QImage> loadSaluteStrip(const std::filesystem::path& programDir) {
    // The library is opened from the program directory again on every call.
    const ResourceLibrary library = ResourceLibrary::openByName(DesignLibrary, programDir);
    const std::optional<std::string> bytes = library.read(ResourceType::rcData(), StripName);
    if (!bytes) {
        return std::nullopt;
    }
    QImage strip;
    // Bytes that are missing and bytes that do not decode as a PNG both give nullopt, so callers
    // only need one check.
    if (!strip.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "PNG")) {
        return std::nullopt;
    }
    return strip;
}

void playClickSalute(const QImage& strip, QPoint pointer, FlightPacer& pacer) {
    SaluteWindow window(strip);
    // The window is 100 × 100, so moving its top-left corner 50 pixels up and left centres it on
    // the pointer.
    window.move(pointer - QPoint(SaluteFrameSize / 2, SaluteFrameSize / 2));
    window.show();
    for (int frame = 1; frame <= SaluteFrames; ++frame) {
        window.showFrame(frame);
        // Thirty frames with 12 ms each add at least 360 ms of pauses to every click.
        pacer.pause(SaluteFramePauseMs);
    }
}

void runClickSalute(const std::filesystem::path& programDir, FlightPacer& pacer) {
    if (const std::optional<QImage> strip = loadSaluteStrip(programDir)) {
        playClickSalute(*strip, QCursor::pos(), pacer);
    }
}

}  // namespace torlin::presentation
