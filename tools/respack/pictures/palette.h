#pragma once

#include <QColor>

// One warm palette for every picture, so that the table, the menu and the windows match.
namespace torlin::respack::pictures::palette {

inline const QColor ink{44, 26, 14};
inline const QColor cream{255, 248, 230};
inline const QColor parchment{243, 226, 188};
inline const QColor gold{214, 164, 62};
inline const QColor goldLight{252, 226, 150};
inline const QColor goldDark{138, 92, 28};
inline const QColor wine{168, 28, 36};
inline const QColor wineDark{96, 10, 18};
inline const QColor navy{30, 52, 118};
inline const QColor felt{22, 104, 66};
inline const QColor feltDark{10, 58, 36};
inline const QColor lilac{120, 70, 160};
inline const QColor lilacDark{52, 24, 82};
inline const QColor shadow{0, 0, 0, 90};

}  // namespace torlin::respack::pictures::palette
