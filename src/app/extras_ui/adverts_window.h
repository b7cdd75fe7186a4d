#pragma once

#include "app/records_ui/records_ui_context.h"
#include "app/resource_downloader.h"
#include "app/records_ui/window_design.h"
#include "extras/adverts/advert_list.h"

#include <QAbstractButton>
#include <QDialog>
#include <QImage>
#include <QUrl>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace torlin::app {

// A picture button: its picture, another one under the mouse, and on it an optional entry
// picture and name that move one pixel right and down while it is pressed.
class AdvertBar final : public QAbstractButton {
public:
    AdvertBar(QWidget* parent, QImage normal, QImage lit);

    void setEntry(const QImage& picture, const QString& name, const QFont& font);
    const QImage& entryPicture() const { return entryPicture_; }
    QString name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage normal_;
    QImage lit_;
    QImage entryPicture_;
    QString name_;
    QFont font_;
};

struct AdvertsSetup {
    QString font1;                 // the settings' font 1, for the entry names
    ResourceDownloader* web = nullptr;  // fetches the list and the pictures; none shows "No Connect"
    std::string listUrl;           // the list's address on the web server
    adverts::Uniform uniform;      // picks the entries
    std::function<void(const QUrl&)> openLink;  // the shell's "open"
};

// The window of the maker's other games: four entries picked at random from the list on the
// web server, each a bar that opens its page. The list and the pictures come in on worker
// threads; the window stays responsive and shows "No Connect" when the list cannot be used.
class AdvertsWindow final : public QDialog {
public:
    AdvertsWindow(QWidget* parent, const RecordsUiContext& context, AdvertsSetup setup);

    // Fetches the list and picks four entries again.
    void refresh();

    AdvertBar* bar(int index) const { return bars_[static_cast<std::size_t>(index)]; }
    AdvertBar* refreshButton() const { return refreshButton_; }
    WindowDesignTitle* title() const { return title_; }
    bool loaded() const { return loaded_; }
    // The list or a picture is still on its way.
    bool busy() const { return waiting_ > 0; }

private:
    void listArrived(const std::optional<std::string>& list);
    void pictureArrived(std::size_t index, const std::optional<std::string>& bytes);
    void showNoConnect();
    void openEntry(std::size_t index);

    RecordsUiContext context_;
    AdvertsSetup setup_;
    QFont nameFont_;
    WindowDesignTitle* title_ = nullptr;
    std::array<AdvertBar*, adverts::shownEntries> bars_{};
    AdvertBar* refreshButton_ = nullptr;
    std::array<adverts::AdvertEntry, adverts::shownEntries> entries_;
    bool loaded_ = false;
    int waiting_ = 0;
    // Answers of an earlier load that arrive after a refresh are dropped.
    int generation_ = 0;
};

// Shows the window modally, fetching from the web server of the settings.
void showAdvertsWindow(QWidget* parent, const RecordsUiContext& context, AdvertsSetup setup);

}  // namespace torlin::app
