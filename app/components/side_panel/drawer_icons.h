#pragma once
// The drawer's line icons, drawn with the painter (no icon font is shipped).
#include <QColor>
#include <QPixmap>

namespace qm::app {

enum class DrawerIcon { notification, web, movie, trophy, repair, source, language, appShortcut, coffee };

// The icon in `color`, `size` px square, for the screen's pixel ratio `dpr`.
QPixmap drawerIcon(DrawerIcon icon, const QColor& color, int size = 24, qreal dpr = 1.0);

}  // namespace qm::app
