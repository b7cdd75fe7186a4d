#pragma once

#include "presentation/resources/resource_library.h"

#include "settings/settings_record.h"

#include <QCursor>
#include <QObject>
#include <optional>
#include <string_view>

namespace torlin::app {

// A cursor of the own resources: a .cur file as raw data, or the first frame of an animated
// cursor. Nothing when the resource is missing or cannot be read.
std::optional<QCursor> loadCursor(const presentation::ResourceLibrary& library, std::string_view name);

// The four kinds of pointer.
struct CursorSet {
    QCursor arrow;
    QCursor hand;
    QCursor wait;
    QCursor edit;
};

// The program's cursors ("CURARROW", "CURHAND", "CURWAIT", "CUREDIT"), and the system's
// where one cannot be read.
CursorSet ownCursors(const presentation::ResourceLibrary& library);
// The arrow, the pointing hand, the busy pointer and the text beam of the system.
CursorSet systemCursors();

// Every window as it is shown gets the arrow, its buttons, check boxes, sliders and lists the
// hand, and its edit fields the edit kind: the own cursors or the system's, by the setting.
class CursorDresser final : public QObject {
public:
    CursorDresser(const presentation::ResourceLibrary& own, const settings::Settings& settings);

    const CursorSet& current() const { return settings_.ownMouseCursor ? own_ : system_; }
    // Dresses one window now, as showing it would.
    void dress(QWidget& window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CursorSet own_;
    CursorSet system_;
    const settings::Settings& settings_;
};

}  // namespace torlin::app
