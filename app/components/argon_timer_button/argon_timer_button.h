#pragma once
// A button that, while an operation runs, shrinks from a 200 x 30 bar with corners of radius 5
// into a circle 30 px wide showing a count-down of seconds, and grows back when the count reaches
// zero or the operation stops it (450 ms each way, circular ease-in-out).
//
// The button runs nothing itself: every tap, in any state, calls onTap with the start function
// (taking the number of seconds), the stop function and the current state; the caller decides.
//
//     auto* b = new ArgonTimerButton(new QLabel(tl("Import")), color,
//         [](int s) { return new QLabel(QString::number(s)); },
//         [](auto start, auto stop, ButtonState state) { if (state == ButtonState::Idle) start(100); });
//
// The start and stop functions stay safe to call after the button is gone (they do nothing).
// A start while a count-down runs replaces it. The state returns to Idle only when the grow
// animation has run back, so a tap during those 450 ms still reports Busy.
//
// The widget keeps its full 200 x 30 box; the body is drawn centred in it.
#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <functional>

namespace qm::app {

class ButtonClock;

enum class ButtonState { Busy, Idle };

class ArgonTimerButton : public QAbstractButton {
    Q_OBJECT
public:
    using StartFn = std::function<void(int seconds)>;
    using StopFn = std::function<void()>;
    using TapFn = std::function<void(StartFn start, StopFn stop, ButtonState state)>;
    // Builds the busy content from the seconds left; the button takes ownership.
    using Loader = std::function<QWidget*(int secondsLeft)>;

    static constexpr int kHeight = 30;
    static constexpr int kWidth = 200;
    static constexpr int kAnimationMs = 450;
    static constexpr int kBorderRadius = 5;
    static constexpr int kTickMs = 1000;
    static constexpr int kFrameMs = 16;

    // `child` is the idle content (the button takes ownership). `clock` defaults to the event
    // loop's timers.
    ArgonTimerButton(QWidget* child, const QColor& color, Loader loader, TapFn onTap, QWidget* parent = nullptr,
                     ButtonClock* clock = nullptr);
    ~ArgonTimerButton() override;

    void startTimer(int seconds);
    void stopTimer();

    ButtonState state() const { return btn_; }
    int secondsLeft() const { return secondsLeft_; }
    // The animation's value after the curve: 0 idle, 1 fully shrunk.
    double animationValue() const;
    double bodyWidth() const;
    double cornerRadius() const;
    QRectF bodyRect() const;
    // The content shown now: the idle child or the loader's latest result.
    QWidget* content() const;
    QWidget* idleContent() const { return child_; }
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool countingDown() const { return timer_ != 0; }
    bool animating() const { return direction_ != 0; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void animateForward();
    void animateReverse();
    void runAnimation(int direction);
    void onFrame();
    void onTick();
    void markNeedsBuild();
    void build();
    void placeContent();
    void cancelTimer();

    QWidget* child_;
    QColor color_;
    Loader loader_;
    TapFn onTap_;
    ButtonClock* clock_;

    ButtonState btn_ = ButtonState::Idle;
    int secondsLeft_ = 0;
    int timer_ = 0;  // handle of the 1 s count-down, 0 when none runs
    double minWidth_ = kHeight;

    // The animation controller: linear value 0..1, direction +1 / -1 while running.
    double controller_ = 0;
    int direction_ = 0;
    qint64 lastFrameMs_ = 0;
    int frames_ = 0;  // handle of the frame ticks, 0 when none run

    QPointer<QWidget> busyContent_;
    int busyContentSeconds_ = -1;
    bool buildPending_ = false;
};

}  // namespace qm::app
