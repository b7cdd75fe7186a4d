#pragma once

#include "app/records_ui/records_ui_context.h"
#include "app/records_ui/window_design.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;

namespace torlin::app {

// The support window (`FSupport`): two lines asking for support and the four payment
// accounts, each under its service's red caption bar in a read-only field, so that it can be
// copied. "Ok" and Escape close it.
class SupportWindow final : public QDialog {
public:
    SupportWindow(QWidget* parent, const RecordsUiContext& context);

    const WindowDesignTitle& title() const { return *title_; }
    const std::vector<QLabel*>& requestLines() const { return requestLines_; }
    const std::vector<QLabel*>& accountCaptions() const { return captions_; }
    const std::vector<QLineEdit*>& accountFields() const { return fields_; }

private:
    WindowDesignTitle* title_ = nullptr;
    std::vector<QLabel*> requestLines_;
    std::vector<QLabel*> captions_;
    std::vector<QLineEdit*> fields_;
};

}  // namespace torlin::app
