#pragma once

#include "presentation/resources/resource_library.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class QAbstractButton;

namespace torlin::app {

// "Please, wait...": shown while a local-network table is set up. The host waits for people
// to join and starts with "Ok"; a client waits for its seat, which closes the window.
class WaitingWindow final : public QDialog {
public:
    WaitingWindow(QWidget* parent, bool host, int languageIndex, const presentation::ResourceLibrary& ownResources,
                  const std::function<void()>& salute);

    // Host: player 2, 3 or 4 joined: its line shows, "Ok" starts, "Cancel" no longer.
    void playerJoined(int player);
    // From the next tick on, the first line says that no game answers.
    void setNoGame(bool on) { noGame_ = on; }

    QString line(int index) const;
    bool lineShown(int index) const;
    QAbstractButton* okButton() const { return ok_; }
    QAbstractButton* cancelButton() const { return cancel_; }

private:
    void onTick();

    int languageIndex_;
    std::array<QLabel*, 4> lines_{};
    QAbstractButton* ok_;
    QAbstractButton* cancel_;
    QTimer timer_;
    bool noGame_;
};

}  // namespace torlin::app
