/*
 * Recognises a sequence of straight strokes drawn in one mouse drag. GestureLine adds up movement
 * deltas until 25 px along its direction starts it. It then measures again from a fresh origin,
 * fails once drift across the axis reaches the tolerance, and completes beyond the distance.
 * CustomGestureDetector watches mouse events application-wide, turns a left press, moves and the
 * release over its child into dragStart(), dragUpdate() and dragEnd(), and moves index_ through
 * gestures_ as each stroke completes. It reports true after the last stroke, or false when a drag
 * that is still tracked ends.
 */
#include "components/custom_gesture_detector/custom_gesture_detector.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <cmath>

namespace qm::app {

GestureLine::GestureLine(AxisDirection direction)
    : direction_(direction),
      counterAxisHorizontal_(direction == AxisDirection::up || direction == AxisDirection::down) {
    reset();
}

void GestureLine::reset() {
    // dragStart() calls this on every gesture, so each drag begins with clear totals and flags.
    gestureX_ = gestureY_ = 0;
    started = completed = failed = false;
}

void GestureLine::update(QPointF delta) {
    if (!started) {
        gestureX_ += delta.x();
        gestureY_ += delta.y();
        switch (direction_) {
            // Before the start only movement along the direction counts; drift across the axis is
            // not checked yet.
            case AxisDirection::left: started = gestureX_ <= -threshold; break;
            case AxisDirection::right: started = gestureX_ >= threshold; break;
            case AxisDirection::up: started = gestureY_ <= -threshold; break;
            case AxisDirection::down: started = gestureY_ >= threshold; break;
        }
        if (!started) return;
        // The totals restart from zero, and the same delta is then added again: a right stroke fed
        // 10 and then 20 starts at 30 and carries on with gestureX_ at 20.
        gestureX_ = gestureY_ = 0;
    }
    if (failed) return;
    // The update that started the stroke counts again from the new origin.
    gestureX_ += delta.x();
    gestureY_ += delta.y();
    // Failure is sticky: later updates return early, so a failed stroke can never complete.
    if ((counterAxisHorizontal_ && std::abs(gestureX_) >= tolerance) ||
        (!counterAxisHorizontal_ && std::abs(gestureY_) >= tolerance)) {
        failed = true;
        return;
    }
    switch (direction_) {
        // Once completed, the flag stays set even if the pointer moves back.
        case AxisDirection::left: completed = completed || gestureX_ < -distance; break;
        case AxisDirection::right: completed = completed || gestureX_ > distance; break;
        case AxisDirection::up: completed = completed || gestureY_ < -distance; break;
        case AxisDirection::down: completed = completed || gestureY_ > distance; break;
    }
}

CustomGestureDetector::CustomGestureDetector(QWidget* child, std::vector<std::unique_ptr<Gesture>> gestures,
                                             Report onGestureEnd, QObject* parent)
    : QObject(parent), child_(child), gestures_(std::move(gestures)), onGestureEnd_(std::move(onGestureEnd)) {
    // Mouse events go to the widget under the pointer, so watch them application-wide and keep
    // those aimed inside the child.
    qApp->installEventFilter(this);
}

void CustomGestureDetector::dragStart() {
    tracking_ = true;
    // Every drag restarts from the first stroke with all gestures cleared.
    index_ = 0;
    for (auto& g : gestures_) g->reset();
}

void CustomGestureDetector::dragUpdate(QPointF delta) {
    if (!tracking_ || gestures_.empty()) return;
    // index_ stays below gestures_.size() while tracking, because reaching the size clears
    // tracking_.
    Gesture& current = *gestures_[index_];
    current.update(delta);
    // The current stroke has already taken this delta. A failure of the previous stroke drops
    // tracking, so the later dragEnd() reports nothing at all.
    if (!current.started && index_ > 0) {
        // Until the next stroke starts, the previous one must stay clean.
        Gesture& previous = *gestures_[index_ - 1];
        previous.update(delta);
        if (previous.failed) tracking_ = false;
        return;
    }
    // The next stroke begins within the same drag; no release is needed between strokes.
    if (current.completed) {
        ++index_;
        if (index_ == static_cast<int>(gestures_.size())) {
            tracking_ = false;
            // Success is reported mid-drag, and the release that follows finds tracking_ cleared
            // and stays silent.
            if (onGestureEnd_) onGestureEnd_(true);
        }
    }
}

void CustomGestureDetector::dragEnd() {
    if (!tracking_) return;
    tracking_ = false;
    if (onGestureEnd_) onGestureEnd_(false);
}

bool CustomGestureDetector::startsOwnDrag(QWidget* w) const {
    // The walk goes from the pressed widget up to the child but not past it. QAbstractSlider also
    // covers scroll bars.
    for (; w && w != child_; w = w->parentWidget())
        if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return true;
    return false;
}

bool CustomGestureDetector::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // The filter only observes: it returns false for every event, so each widget still receives
    // its own mouse input.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // An event a widget ignores goes on to its parent and passes here again: the position
    // check below drops those repeats.
    auto* w = qobject_cast<QWidget*>(watched);
    // child_ is a QPointer, so it reads as null once the child has been destroyed.
    if (!w || !child_) return false;
    auto* me = static_cast<QMouseEvent*>(event);
    const QPointF global = me->globalPosition();
    if (type == QEvent::MouseButtonPress) {
        // A drag begins only with a left press on the child or one of its descendants that is not
        // a self-dragging control.
        if (me->button() != Qt::LeftButton || !(w == child_ || child_->isAncestorOf(w)) || startsOwnDrag(w))
            return false;
        pressed_ = true;
        last_ = global;
        dragStart();
    } else if (type == QEvent::MouseMove) {
        // A repeat of the same event, passed on to a parent, has the same global position and is
        // skipped here, so no delta is counted twice.
        if (!pressed_ || !(me->buttons() & Qt::LeftButton) || global == last_) return false;
        const QPointF delta = global - last_;
        last_ = global;
        dragUpdate(delta);
    } else if (pressed_ && me->button() == Qt::LeftButton) {
        pressed_ = false;
        dragEnd();
    }
    return false;
}

}  // namespace qm::app
