// The swipe-sequence detector: strokes, sequences, and a real mouse drag.
#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include "app/app_test_support.h"
#include "components/custom_gesture_detector/custom_gesture_detector.h"

namespace qm::app::test {
namespace {

// The main frame's sequence: right, then left. Reports are collected.
struct RightLeft {
    std::vector<bool> reports;
    QWidget child;
    CustomGestureDetector detector;
    static std::vector<std::unique_ptr<Gesture>> strokes() {
        std::vector<std::unique_ptr<Gesture>> s;
        s.push_back(std::make_unique<GestureLine>(AxisDirection::right));
        s.push_back(std::make_unique<GestureLine>(AxisDirection::left));
        return s;
    }
    RightLeft() : detector(&child, strokes(), [this](bool done) { reports.push_back(done); }) {}
    // One drag made of moves of (dx, dy), `steps` equal moves each; release unless told not to.
    void drag(std::initializer_list<std::tuple<double, double, int>> moves, bool release = true) {
        detector.dragStart();
        for (auto [dx, dy, steps] : moves)
            for (int i = 0; i < steps; ++i) detector.dragUpdate(QPointF(dx, dy));
        if (release) detector.dragEnd();
    }
};

TEST(GestureLine, StartsAtThresholdAndCompletesStrictlyBeyondTheDistance) {
    struct Case {
        AxisDirection dir;
        QPointF step;
        int steps;
        bool started, completed, failed;
    };
    const Case cases[] = {
        {AxisDirection::right, {25, 0}, 1, true, false, false},   // exactly 25 starts
        {AxisDirection::right, {24, 0}, 1, false, false, false},
        // 25 starts and counts again from zero: 25 + 75 = 100 is not beyond 100 ...
        {AxisDirection::right, {25, 0}, 4, true, false, false},
        {AxisDirection::right, {25, 0}, 5, true, true, false},    // ... 125 is
        {AxisDirection::left, {-30, 0}, 4, true, true, false},    // -120
        {AxisDirection::up, {0, -50}, 3, true, true, false},
        {AxisDirection::down, {0, 50}, 3, true, true, false},
        {AxisDirection::right, {30, 10}, 4, true, false, true},   // 40 across fails
        {AxisDirection::down, {13, 30}, 4, true, false, true},
    };
    for (const Case& c : cases) {
        GestureLine g(c.dir);
        for (int i = 0; i < c.steps; ++i) g.update(c.step);
        EXPECT_EQ(g.started, c.started) << int(c.dir) << " x" << c.steps;
        EXPECT_EQ(g.completed, c.completed) << int(c.dir) << " x" << c.steps;
        EXPECT_EQ(g.failed, c.failed) << int(c.dir) << " x" << c.steps;
    }
    GestureLine g(AxisDirection::right);
    for (int i = 0; i < 6; ++i) g.update({25, 0});
    g.update({0, 45});  // a completed stroke can still fail
    EXPECT_TRUE(g.completed && g.failed);
    g.reset();
    EXPECT_FALSE(g.started || g.completed || g.failed);
}

TEST(CustomGestureDetector, RightThenLeftReportsTrueDuringTheLeftStroke) {
    RightLeft t;
    t.drag({{10, 0, 13}, {-10, 0, 12}}, false);
    EXPECT_TRUE(t.reports.empty());  // the left stroke has not passed 100 px yet
    t.detector.dragUpdate({-10, 0});
    t.detector.dragUpdate({-10, 0});
    ASSERT_EQ(t.reports, std::vector<bool>{true});
    t.detector.dragEnd();  // releasing afterwards reports nothing more
    EXPECT_EQ(t.reports, std::vector<bool>{true});
}

TEST(CustomGestureDetector, IncompleteOrBrokenSequences) {
    struct Case {
        const char* what;
        std::vector<std::tuple<double, double, int>> moves;
        std::vector<bool> reports;
    };
    const Case cases[] = {
        {"right stroke alone", {{10, 0, 13}}, {false}},
        {"right then a short left", {{10, 0, 13}, {-10, 0, 8}}, {false}},
        {"40 px down during the right stroke", {{10, 0, 5}, {0, 10, 4}, {10, 0, 10}, {-10, 0, 14}}, {false}},
        // After the right stroke completes, 40 px down before the left one starts drops it all.
        {"drift before the left stroke", {{10, 0, 13}, {0, 10, 4}, {-10, 0, 14}}, {}},
    };
    for (const Case& c : cases) {
        RightLeft t;
        t.detector.dragStart();
        for (auto [dx, dy, steps] : c.moves)
            for (int i = 0; i < steps; ++i) t.detector.dragUpdate(QPointF(dx, dy));
        t.detector.dragEnd();
        EXPECT_EQ(t.reports, c.reports) << c.what;
    }
}

TEST(CustomGestureDetector, EveryDragStartsAfresh) {
    RightLeft t;
    t.drag({{10, 0, 13}});
    t.drag({{-10, 0, 14}});
    EXPECT_EQ(t.reports, (std::vector<bool>{false, false}));
}

// Sends a mouse event to the widget under `pos` (child coordinates) the way the window would.
void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    const QPointF global = target->mapToGlobal(QPointF(pos));
    QMouseEvent e(type, QPointF(pos), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

TEST(CustomGestureDetector, AMouseDragOverTheChildIsTheSwipeButNotOneOnASlider) {
    QWidget root;
    root.resize(600, 300);
    auto* child = new QWidget(&root);
    child->setGeometry(0, 0, 600, 200);
    auto* inner = new QWidget(child);  // a descendant: events land on it, not on the child
    inner->setGeometry(0, 0, 600, 100);
    auto* slider = new QSlider(Qt::Horizontal, child);
    slider->setGeometry(0, 120, 600, 30);
    root.show();
    std::vector<bool> reports;
    std::vector<std::unique_ptr<Gesture>> strokes;
    strokes.push_back(std::make_unique<GestureLine>(AxisDirection::right));
    strokes.push_back(std::make_unique<GestureLine>(AxisDirection::left));
    CustomGestureDetector d(child, std::move(strokes), [&](bool r) { reports.push_back(r); });

    const auto swipe = [&](QWidget* on, int y) {
        mouse(on, QEvent::MouseButtonPress, {200, y}, Qt::LeftButton);
        for (int x = 210; x <= 340; x += 10) mouse(on, QEvent::MouseMove, {x, y}, Qt::LeftButton);
        for (int x = 330; x >= 190; x -= 10) mouse(on, QEvent::MouseMove, {x, y}, Qt::LeftButton);
        mouse(on, QEvent::MouseButtonRelease, {190, y}, Qt::NoButton);
    };
    swipe(inner, 50);
    EXPECT_EQ(reports, std::vector<bool>{true});
    swipe(slider, 15);
    EXPECT_EQ(reports, std::vector<bool>{true});  // the slider's drag is its own
}

}  // namespace
}  // namespace qm::app::test
