/*
 * Draws an endlessly spinning arc. Its phase, from 0 to 1, comes from a looping 1.4 s animation
 * that runs only while the widget is shown.
 */
#include "components/common/progress_indicator.h"

#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

namespace qm::app {

ProgressIndicator::ProgressIndicator(const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color), anim_(new QVariantAnimation(this)) {
    setFixedSize(sizeHint());
    anim_->setStartValue(0.0);
    anim_->setEndValue(1.0);
    anim_->setDuration(1400);
    anim_->setLoopCount(-1);
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        phase_ = v.toDouble();
        update();
    });
}

bool ProgressIndicator::spinning() const { return anim_->state() == QAbstractAnimation::Running; }

void ProgressIndicator::showEvent(QShowEvent*) { anim_->start(); }

void ProgressIndicator::hideEvent(QHideEvent*) { anim_->stop(); }

void ProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double stroke = 4;
    const QRectF r = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    p.setPen(QPen(color_, stroke, Qt::SolidLine, Qt::RoundCap));
    // The arc grows and shrinks while the whole turns.
    const double sweep = 30 + 240 * (0.5 - 0.5 * std::cos(phase_ * 2 * M_PI));
    // The start angle turns two full circles per loop.
    const double start = -phase_ * 720;
    // Qt arc angles are in sixteenths of a degree, and the negative span draws clockwise from the
    // start.
    p.drawArc(r, static_cast<int>(start * 16), static_cast<int>(-sweep * 16));
}

}  // namespace qm::app
