#pragma once
// A horizontal slider over a real range, as the editor cards use it.
//
// With divisions it snaps to min + (max - min) * k / divisions; without, it moves freely. It is
// controlled: it shows whatever setValue() gave it, also a value between two stops (the thumb
// then stands between them), and a user's drag, tap or arrow key only reports the snapped value
// through moved() when it differs from the value shown; the owner stores it and sets it back.
// While pressed, a bubble over the thumb shows the indicator text. Its colours follow the theme
// (the primary colour over a faint primary track) until setColors() chooses others.
//
// The editor cards store whole values: movedWhole() reports the integer part of a move (the
// level stop 1 + 89 x 2 / 9 = 20.8 stores 20, not 21), and showWholeRow() shows a stored value
// in a slider and its caption.
#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace qm::app {

class ValueSlider : public QWidget {
    Q_OBJECT
public:
    ValueSlider(double minimum, double maximum, int divisions, QWidget* parent = nullptr);

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    int divisions() const { return divisions_; }

    // Shows `value`; reports nothing.
    void setValue(double value);
    double value() const { return value_; }
    void setIndicatorText(const QString& text);
    QString indicatorText() const { return indicator_; }
    // Shows a whole value: the thumb at it and the number in the bubble.
    void showWhole(int value);
    // Active track and thumb; inactive track. The slider stops following the theme.
    void setColors(const QColor& active, const QColor& inactive);
    QColor inactiveColor() const { return inactive_; }

    // The stop nearest to `raw` (raw clamped to the range); `raw` itself without divisions.
    double snapped(double raw) const;
    // A user's move to `raw`, as a drag or a tap delivers it: snaps it and reports it when it
    // differs from the value shown.
    void moveTo(double raw);
    // The value under the widget's x coordinate.
    double valueAtX(double x) const;
    // The x coordinate of a value's place on the track.
    double xOfValue(double value) const;
    bool isPressed() const { return pressed_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void moved(double value);
    // The same move as a whole value (the integer part).
    void movedWhole(int value);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double trackLeft() const;
    double trackRight() const;
    double trackY() const;
    void followTheme();

    double min_;
    double max_;
    int divisions_;
    double value_;
    QString indicator_;
    QColor active_;
    QColor inactive_;
    bool pressed_ = false;
    bool themed_ = true;
};

// A slider row as the editor cards show it: "<translated key>: <value>" and the slider at the value.
void showWholeRow(QLabel* caption, const QString& key, ValueSlider* slider, int value);

}  // namespace qm::app
