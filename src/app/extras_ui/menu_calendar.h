#pragma once

#include "extras/calendar/calendar_pages.h"
#include "presentation/layout/rect.h"
#include "presentation/menu_clock/menu_decorations.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

namespace torlin::app {

// The two calendar pages of the main menu, drawn from "QimCalendar01.dll": today's date on
// the left, and on the right the Eastern year and today's holidays in turn, every ten seconds.
// The pages are opaque pictures laid over the menu's backdrop, so turning one repaints only
// it; the calendar sleeps between its ten-second steps. Without the library nothing shows.
class MenuCalendar final : public QObject {
public:
    using Clock = std::function<QDateTime()>;

    // How long the right page stays before the next one.
    static constexpr int TurnIntervalMs = 10000;

    MenuCalendar(QWidget* screen, std::filesystem::path programDir, presentation::MenuDecorations::Backdrop backdrop,
                 Clock clock = &QDateTime::currentDateTime);

    // Works out today's pages in the language; false when the library cannot be opened.
    bool build(int language);
    // Places the two pictures, shows the date and the first turning page and starts turning;
    // hides both when the last build failed.
    void show(const std::array<presentation::PixelRect, 2>& places);
    // Hides both pictures and stops the timer.
    void stop();
    // The ten-second step: the next page on the right, and the pages built again for the new
    // day in the first half minute after midnight.
    void turn();

    // 0 the date page, 1 the turning page.
    presentation::MenuPicture* picture(int side) const { return pictures_[static_cast<std::size_t>(side)]; }
    QString hint(int side) const { return hints_[static_cast<std::size_t>(side)]; }
    // The page on the right: 0 the Eastern year, 1... today's holidays.
    std::size_t turningPage() const { return turningPage_; }
    std::size_t turningPageCount() const { return turning_.size(); }
    bool turning() const { return timer_.isActive(); }

private:
    struct Page {
        QImage picture;  // with an alpha channel, laid over the backdrop when shown
        QString hint;
    };

    void showPage(int side, const Page& page);

    std::array<presentation::MenuPicture*, 2> pictures_{};
    std::filesystem::path programDir_;
    presentation::MenuDecorations::Backdrop backdrop_;
    Clock clock_;
    int language_ = 0;
    bool built_ = false;
    Page datePage_;
    std::vector<Page> turning_;
    std::size_t turningPage_ = 0;
    std::array<QString, 2> hints_;
    std::array<presentation::PixelRect, 2> places_{};
    QTimer timer_;
};

}  // namespace torlin::app
