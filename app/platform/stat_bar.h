#pragma once
// Animated bars.
//
// AnimatedBar: one filled rectangle, 20 px high, that animates to each new width in 500 ms with
// an ease-in curve. The damage bars overlay three of them.
//
// StatBar (made by buildstatbarwithstat): a block as wide as its parent that scrolls sideways,
// holding its label (selectable black text, 15 px) over one AnimatedBar
// value / 50 x GlobalState::dmgScale / 10 wide. Calling update() again animates the bar.
#include <QColor>
#include <QEasingCurve>
#include <QScrollArea>
#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace qm::app {

class AnimatedBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;
    static constexpr int kDurationMs = 500;
    // Ease-in: the standard cubic (0.42, 0) (1, 1).
    static QEasingCurve easeIn();
    // The width of a damage or stat bar of `value` at the current bar scale.
    static double widthFor(double value);

    explicit AnimatedBar(const QColor& color, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }
    // Animates from the width drawn now to `width` (the first call jumps from 0).
    void setTargetWidth(double width);
    double targetWidth() const { return target_; }
    double drawnWidth() const { return drawn_; }
    bool animating() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
    double drawn_ = 0;
    double target_ = 0;
    QVariantAnimation* anim_;
};

class StatBar : public QScrollArea {
    Q_OBJECT
public:
    explicit StatBar(QWidget* parent = nullptr);
    void update(const QString& label, const QColor& color, double value);
    QString label() const;
    AnimatedBar* bar() const { return bar_; }

private:
    QLabel* label_;
    AnimatedBar* bar_;
};

// One labelled animated bar (healing and shield amounts).
StatBar* buildstatbarwithstat(const QString& label, const QColor& color, double value, QWidget* parent = nullptr);

}  // namespace qm::app
