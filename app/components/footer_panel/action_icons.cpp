/*
 * Paints six small glyphs as vector strokes and fills on a 24-unit grid and packs them into a
 * QIcon. actionIcon() draws each glyph twice, at pixel ratios 1 and 2, scaling the grid to the
 * requested size, so Qt can pick the sharper pixmap on high-density screens. Strokes use a 2-unit
 * round-capped pen in the given colour; filled parts turn the pen off and use a brush of the same
 * colour.
 */
#include "components/footer_panel/action_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qm::app {

namespace {

// Draws on a 24 x 24 grid.
void draw(QPainter& p, ActionIcon kind, const QColor& c) {
    // The width is in grid units and scales with the painter: a 48 px icon gets 4 px lines.
    QPen pen(c, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (kind) {
        case ActionIcon::share: {
            p.setPen(pen);
            p.drawLine(QPointF(7, 12), QPointF(17, 6));
            p.drawLine(QPointF(7, 12), QPointF(17, 18));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // Filled dots sit on the ends of the two lines.
            for (const QPointF& at : {QPointF(18, 5), QPointF(6, 12), QPointF(18, 19)}) p.drawEllipse(at, 3.2, 3.2);
            break;
        }
        case ActionIcon::playlist: {
            p.setPen(pen);
            p.drawLine(QPointF(3, 6), QPointF(15, 6));
            p.drawLine(QPointF(3, 11), QPointF(15, 11));
            p.drawLine(QPointF(3, 16), QPointF(10, 16));
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            QPainterPath play;
            play.moveTo(14, 13);
            play.lineTo(21, 17);
            play.lineTo(14, 21);
            play.closeSubpath();
            // A filled play triangle sits next to the shorter third line.
            p.drawPath(play);
            break;
        }
        case ActionIcon::paste: {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(5, 4.5, 14, 17), 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // The filled clip is drawn over the top edge of the outlined board.
            p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1.5, 1.5);
            p.setPen(pen);
            p.drawLine(QPointF(9, 12), QPointF(15, 12));
            p.drawLine(QPointF(9, 16), QPointF(13, 16));
            break;
        }
        case ActionIcon::save: {
            QPainterPath body;
            body.moveTo(4, 4);
            body.lineTo(16.5, 4);
            body.lineTo(20, 7.5);
            body.lineTo(20, 20);
            body.lineTo(4, 20);
            body.closeSubpath();
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(body);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // The shutter and the round hub are filled inside the outlined body, whose top-right
            // corner is cut off.
            p.drawRect(QRectF(7, 4, 8, 5));
            p.drawEllipse(QPointF(12, 15), 2.6, 2.6);
            break;
        }
        case ActionIcon::link: {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(2.5, 8.5, 10, 7), 3.5, 3.5);
            p.drawRoundedRect(QRectF(11.5, 8.5, 10, 7), 3.5, 3.5);
            // Two overlapping rounded links joined by a bar through their middle.
            p.drawLine(QPointF(8, 12), QPointF(16, 12));
            break;
        }
        case ActionIcon::copy: {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(8.5, 7.5, 11, 13), 1.5, 1.5);
            QPainterPath back;
            // The back sheet is an open path, so only its left and top edges show behind the front
            // sheet.
            back.moveTo(5, 16.5);
            back.lineTo(5, 4.5);
            back.lineTo(14.5, 4.5);
            p.drawPath(back);
            break;
        }
    }
}

}  // namespace

QIcon actionIcon(ActionIcon kind, const QColor& color, int size) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        // Example: size 24 at ratio 2 gives a 48 × 48 pixmap that reports a logical size of 24.
        QPixmap pm(QSize(size, size) * ratio);
        pm.setDevicePixelRatio(ratio);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // This maps the 24-unit grid onto the logical size; at the default size the scale is 1.
        p.scale(size / 24.0, size / 24.0);
        draw(p, kind, color);
        // Painting ends before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace qm::app
