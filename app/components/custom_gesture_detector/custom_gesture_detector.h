#pragma once
// Recognises an ordered sequence of straight strokes drawn in one drag (press, move, release)
// over a widget and reports whether the whole sequence was drawn. The main frame uses it with
// [right, left] to switch the unreleased-content mode on.
//
// Gesture / GestureLine are the pure stroke logic; CustomGestureDetector feeds them the mouse
// drags over its child (and the child's descendants). A drag that starts on a control that
// drags by itself (slider, scroll bar, text field) is left to that control.
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace qm::app {

class Gesture {
public:
    virtual ~Gesture() = default;
    // A movement since the last update, in logical pixels (y grows downwards).
    virtual void update(QPointF delta) = 0;
    virtual void reset() = 0;
    bool started = false;
    bool completed = false;
    bool failed = false;
};

enum class AxisDirection { up, right, down, left };

// A straight stroke in one direction: it starts after 25 px along the direction, completes
// beyond 100 px (strictly) from its start, and fails at 40 px across it.
class GestureLine : public Gesture {
public:
    static constexpr double distance = 100;
    static constexpr double threshold = 25;
    static constexpr double tolerance = 40;

    explicit GestureLine(AxisDirection direction);
    void update(QPointF delta) override;
    void reset() override;

    AxisDirection direction() const { return direction_; }

private:
    AxisDirection direction_;
    bool counterAxisHorizontal_;
    double gestureX_ = 0;
    double gestureY_ = 0;
};

class CustomGestureDetector : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(bool)>;

    // Watches drags over `child` (which it does not own). onGestureEnd(true) once the last
    // stroke completes; onGestureEnd(false) when a drag ends while still tracking.
    CustomGestureDetector(QWidget* child, std::vector<std::unique_ptr<Gesture>> gestures, Report onGestureEnd,
                          QObject* parent = nullptr);

    // The three drag handlers (also what the mouse events drive).
    void dragStart();
    void dragUpdate(QPointF delta);
    void dragEnd();

    bool tracking() const { return tracking_; }
    int index() const { return index_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool startsOwnDrag(QWidget* w) const;

    QPointer<QWidget> child_;
    std::vector<std::unique_ptr<Gesture>> gestures_;
    Report onGestureEnd_;
    int index_ = 0;
    bool tracking_ = false;
    bool pressed_ = false;
    QPointF last_;
};

}  // namespace qm::app
