#pragma once

#include "app/records_ui/records_ui_context.h"
#include "records/club_file.h"

#include <QDialog>
#include <QImage>

namespace torlin::app {

// The local top ten of the club file of the current kind (`TopTenWindow`).
class TopTenWindow final : public QDialog {
public:
    TopTenWindow(QWidget* parent, const RecordsUiContext& context);

    const QImage& picture() const { return picture_; }

    // The 450 x 570 picture of the list; an unreadable club shows the headings only.
    static QImage drawTopTen(const records::ClubFile* club, const RecordsUiContext& context);

private:
    QImage picture_;
};

}  // namespace torlin::app
