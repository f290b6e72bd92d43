/*
 * Draws one line of text centred in the widget. When the text's width at the current font exceeds
 * the room left after an 8 px allowance, the painter is scaled down to make it fit.
 */
#include "components/common/fit_label.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qm::app {

FitLabel::FitLabel(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setPixelSize(pixelSize_);
    setFont(f);
}

void FitLabel::setText(const QString& text) {
    text_ = text;
    updateGeometry();
    update();
}

void FitLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void FitLabel::setPixelSize(int px) {
    pixelSize_ = px;
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
    updateGeometry();
    update();
}

double FitLabel::scale() const {
    const double natural = QFontMetricsF(font()).horizontalAdvance(text_);
    const double room = width() - 8.0;
    // Example: text 200 px wide in a 108 px label leaves room 100, so the scale is 0.5. The 0.1
    // floor keeps a very narrow label from scaling to zero or below.
    return natural <= room || natural <= 0 ? 1.0 : std::max(0.1, room / natural);
}

QSize FitLabel::sizeHint() const {
    const QFontMetricsF fm(font());
    return {static_cast<int>(fm.horizontalAdvance(text_)) + 8, static_cast<int>(fm.height()) + 4};
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = scale();
    p.setPen(color_);
    p.translate(width() / 2.0, height() / 2.0);
    p.scale(s, s);
    const QRectF box(-width() / (2 * s), -height() / (2 * s), width() / s, height() / s);
    p.drawText(box, Qt::AlignCenter, text_);
}

}  // namespace qm::app
