/*
 * AnimatedBar paints a rectangle drawn_ pixels wide and lets a QVariantAnimation move drawn_
 * towards target_, resizing itself so that both widths fit. StatBar wraps a label and one
 * AnimatedBar in an area that scrolls sideways. Its update() turns a value into a width through
 * widthFor(), so a changed value animates from whatever width is shown at the time.
 */
#include "platform/stat_bar.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

#include "calculator/global_state.h"

namespace qm::app {

QEasingCurve AnimatedBar::easeIn() {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
    return c;
}

// With dmgScale 5, a value of 1000 gives 1000 / 50 x 5 / 10 = 10 px.
double AnimatedBar::widthFor(double value) { return value / 50.0 * qm::GlobalState::instance().dmgScale() / 10.0; }

AnimatedBar::AnimatedBar(const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color), anim_(new QVariantAnimation(this)) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    anim_->setDuration(kDurationMs);
    anim_->setEasingCurve(easeIn());
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        drawn_ = v.toDouble();
        // The widget stays as wide as the larger of the drawn and target widths, rounded up and at
        // least 1 px: shrinking from 30 to 10 keeps 30 px at first, then follows the drawn width
        // down.
        setFixedWidth(std::max(1, static_cast<int>(std::ceil(std::max(drawn_, target_)))));
        QWidget::update();
    });
}

void AnimatedBar::setColor(const QColor& color) {
    color_ = color;
    QWidget::update();
}

void AnimatedBar::setTargetWidth(double width) {
    width = std::max(0.0, width);
    // A repeated target is skipped only once the bar has settled; during an animation it restarts
    // towards the same width from the current drawn width.
    if (width == target_ && !animating()) return;
    target_ = width;
    anim_->stop();
    // Starting from drawn_ rather than from the old target lets a new value interrupt a running
    // animation without a jump.
    anim_->setStartValue(drawn_);
    anim_->setEndValue(width);
    // Sized before the first frame, so the layout already reserves room for the wider of the two
    // widths.
    setFixedWidth(std::max(1, static_cast<int>(std::ceil(std::max(drawn_, target_)))));
    anim_->start();
}

bool AnimatedBar::animating() const { return anim_->state() == QAbstractAnimation::Running; }

// The hint follows the final width, not the frame in progress.
QSize AnimatedBar::sizeHint() const { return {std::max(1, static_cast<int>(std::ceil(target_))), kHeight}; }

void AnimatedBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRectF(0, 0, drawn_, kHeight), color_);
}

StatBar::StatBar(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget;
    inner->setAutoFillBackground(false);
    auto* col = new QVBoxLayout(inner);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    label_ = new QLabel(inner);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setStyleSheet("color: black; font-size: 15px;");
    bar_ = new AnimatedBar(Qt::gray, inner);
    col->addWidget(label_, 0, Qt::AlignLeft);
    col->addWidget(bar_, 0, Qt::AlignLeft);
    setWidget(inner);
    inner->setAutoFillBackground(false);  // setWidget turns it on; the parent shows through
    viewport()->setAutoFillBackground(false);
    inner->adjustSize();
    // The height is fixed from the content measured once here, so later label text does not change
    // it.
    setFixedHeight(inner->sizeHint().height() + 14);  // room for the sideways scroll bar
}

void StatBar::update(const QString& label, const QColor& color, double value) {
    label_->setText(label);
    bar_->setColor(color);
    bar_->setTargetWidth(AnimatedBar::widthFor(value));
}

QString StatBar::label() const { return label_->text(); }

StatBar* buildstatbarwithstat(const QString& label, const QColor& color, double value, QWidget* parent) {
    auto* bar = new StatBar(parent);
    // The bar starts at zero width, so this first update animates it in from empty.
    bar->update(label, color, value);
    return bar;
}

}  // namespace qm::app
