// The count-down button, driven by a hand-moved clock.
#include <QLabel>
#include <QMouseEvent>

#include "app/app_test_support.h"
#include "components/argon_timer_button/argon_timer_button.h"
#include "components/argon_timer_button/button_clock.h"
#include "utils/log.h"

namespace qm::app::test {
namespace {

// Fixture around one button on the hand-moved clock. The tap handler records every state it is
// told, keeps the latest start and stop functions, and starts a count of seconds only when told
// Idle. A tap during the grow back is therefore recorded but starts nothing.
class ArgonTimerButtonTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        button = std::make_unique<ArgonTimerButton>(
            new QLabel("Import"), QColor("#2196F3"),
            [this](int s) {
                // Counts each content built for a second's value. The starting label does not come
                // from here, so a count from 100 down to 0 gives 101.
                ++loads;
                return new QLabel(QString::number(s));
            },
            [this](ArgonTimerButton::StartFn start, ArgonTimerButton::StopFn stop, ButtonState state) {
                taps.push_back(state);
                this->start = start;
                this->stop = stop;
                if (state == ButtonState::Idle) start(seconds);
            },
            nullptr, &clock);
        // Runs the rebuilds queued during construction, so shown() reads the starting label rather
        // than nothing.
        QCoreApplication::processEvents();
    }
    // Moves the clock and lets the queued rebuilds run.
    void advance(qint64 ms) {
        // The clock moves first so its due timers fire, and only then do the queued rebuilds they
        // caused run; in the other order shown() would lag one step behind.
        clock.advance(ms);
        QCoreApplication::processEvents();
    }
    QString shown() const {
        auto* l = qobject_cast<QLabel*>(button->content());
        return l && l->isVisibleTo(button.get()) ? l->text() : QString("<none>");
    }

    // Declared before the button so it is destroyed after it: the button holds a pointer to this
    // clock and may still stop its timers when it goes.
    ManualButtonClock clock;
    std::unique_ptr<ArgonTimerButton> button;
    std::vector<ButtonState> taps;
    // Kept from the latest tap so a test can answer later, even after the button itself is gone.
    ArgonTimerButton::StartFn start;
    ArgonTimerButton::StopFn stop;
    int seconds = 100;
    int loads = 0;
};

TEST_F(ArgonTimerButtonTest, CountsDownSecondByShrunkAndGrowsBackAtZero) {
    std::vector<std::string> logged;
    // Log lines are captured only around the tap. The previous sink is restored before the first
    // ASSERT, which could otherwise return while the sink still writes into this local vector.
    auto previous = qm::logger().setSink([&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(shown(), "Import");
    EXPECT_DOUBLE_EQ(button->bodyWidth(), 200);
    EXPECT_DOUBLE_EQ(button->cornerRadius(), 5);

    button->click();
    QCoreApplication::processEvents();
    qm::logger().setSink(previous);
    ASSERT_EQ(taps, std::vector<ButtonState>{ButtonState::Idle});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("[INFO]\tstartTimer"), std::string::npos) << logged[0];
    EXPECT_EQ(button->state(), ButtonState::Busy);
    EXPECT_EQ(shown(), "100");

    advance(224);  // on its way: width and radius move together
    EXPECT_GT(button->bodyWidth(), 30);
    EXPECT_LT(button->bodyWidth(), 200);
    // Width and radius move together in a straight line: at width 200 the radius is 5, and at
    // width 30 it is 5 + 10 * 170 / 170 = 15.
    EXPECT_NEAR(button->cornerRadius(), 5 + 10 * (200 - button->bodyWidth()) / 170, 1e-9);
    advance(240);  // 450 ms and the frame that finds them over
    EXPECT_DOUBLE_EQ(button->bodyWidth(), 30);  // a circle: 30 wide, radius half the height
    EXPECT_DOUBLE_EQ(button->cornerRadius(), 15);
    EXPECT_FALSE(button->animating());
    EXPECT_EQ(shown(), "100");

    // 224 + 240 + 536 = 1000 ms since the tap, the time of the first count-down tick.
    advance(536);  // one second after the start
    EXPECT_EQ(shown(), "99");
    advance(1000);
    EXPECT_EQ(shown(), "98");
    // 2000 ms plus 97 000 ms is 99 s after the start, so 100 - 99 = 1 is shown.
    advance(97'000);
    EXPECT_EQ(shown(), "1");
    EXPECT_DOUBLE_EQ(button->bodyWidth(), 30);

    advance(1000);  // 0: the grow animation starts at once
    EXPECT_EQ(button->secondsLeft(), 0);
    EXPECT_EQ(button->state(), ButtonState::Busy);
    EXPECT_EQ(shown(), "0");
    advance(200);
    EXPECT_GT(button->bodyWidth(), 30);
    EXPECT_LT(button->bodyWidth(), 200);
    advance(266);  // 450 ms and a frame
    EXPECT_EQ(button->state(), ButtonState::Idle);
    EXPECT_DOUBLE_EQ(button->bodyWidth(), 200);
    EXPECT_DOUBLE_EQ(button->cornerRadius(), 5);
    EXPECT_EQ(shown(), "Import");
    advance(1000);  // the tick that finds 0 ends the count-down
    EXPECT_FALSE(button->countingDown());
    // No timer is left on the clock, neither the count-down nor the animation frames.
    EXPECT_EQ(clock.active(), 0);
    EXPECT_EQ(loads, 101);  // one content per second shown, 100 down to 0
}

TEST_F(ArgonTimerButtonTest, StopGrowsBackAtOnceAndATapWhileGrowingReportsBusy) {
    button->click();
    // 100 - 43 = 57 seconds left.
    advance(43'000);  // 57 seconds left
    ASSERT_EQ(shown(), "57");
    stop();
    // The stop takes effect on the next rebuild, which these queued events run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->countingDown());
    EXPECT_TRUE(button->animating());  // growing from the first rebuild on
    advance(100);
    EXPECT_GT(button->bodyWidth(), 30);
    EXPECT_EQ(button->state(), ButtonState::Busy);

    button->click();  // the caller is told Busy and starts nothing
    EXPECT_EQ(taps.back(), ButtonState::Busy);
    EXPECT_FALSE(button->countingDown());

    // 100 + 366 = 466 ms, past the 450 ms grow back, so the button is Idle and the next tap is
    // reported as Idle.
    advance(366);
    EXPECT_EQ(button->state(), ButtonState::Idle);
    EXPECT_EQ(shown(), "Import");
    button->click();
    EXPECT_EQ(taps, (std::vector<ButtonState>{ButtonState::Idle, ButtonState::Busy, ButtonState::Idle}));
}

TEST_F(ArgonTimerButtonTest, AStartWhileCountingReplacesTheCountInsteadOfTickingTwice) {
    button->click();
    advance(3000);
    ASSERT_EQ(shown(), "97");
    // The function kept from the first tap, called mid-count. The next tick, 1000 ms later, shows
    // 9 of the new 10 rather than 96 of the old count.
    start(10);
    advance(1000);
    EXPECT_EQ(shown(), "9");
    advance(1000);
    EXPECT_EQ(shown(), "8");
    EXPECT_EQ(clock.active(), 1);  // one count-down, no frames: fully shrunk
}

TEST_F(ArgonTimerButtonTest, ShortAndZeroCountsStillEndIdle) {
    for (int s : {0, 1}) {
        // Both rounds share one fixture, so each round starts from the Idle the previous one ended
        // in.
        seconds = s;
        button->click();
        // s = 0 gets 1000 ms and s = 1 gets 2000 ms: a second per counted second plus one, enough
        // for the grow back to end in Idle.
        advance(s * 1000 + 1000);
        EXPECT_EQ(button->state(), ButtonState::Idle) << s;
        EXPECT_EQ(shown(), "Import") << s;
        EXPECT_DOUBLE_EQ(button->bodyWidth(), 200) << s;
    }
    // A stop right after the start.
    seconds = 100;
    button->click();
    // The stop comes straight after the tap's start, before any timer fires; 500 ms covers the
    // whole grow back.
    stop();
    advance(500);
    EXPECT_EQ(button->state(), ButtonState::Idle);
}

TEST_F(ArgonTimerButtonTest, DisposalEndsTimersAndTheHandedFunctionsOutliveTheButton) {
    {  // never started
        // Built with no loader and no handler, then destroyed without a tap; it must leave no
        // timer on the shared clock.
        ArgonTimerButton idle(new QLabel("x"), Qt::red, nullptr, nullptr, nullptr, &clock);
    }
    EXPECT_EQ(clock.active(), 0);
    button->click();
    advance(100);
    EXPECT_EQ(clock.active(), 2);  // the count-down and the animation frames
    // Destroying the button must end both of its timers.
    button.reset();
    EXPECT_EQ(clock.active(), 0);
    start(5);  // the import's answer arriving after its dialog closed
    stop();
    advance(2000);
    // Both kept functions ran with no button behind them, and the clock still holds no timer after
    // 2000 ms.
    EXPECT_EQ(clock.active(), 0);
}

TEST_F(ArgonTimerButtonTest, OnlyTheBodyTakesTaps) {
    // Sized to its own width and height so the body rectangle is laid out in the real 200 px box.
    button->resize(ArgonTimerButton::kWidth, ArgonTimerButton::kHeight);
    button->click();
    advance(470);  // a 30 px circle in the middle of the 200 px box
    const QRectF body = button->bodyRect();
    // (200 - 30) / 2 = 85, so the body spans x 85 to 115.
    EXPECT_DOUBLE_EQ(body.left(), 85);
    EXPECT_DOUBLE_EQ(body.width(), 30);
    EXPECT_TRUE(button->rect().contains(QPoint(10, 15)));
    auto tapAt = [&](double x) {
        const QPointF at(x, 15);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button.get(), &press);
        QCoreApplication::sendEvent(button.get(), &release);
    };
    // x 10 lies inside the widget but left of the body, so this tap is ignored; x 100 falls inside
    // the body.
    tapAt(10);
    EXPECT_EQ(taps.size(), 1u);  // beside the circle: no tap
    tapAt(100);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(AppTest, ArgonTimerButtonRunsOnTheEventLoopsTimers) {
    // No clock is passed, so the button runs on real event-loop timers, and waitUntil keeps the
    // loop turning until the condition holds or the wait runs out.
    ArgonTimerButton button(new QLabel("Import"), Qt::blue, [](int s) { return new QLabel(QString::number(s)); },
                            [](auto start, auto, ButtonState) { start(1); });
    button.click();
    ASSERT_TRUE(waitUntil([&] { return button.state() == ButtonState::Busy && button.bodyWidth() == 30; }));
    // The longer 5000 ms limit covers the one-second count plus the shrink and the grow back.
    ASSERT_TRUE(waitUntil([&] { return button.state() == ButtonState::Idle && !button.countingDown(); }, 5000));
    EXPECT_DOUBLE_EQ(button.bodyWidth(), 200);
}

}  // namespace
}  // namespace qm::app::test
