/*
 * Builds the menu's two calendar pages from a resource library and shows them as opaque pictures
 * laid over the menu backdrop. build() takes today's date from the injected clock and asks
 * calendar::calendarPages for the date page and the turning pages. It renders each one onto a
 * transparent page that carries the shared background. show() places the two pictures, draws the
 * date on side 0 and the first turning page on side 1, then starts the timer. Each turn() moves
 * side 1 on in a cycle; in the first half minute after midnight it builds and shows everything
 * again instead. hints_ is what each balloon reads when it opens, so showPage updates it together
 * with the picture.
 */
#include "app/extras_ui/menu_calendar.h"

#include "app/windows1251.h"
#include "presentation/attention/hint_balloon.h"
#include "presentation/catalogue/pictures.h"
#include "presentation/fonts/font_families.h"
#include "presentation/resources/resource_library.h"

#include <QPainter>

namespace torlin::app {

namespace {

// Every page is this size, and drawCentred centres its text across this width.
constexpr QSize PageSize(60, 100);
constexpr QPoint ZodiacAt(17, 65);
constexpr QPoint PictureAt(3, 27);
constexpr int DayTop = 22;
constexpr int DayPoints = 12;
constexpr int MonthTop = 42;
// The calendar is built again during the first half minute of a day.
constexpr int RebuildSeconds = 30;
constexpr int BottomLeftArrow = 2;

// The canvas starts transparent, so any area that neither the background nor the picture covers
// stays see-through when the page is later laid over the backdrop.
QImage pageWith(const QImage& background, const QImage& picture, QPoint at) {
    QImage page(PageSize, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.drawImage(0, 0, background);
    painter.drawImage(at, picture);
    return page;
}

// The font is taken by value, so setting the point size leaves the caller's face alone. The text
// box spans the full page width and is one line of that font tall, starting at `top`.
void drawCentred(QPainter& painter, const QString& text, QFont font, int points, int top) {
    font.setPointSize(points);
    painter.setFont(font);
    painter.drawText(QRect(0, top, PageSize.width(), QFontMetrics(font).height()), Qt::AlignHCenter | Qt::AlignTop,
                     text);
}

}  // namespace

// Each balloon reads language_ and hints_[side] only when it opens, so later builds and page turns
// change its text without attaching it again.
MenuCalendar::MenuCalendar(QWidget* screen, std::filesystem::path programDir,
                           presentation::MenuDecorations::Backdrop backdrop, Clock clock)
    : programDir_(std::move(programDir)), backdrop_(std::move(backdrop)), clock_(std::move(clock)) {
    for (std::size_t side = 0; side < pictures_.size(); ++side) {
        pictures_[side] = new presentation::MenuPicture(screen);
        presentation::attachHintBalloon(
            pictures_[side], BottomLeftArrow,
            [this] { return presentation::fontFamily(QStringLiteral("Comic Sans MS"), language_); },
            [this, side] { return presentation::BalloonText{{}, hints_[side]}; });
    }
    timer_.setInterval(TurnIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &MenuCalendar::turn);
}

// turning_ is cleared before the library check, so a failed build leaves no old pages behind;
// built_ carries the outcome to show() and turn().
bool MenuCalendar::build(int language) {
    language_ = language;
    const presentation::ResourceLibrary library =
        presentation::ResourceLibrary::openByName("QimCalendar01.dll", programDir_);
    built_ = library.isOpen();
    turning_.clear();
    if (!built_) return false;
    // Only the date part of the clock is used, handed to the calendar as plain year, month and day
    // numbers.
    const QDate today = clock_().date();
    const calendar::CalendarPages pages = calendar::calendarPages({today.year(), today.month(), today.day()}, language);
    const auto read = [&library](std::string_view name) { return presentation::readPngPicture(library, name); };
    const QImage background = read(calendar::pageBackground);

    const calendar::DatePage& date = pages.date;
    // datePage_ is filled before the painter opens on its picture, so the text is drawn onto the
    // stored image itself.
    datePage_ = {pageWith(background, read(date.zodiacPicture), ZodiacAt), fromUtf8(date.hint)};
    QPainter painter(&datePage_.picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont face(presentation::fontFamily(QStringLiteral("Comic Sans MS"), language));
    // On a Sunday the day number is red; the pen goes back to black for the month name, whose size
    // comes from the calendar data.
    painter.setPen(date.sunday ? Qt::red : Qt::black);
    drawCentred(painter, QString::number(date.day), face, DayPoints, DayTop);
    painter.setPen(Qt::black);
    drawCentred(painter, fromUtf8(date.monthName), face, date.monthNamePointSize, MonthTop);
    painter.end();

    for (const calendar::TurningPage& page : pages.turning) {
        turning_.push_back({pageWith(background, read(page.picture), PictureAt), QString::fromStdString(page.hint)});
    }
    return true;
}

// places_ is kept even when nothing is shown, so the midnight rebuild in turn() can show the pages
// at the same places.
void MenuCalendar::show(const std::array<presentation::PixelRect, 2>& places) {
    places_ = places;
    // After a failed build both pictures are hidden and the timer stops, so a failed midnight
    // rebuild also ends the turning.
    if (!built_) {
        stop();
        return;
    }
    for (std::size_t side = 0; side < pictures_.size(); ++side) {
        const presentation::PixelRect& place = places[side];
        pictures_[side]->setGeometry(place.left, place.top, place.width, place.height);
        pictures_[side]->show();
    }
    // Every show starts again at the first turning page.
    turningPage_ = 0;
    showPage(0, datePage_);
    showPage(1, turning_.front());
    timer_.start();
}

void MenuCalendar::stop() {
    timer_.stop();
    for (presentation::MenuPicture* picture : pictures_) picture->hide();
}

void MenuCalendar::turn() {
    // When the screen holding the pictures is hidden, the timer stops itself; only show() starts
    // it again.
    if (!pictures_[0]->parentWidget()->isVisible()) {
        stop();
        return;
    }
    const QTime now = clock_().time();
    // The window runs from 00:00:00 to 00:00:30 inclusive, so a ten-second timer lands in it about
    // three times and each of those ticks rebuilds; for example, ticks at 00:00:04, :14 and :24
    // each rebuild and restart at page 0.
    if (now.hour() == 0 && now.minute() == 0 && now.second() <= RebuildSeconds) {
        build(language_);
        show(places_);
        return;
    }
    if (!built_) return;
    // The index wraps: with three turning pages it goes 0, 1, 2, 0.
    turningPage_ = turningPage_ + 1 < turning_.size() ? turningPage_ + 1 : 0;
    showPage(1, turning_[turningPage_]);
}

// The page is drawn over a fresh copy of the backdrop taken under the picture's current geometry,
// so the geometry must be set first, as show() does.
void MenuCalendar::showPage(int side, const Page& page) {
    const std::size_t index = static_cast<std::size_t>(side);
    QImage shown = backdrop_(pictures_[index]->geometry());
    QPainter painter(&shown);
    painter.drawImage(0, 0, page.picture);
    painter.end();
    // Without an alpha channel the page is copied to the screen without blending.
    pictures_[index]->setPicture(shown.convertToFormat(QImage::Format_RGB32));
    // The balloon lambda set up in the constructor reads this when it next opens.
    hints_[index] = page.hint;
}

}  // namespace torlin::app
