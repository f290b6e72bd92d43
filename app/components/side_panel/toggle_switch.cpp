/*
 * Paints the switch by hand on a checkable QAbstractButton: the checked state picks the track and
 * thumb colours and the thumb's side, and setActiveColor repaints at once.
 */
#include "components/side_panel/toggle_switch.h"

#include <QPainter>

namespace qm::app {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    // Fixed at sizeHint (40×24) so the hard-coded paint coordinates below always fit the widget.
    setFixedSize(sizeHint());
}

void ToggleSwitch::setActiveColor(const QColor& color) {
    active_ = color;
    update();
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool on = isChecked();
    QColor track = on ? active_ : QColor(0x9E, 0x9E, 0x9E);
    track.setAlphaF(0.5);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(3, 5, 34, 14), 7, 7);
    p.setBrush(on ? active_ : QColor(0xFA, 0xFA, 0xFA));
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    // The 20 px thumb spans x 2–22 when off and x 18–38 when on, so it overhangs the track (x
    // 3–37) by one pixel at its outer end.
    p.drawEllipse(on ? QRectF(18, 2, 20, 20) : QRectF(2, 2, 20, 20));
}

}  // namespace qm::app
