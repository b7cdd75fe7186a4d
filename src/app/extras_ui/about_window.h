#pragma once

#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace torlin::app {

// The version the about window names.
inline constexpr char AboutVersion[] = "V 5.7f";

// The about window (`FAbout`): the game's caption and icon, the version, the credits with a
// note of thanks, and the links to the official site and the e-mail address, which open with
// the desktop's own programs. "Ok" and Escape close it.
class AboutWindow final : public QDialog {
public:
    AboutWindow(QWidget* parent, const RecordsUiContext& context, const QString& officialSite);

    const WindowDesignTitle& title() const { return *title_; }
    QLabel* thanks() const { return thanks_; }
    QLabel* siteLink() const { return site_; }
    QLabel* emailLink() const { return email_; }

private:
    WindowDesignTitle* title_ = nullptr;
    QLabel* thanks_ = nullptr;
    QLabel* site_ = nullptr;
    QLabel* email_ = nullptr;
};

}  // namespace torlin::app
