#pragma once
// The small white glyphs of the footer's and the share dialog's buttons, drawn as vectors (no
// icon font is shipped): share, play-list, paste, save, link and copy.
#include <QColor>
#include <QIcon>

namespace qm::app {

enum class ActionIcon { share, playlist, paste, save, link, copy };

// The glyph in `color`, `size` px square (drawn sharp at the screen's pixel ratio).
QIcon actionIcon(ActionIcon kind, const QColor& color, int size = 24);

}  // namespace qm::app
