/*
 * A controlled horizontal slider drawn by hand. Presses, drags and arrow keys turn an x position
 * or a step into a raw value, snapped() rounds it to the nearest stop, and moveTo() emits moved()
 * and movedWhole() only when the result differs from value_; value_ itself changes only through
 * setValue(). trackLeft(), trackRight() and trackY() set the geometry that valueAtX(), xOfValue()
 * and paintEvent() all share, so a click lands where the thumb is drawn. pressed_ links mouse
 * handling to painting by turning on the halo and the indicator bubble, and colours follow the
 * theme until setColors() clears themed_.
 */
#include "components/common/value_slider.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/localization.h"
#include "platform/theme.h"

namespace qm::app {

namespace {
// The track is inset by this radius plus 2 px at each end, so the thumb is never clipped at the
// minimum or the maximum.
constexpr double kThumbRadius = 8;
constexpr double kTrackHeight = 4;
// Height kept free above the track for the indicator bubble; trackY() centres the track in the
// height that remains below it.
constexpr int kBubbleHeight = 20;
}  // namespace

ValueSlider::ValueSlider(double minimum, double maximum, int divisions, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), divisions_(std::max(0, divisions)), value_(minimum) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    followTheme();
    // After setColors() has cleared themed_, theme changes leave the chosen colours alone.
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, [this] {
        if (themed_) followTheme();
    });
}

void ValueSlider::followTheme() {
    // The inactive track is the same primary colour at 24 % opacity, so both track parts change
    // together with the theme.
    active_ = ThemeSwitcher::instance().current().primary;
    inactive_ = active_;
    inactive_.setAlphaF(0.24);
    update();
}

void ValueSlider::setValue(double value) {
    // An exact match skips the repaint.
    if (value == value_) return;
    value_ = value;
    update();
}

void ValueSlider::setIndicatorText(const QString& text) {
    indicator_ = text;
    // The bubble is painted only while the slider is pressed, so a new text needs a repaint only
    // then.
    if (pressed_) update();
}

void ValueSlider::showWhole(int value) {
    // The int is converted to double for the thumb, and the bubble shows the same number as text.
    setValue(value);
    setIndicatorText(QString::number(value));
}

void ValueSlider::setColors(const QColor& active, const QColor& inactive) {
    // Nothing in this class sets themed_ back, so the slider stops following the theme for good.
    themed_ = false;
    active_ = active;
    inactive_ = inactive;
    update();
}

double ValueSlider::snapped(double raw) const {
    // An empty or inverted range collapses to the minimum; the negated test also catches a NaN
    // bound.
    if (!(max_ > min_)) return min_;
    const double v = std::clamp(raw, min_, max_);
    if (divisions_ == 0) return v;
    // Example: min 1, max 90, 9 divisions, raw 20: (19 / 89) × 9 ≈ 1.92 rounds to stop 2, which
    // gives 1 + 89 × 2 / 9 ≈ 20.78.
    const double k = std::round((v - min_) / (max_ - min_) * divisions_);
    return min_ + (max_ - min_) * k / divisions_;
}

void ValueSlider::moveTo(double raw) {
    const double v = snapped(raw);
    // The comparison is against the value shown, not against the last value reported, so the owner
    // decides when a move counts as applied.
    if (v == value_) return;
    emit moved(v);
    // trunc rounds toward zero, so 20.78 reports 20 and −2.5 reports −2.
    emit movedWhole(static_cast<int>(std::trunc(v)));
}

double ValueSlider::trackLeft() const { return kThumbRadius + 2; }
// The right end stays at least 1 px past the left end, so valueAtX() never divides by zero on a
// very narrow widget.
double ValueSlider::trackRight() const { return std::max(trackLeft() + 1, width() - kThumbRadius - 2.0); }
// With the 44 px size hint the track sits at 20 + (44 − 20) / 2 = 32.
double ValueSlider::trackY() const { return kBubbleHeight + (height() - kBubbleHeight) / 2.0; }

double ValueSlider::valueAtX(double x) const {
    // Clamping t makes a press left or right of the track give the minimum or the maximum.
    // Snapping is left to moveTo().
    const double t = std::clamp((x - trackLeft()) / (trackRight() - trackLeft()), 0.0, 1.0);
    return min_ + (max_ - min_) * t;
}

double ValueSlider::xOfValue(double value) const {
    // An empty range puts the thumb at the left end.
    const double t = max_ > min_ ? std::clamp((value - min_) / (max_ - min_), 0.0, 1.0) : 0.0;
    return trackLeft() + (trackRight() - trackLeft()) * t;
}

// 24 px below the bubble leaves room for the track, the thumb and its halo.
QSize ValueSlider::sizeHint() const { return {160, kBubbleHeight + 24}; }
QSize ValueSlider::minimumSizeHint() const { return {60, kBubbleHeight + 24}; }

void ValueSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double y = trackY();
    const double left = trackLeft();
    const double right = trackRight();
    const double thumbX = xOfValue(value_);
    p.setPen(Qt::NoPen);
    p.setBrush(inactive_);
    // The whole track is drawn in the inactive colour first, then the part up to the thumb is
    // drawn over it in the active colour.
    p.drawRoundedRect(QRectF(left, y - kTrackHeight / 2, right - left, kTrackHeight), 2, 2);
    p.setBrush(active_);
    p.drawRoundedRect(QRectF(left, y - kTrackHeight / 2, thumbX - left, kTrackHeight), 2, 2);
    // Stop marks, where they are not too dense to tell apart.
    if (divisions_ > 0 && (right - left) / divisions_ >= 6) {
        for (int k = 0; k <= divisions_; ++k) {
            const double x = left + (right - left) * k / divisions_;
            // Marks behind the thumb are translucent white on the active track; marks ahead of it
            // are the active colour at 55 % opacity.
            QColor c = x <= thumbX ? QColor(255, 255, 255, 160) : active_;
            if (x > thumbX) c.setAlphaF(0.55);
            p.setBrush(c);
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
    }
    // The halo is wider than it is tall and marks keyboard focus as well as a press.
    if (hasFocus() || pressed_) {
        QColor halo = active_;
        halo.setAlphaF(0.18);
        p.setBrush(halo);
        p.drawEllipse(QPointF(thumbX, y), kThumbRadius * 2, kThumbRadius * 1.6);
    }
    p.setBrush(active_);
    p.drawEllipse(QPointF(thumbX, y), kThumbRadius, kThumbRadius);

    if (pressed_ && !indicator_.isEmpty()) {
        QFont f = font();
        f.setPixelSize(12);
        p.setFont(f);
        // The bubble is at least 28 px wide; otherwise it is the text width plus 12 px of padding.
        const double w = std::max(28.0, QFontMetricsF(f).horizontalAdvance(indicator_) + 12);
        // The upper bound is kept at zero or above, so std::clamp keeps lo ≤ hi even when the
        // bubble is wider than the widget.
        const double bx = std::clamp(thumbX - w / 2, 0.0, std::max(0.0, width() - w));
        const QRectF bubble(bx, 1, w, kBubbleHeight - 4);
        QPainterPath path;
        path.addRoundedRect(bubble, 8, 8);
        p.fillPath(path, active_);
        p.setPen(Qt::white);
        p.drawText(bubble, Qt::AlignCenter, indicator_);
    }
}

void ValueSlider::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget's default handling.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    // A press moves the value to the pointer at once, without waiting for a drag.
    moveTo(valueAtX(event->position().x()));
    update();
}

void ValueSlider::mouseMoveEvent(QMouseEvent* event) {
    // Moves without a left press are passed on.
    if (!pressed_) return QWidget::mouseMoveEvent(event);
    moveTo(valueAtX(event->position().x()));
}

void ValueSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // The repaint removes the bubble, and also the halo unless the slider has focus.
    pressed_ = false;
    update();
}

void ValueSlider::keyPressEvent(QKeyEvent* event) {
    int dir = 0;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Up) dir = 1;
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Down) dir = -1;
    // Keys other than the arrows, and any key on an empty range, go to the default handling.
    if (dir == 0 || !(max_ > min_)) return QWidget::keyPressEvent(event);
    if (divisions_ == 0) {
        // A free slider steps by 1 % of the range, for example 2 on a 0–200 range.
        moveTo(value_ + dir * (max_ - min_) / 100);
        return;
    }
    // The next stop in that direction, also from a value between two stops. Owners store the
    // integer part (or one decimal) of a stop, so going up skips stops of the same integer part.
    const auto stop = [this](int k) { return min_ + (max_ - min_) * k / divisions_; };
    // Example with min 1, max 90 and 9 divisions, starting from a stored 20: the stop 20.78 has
    // the same floor and is skipped, so the thumb goes to 30.67. At the top stop no stop qualifies
    // and nothing is reported.
    if (dir > 0) {
        for (int k = 0; k <= divisions_; ++k)
            if (std::floor(stop(k)) > std::floor(value_)) return moveTo(stop(k));
    } else {
        // Going down picks the highest stop strictly below the value, for example 10.89 from 20;
        // at the minimum nothing is reported.
        for (int k = divisions_; k >= 0; --k)
            if (stop(k) < value_) return moveTo(stop(k));
    }
}

void showWholeRow(QLabel* caption, const QString& key, ValueSlider* slider, int value) {
    // The caption reads "<translated key>: <value>", and the slider shows the same whole value
    // with the same number in its bubble.
    caption->setText(tl(key) + QStringLiteral(": ") + QString::number(value));
    slider->showWhole(value);
}

}  // namespace qm::app
