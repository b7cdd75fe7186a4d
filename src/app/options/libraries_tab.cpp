/*
 * Builds the libraries page: a three-column grid with a download button for every
 * DownloadableFiles entry, and two radios for the order in which the station list is read.
 * downloadButtons_ records every download button with its file name and whether it sits on this
 * page. enableDownloadButtons enables buttons only when a downloader exists and no download is
 * running, and enables buttons outside this page only while their file is absent. download marks a
 * download as running, then shows a wait cursor and a busy progress bar. Its callbacks update the
 * progress bar and, on completion, restore the cursor, reopen the design library on success and
 * re-enable the buttons.
 */
#include "app/options_window.h"

#include "app/options/option_lists.h"
#include "app/options/resource_files.h"
#include "presentation/catalogue/styles.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <algorithm>

namespace torlin::app {

using words::Word;

// "DLL": every library and the station list to download, and the order of reading the station list.

QWidget* OptionsWindow::librariesTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* grid = new QGridLayout;
    constexpr int Columns = 3;
    int index = 0;
    for (const DownloadableFile& file : DownloadableFiles) {
        auto* button = addDownloadButton(tab, file.fileName,
                                         QString::fromLatin1(file.caption.data(), static_cast<qsizetype>(file.caption.size())),
                                         true);
        // Buttons fill the grid row by row: entry 4 lands in row 1, column 1.
        grid->addWidget(button, index / Columns, index % Columns);
        ++index;
    }
    layout->addLayout(grid);
    auto* order = new QGroupBox(tab);
    caption(order, Word::ReadingRadioList);
    auto* orderChoices = new QHBoxLayout(order);
    radioOrder_ = new QButtonGroup(this);
    for (const auto& [item, row] : {std::pair{0, Word::FromTheServer}, std::pair{1, Word::FromDisk}}) {
        QRadioButton* radio = addRadio(order, row);
        radioOrder_->addButton(radio, item);
        orderChoices->addWidget(radio);
    }
    // Id 0 means reading from the server first, and id 1 from disk.
    options::check(radioOrder_, settings_.radioListFromServerFirst ? 0 : 1);
    connect(radioOrder_, &QButtonGroup::idClicked, this, [this](int item) {
        settings_.radioListFromServerFirst = item == 0;
        if (effects_.reloadRadioList) effects_.reloadRadioList();
    });
    layout->addWidget(order);
    layout->addStretch(1);
    return tab;
}

QAbstractButton* OptionsWindow::downloadButton(std::string_view fileName, bool librariesTab) const {
    for (const DownloadButton& shown : downloadButtons_) {
        // A file can have one button on this page and another on a different tab; the librariesTab
        // flag picks between them.
        if (shown.fileName == fileName && shown.librariesTab == librariesTab) return shown.button;
    }
    return nullptr;
}

void OptionsWindow::enableDownloadButtons() {
    for (const DownloadButton& shown : downloadButtons_) {
        const bool possible = services_.downloader != nullptr && !downloading_;
        shown.button->setEnabled(possible &&
                                 (shown.librariesTab || !resourceFilePresent(shown.fileName, services_.programDir)));
    }
    // The salute boxes also depend on the design library file, so they are refreshed together with
    // the buttons.
    showSaluteChoice();
}

void OptionsWindow::download(std::string_view fileName) {
    // Only one download runs at a time; further requests are ignored.
    if (services_.downloader == nullptr || downloading_) return;
    downloading_ = true;
    enableDownloadButtons();
    QApplication::setOverrideCursor(services_.cursors != nullptr ? services_.cursors->current().wait
                                                                 : QCursor(Qt::WaitCursor));
    // The range 0 to 0 shows a busy indicator until a total size is known.
    progress_->setRange(0, 0);
    progress_->show();
    // The QPointer becomes null if the window is destroyed before a callback runs, and the
    // callbacks check it.
    const QPointer<OptionsWindow> window(this);
    services_.downloader->fetch(
        QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())),
        [window](qint64 received, qint64 total) {
            // An unknown total, zero or below, leaves the busy indicator in place.
            if (window.isNull() || total <= 0) return;
            window->progress_->setRange(0, 1000);
            // For example, 250000 of 1000000 bytes gives 250; the clamp keeps the value between 0
            // and 1000.
            window->progress_->setValue(static_cast<int>(std::clamp<qint64>(received * 1000 / total, 0, 1000)));
        },
        [window](bool ok) {
            // The override cursor belongs to the whole application, so it is restored even when
            // the window is gone.
            QApplication::restoreOverrideCursor();
            if (window.isNull()) return;
            window->downloading_ = false;
            window->progress_->hide();
            if (ok) {
                // The design library is reopened so that a newly downloaded file is picked up.
                window->designLibrary_ =
                    presentation::ResourceLibrary::openByName(presentation::DesignLibraryName, window->services_.programDir);
                window->applyTexts();
            }
            if (window->effects_.playEffect) window->effects_.playEffect(ok ? "WToMenK" : "WWrongs");
            // Re-enabling also hides buttons' reasons to stay active: files now present disable
            // their buttons outside this page.
            window->enableDownloadButtons();
        });
}

}  // namespace torlin::app
