/*
 * Animates a button between a wide rounded bar and a circle, and counts seconds down while it is
 * busy. A linear controller value from 0 to 1 is moved by frame ticks from the ButtonClock, and
 * the easing curve turns it into the width and corner radius. The seconds fall on a separate 1 s
 * periodic call. Every change goes through markNeedsBuild, which queues a single build() per
 * event-loop pass. build() swaps in the loader's content, starts the grow animation once the count
 * is 0, and places and repaints the content. The state becomes Idle only in runAnimation, when the
 * grow animation reaches 0.
 */
#include "components/argon_timer_button/argon_timer_button.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "components/argon_timer_button/button_clock.h"
#include "utils/log.h"

namespace qm::app {

namespace {
// Built on first use and shared by every button.
const QEasingCurve& curve() {
    static const QEasingCurve c(QEasingCurve::InOutCirc);
    return c;
}

// Content is drawn over the body but lets mouse events through, so the button itself takes the
// press and hitButton decides whether it counts.
void prepareContent(QWidget* w, QWidget* parent) {
    w->setParent(parent);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setAutoFillBackground(false);
}
}  // namespace

ArgonTimerButton::ArgonTimerButton(QWidget* child, const QColor& color, Loader loader, TapFn onTap, QWidget* parent,
                                   ButtonClock* clock)
    : QAbstractButton(parent),
      child_(child),
      color_(color),
      loader_(std::move(loader)),
      onTap_(std::move(onTap)),
      clock_(clock ? clock : &systemButtonClock()) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    if (child_) prepareContent(child_, this);
    // The state passed to onTap is btn_ at the moment of the tap.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!onTap_) return;
        QPointer<ArgonTimerButton> self(this);
        onTap_([self](int seconds) { if (self) self->startTimer(seconds); },
               [self] { if (self) self->stopTimer(); }, btn_);
    });
    placeContent();
}

// Both periodic calls capture `this`, so they are cancelled here to keep the clock from calling
// into a destroyed button.
ArgonTimerButton::~ArgonTimerButton() {
    cancelTimer();
    if (frames_) clock_->cancel(frames_);
}

double ArgonTimerButton::animationValue() const { return curve().valueForProgress(controller_); }

// At animation value 0.5 the width is 200 + (30 - 200) * 0.5 = 115; at 1 it is 30.
double ArgonTimerButton::bodyWidth() const { return kWidth + (minWidth_ - kWidth) * animationValue(); }

// The radius runs from 5 to 15, half the height, so the fully shrunk body is a circle.
double ArgonTimerButton::cornerRadius() const {
    return kBorderRadius + (kHeight / 2.0 - kBorderRadius) * animationValue();
}

// With the fixed 30 px height the vertical offset is 0; only the horizontal position moves as the
// body shrinks.
QRectF ArgonTimerButton::bodyRect() const {
    const double w = bodyWidth();
    return {(width() - w) / 2.0, (height() - kHeight) / 2.0, w, double(kHeight)};
}

// Null while busy if no loader is set or the loader returned null.
QWidget* ArgonTimerButton::content() const { return btn_ == ButtonState::Idle ? child_ : busyContent_.data(); }

void ArgonTimerButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ArgonTimerButton::startTimer(int seconds) {
    qm::logger().i("startTimer");
    animateForward();
    // A start with 0 seconds shrinks and then grows back at once, because build() sees Busy with
    // no seconds left.
    secondsLeft_ = seconds;
    markNeedsBuild();
    // A new count-down replaces a running one, so two never tick at once.
    cancelTimer();
    timer_ = clock_->every(kTickMs, [this] { onTick(); });
}

void ArgonTimerButton::stopTimer() {
    qm::logger().i("stopTimer");
    secondsLeft_ = 0;
    markNeedsBuild();
    cancelTimer();
}

// Starting from 3, the ticks at 1, 2 and 3 s bring the count to 0, which starts the grow; the
// fourth tick finds 0 and stops the count-down.
void ArgonTimerButton::onTick() {
    if (secondsLeft_ > 0)
        --secondsLeft_;
    else
        cancelTimer();
    markNeedsBuild();
}

void ArgonTimerButton::cancelTimer() {
    if (!timer_) return;
    clock_->cancel(timer_);
    timer_ = 0;
}

void ArgonTimerButton::animateForward() {
    btn_ = ButtonState::Busy;
    markNeedsBuild();
    runAnimation(+1);
}

void ArgonTimerButton::animateReverse() { runAnimation(-1); }

// A direction of +1 shrinks and -1 grows. A call in the other direction while frames run only
// flips direction_ and keeps the same frame timer, so a stop during the shrink turns it back from
// where it is. lastFrameMs_ is reset so the next step is measured from now.
void ArgonTimerButton::runAnimation(int direction) {
    const bool atEnd = direction > 0 ? controller_ >= 1.0 : controller_ <= 0.0;
    if (atEnd) {
        if (frames_) clock_->cancel(frames_);
        frames_ = 0;
        direction_ = 0;
        // Back at the start: the animation is dismissed, the button idle.
        if (direction < 0 && btn_ != ButtonState::Idle) {
            btn_ = ButtonState::Idle;
            markNeedsBuild();
        }
        return;
    }
    if (frames_ && direction_ == direction) return;  // already on its way
    direction_ = direction;
    lastFrameMs_ = clock_->elapsedMs();
    if (!frames_) frames_ = clock_->every(kFrameMs, [this] { onFrame(); });
}

void ArgonTimerButton::onFrame() {
    const qint64 now = clock_->elapsedMs();
    // The step depends on elapsed time rather than on the frame count, so a late frame moves
    // further. A 16 ms frame adds 16 / 450 ≈ 0.036, and the clamp keeps the value within 0..1.
    controller_ = std::clamp(controller_ + direction_ * double(now - lastFrameMs_) / kAnimationMs, 0.0, 1.0);
    lastFrameMs_ = now;
    const int direction = direction_;
    // Reaching the target end goes back through runAnimation, which stops the frames and, when
    // growing, sets Idle.
    if ((direction > 0 && controller_ >= 1.0) || (direction < 0 && controller_ <= 0.0)) runAnimation(direction);
    markNeedsBuild();
}

void ArgonTimerButton::markNeedsBuild() {
    // Coalesces several changes in one pass into one build, which is queued so it runs after the
    // current call returns.
    if (buildPending_) return;
    buildPending_ = true;
    QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
}

void ArgonTimerButton::build() {
    // Cleared first, so that changes made during build (such as the switch to Idle) queue another
    // build.
    buildPending_ = false;
    if (btn_ == ButtonState::Busy) {
        // Repeated builds while growing do nothing more, because runAnimation returns when that
        // direction is already running.
        if (secondsLeft_ == 0) animateReverse();
        // The count is produced anew whenever it changes.
        if (loader_ && (!busyContent_ || busyContentSeconds_ != secondsLeft_)) {
            delete busyContent_;
            if (QWidget* w = loader_(secondsLeft_)) {
                prepareContent(w, this);
                busyContent_ = w;
            }
            busyContentSeconds_ = secondsLeft_;
        }
    }
    placeContent();
    update();
}

// Both contents take the current body rect, so they follow the animation on each build. Only the
// one that matches the state is visible.
void ArgonTimerButton::placeContent() {
    const bool idle = btn_ == ButtonState::Idle;
    const QRect body = bodyRect().toAlignedRect();
    if (child_) {
        child_->setVisible(idle);
        child_->setGeometry(body);
    }
    if (busyContent_) {
        busyContent_->setVisible(!idle);
        busyContent_->setGeometry(body);
    }
}

void ArgonTimerButton::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    placeContent();
}

// A press in the box outside the drawn body, such as beside the shrunk circle, does not count as a
// click.
bool ArgonTimerButton::hitButton(const QPoint& pos) const { return bodyRect().contains(pos); }

void ArgonTimerButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    const double r = cornerRadius();
    p.drawRoundedRect(bodyRect(), r, r);
    // With focus, a translucent white layer lightens the body.
    if (hasFocus()) {
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(bodyRect(), r, r);
    }
}

}  // namespace qm::app
