/*
 * Draws the drawer's line icons with a QPainter. drawerIcon makes a transparent pixmap for the
 * requested size and pixel ratio and scales the painter so one unit is a 24th of the side. paint
 * then strokes the chosen shape in the given colour with a 2-unit pen that has round caps and
 * joins, and each case keeps that pen unless it changes it.
 */
#include "components/side_panel/drawer_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace qm::app {

namespace {

// Each icon is drawn on a 24 x 24 grid.
void paint(QPainter& p, DrawerIcon icon, const QColor& color) {
    QPen pen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case DrawerIcon::notification: {  // a bell
        QPainterPath bell;
        bell.moveTo(5, 17);
        bell.lineTo(19, 17);
        bell.lineTo(17, 14.5);
        bell.lineTo(17, 10);
        bell.cubicTo(17, 6.5, 15, 4.5, 12, 4.5);
        bell.cubicTo(9, 4.5, 7, 6.5, 7, 10);
        bell.lineTo(7, 14.5);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawLine(QPointF(12, 2.5), QPointF(12, 4.5));
        // Angles are in sixteenths of a degree. Starting at 9 o'clock and sweeping 180°
        // counterclockwise draws the lower half of the circle, the clapper below the rim at y 17.
        p.drawArc(QRectF(10, 17.5, 4, 4), 180 * 16, 180 * 16);
        break;
    }
    case DrawerIcon::web:  // a globe
        p.drawEllipse(QRectF(3, 3, 18, 18));
        p.drawEllipse(QRectF(8, 3, 8, 18));
        // At y 9 and 15 the circle of radius 9 about (12, 12) spans x 3.5 to 20.5, so these lines
        // end on its outline.
        p.drawLine(QPointF(3.5, 9), QPointF(20.5, 9));
        p.drawLine(QPointF(3.5, 15), QPointF(20.5, 15));
        break;
    case DrawerIcon::movie:  // a strip of film
        p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        // Each slanted stroke runs from the top edge at y 5 to the divider at y 9, centred on x.
        for (double x : {7.0, 12.0, 17.0}) p.drawLine(QPointF(x - 1.5, 5), QPointF(x + 1.5, 9));
        break;
    case DrawerIcon::trophy: {  // a cup with handles on a base
        QPainterPath cup;
        cup.moveTo(7, 4);
        cup.lineTo(17, 4);
        cup.lineTo(17, 9);
        cup.cubicTo(17, 12.5, 14.5, 14, 12, 14);
        cup.cubicTo(9.5, 14, 7, 12.5, 7, 9);
        cup.closeSubpath();
        p.drawPath(cup);
        // The left handle is the left half of a small circle, from 12 o'clock through 9 o'clock;
        // the right one starts at 6 o'clock and sweeps through 3 o'clock.
        p.drawArc(QRectF(3, 5, 5, 5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(16, 5, 5, 5), -90 * 16, 180 * 16);
        p.drawLine(QPointF(12, 14), QPointF(12, 18));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
        break;
    }
    case DrawerIcon::repair: {  // a wrench
        p.drawLine(QPointF(5, 19), QPointF(13, 11));
        // The 290° arc leaves a 70° opening in the head.
        p.drawArc(QRectF(11, 3, 10, 10), 200 * 16, 290 * 16);
        break;
    }
    case DrawerIcon::source:  // a stack of disks
        for (double y : {4.0, 10.0, 16.0}) p.drawRoundedRect(QRectF(4, y, 16, 5), 2, 2);
        p.setBrush(color);
        // The brush is set only now, so the disks stay outlined while the dots are filled; each
        // dot sits 2.5 units into its 5-unit disk (4 + 2.5 = 6.5).
        for (double y : {6.5, 12.5, 18.5}) p.drawEllipse(QPointF(7, y), 0.6, 0.6);
        break;
    case DrawerIcon::language: {  // a character and a letter
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(1, 2, 13, 13), Qt::AlignCenter, QStringLiteral("文"));
        p.drawText(QRectF(10, 9, 13, 13), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case DrawerIcon::appShortcut:  // a phone with an arrow
        p.drawRoundedRect(QRectF(6, 2, 12, 20), 2, 2);
        p.drawLine(QPointF(10, 14), QPointF(14, 10));
        p.drawLine(QPointF(11, 10), QPointF(14, 10));
        p.drawLine(QPointF(14, 10), QPointF(14, 13));
        break;
    case DrawerIcon::coffee:  // a cup with steam
        p.drawRoundedRect(QRectF(4, 10, 12, 9), 2, 2);
        p.drawArc(QRectF(14, 11, 6, 6), -90 * 16, 180 * 16);
        p.drawLine(QPointF(3, 21), QPointF(17, 21));
        for (double x : {7.0, 11.0}) {
            QPainterPath steam;
            steam.moveTo(x, 8);
            steam.cubicTo(x - 1.5, 6.5, x + 1.5, 5, x, 3);
            p.drawPath(steam);
        }
        break;
    }
}

}  // namespace

QPixmap drawerIcon(DrawerIcon icon, const QColor& color, int size, qreal dpr) {
    // The pixmap holds size × dpr device pixels: size 24 at dpr 2 gives 48 × 48, shown as 24
    // logical pixels.
    QPixmap pm(QSize(size, size) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // At size 48 the scale is 2, so every coordinate in paint doubles.
    p.scale(size / 24.0, size / 24.0);
    paint(p, icon, color);
    return pm;
}

}  // namespace qm::app
