#pragma once
// The calculator screen: an app bar (menu button, title, version badge), a drawer with the side
// panel, a vertically scrolling body holding the panels in a responsive grid, the footer and the
// floating menu. Until the three catalogues are loaded it shows only a progress indicator.
//
// Grid (window width: below 992 px one panel a row, from 992 two, from 1200 four):
//   1 character card   2 weapon + artifact column   3 attribute column   4 skill damage
//   5 footer (a row of its own)
// Panels 1, 3 and 4 get the column height h = max(window height - 200, 800) on every layout
// change (applyColumnHeight / FramePanel); column 2 takes h only above 1200 px.
//
// The frame refreshes on every GlobalState notification (StateBridge).
// A right-then-left swipe over the body switches the unreleased-content mode on.
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QFrame;
class QGraphicsDropShadowEffect;

namespace qm::app {

class CustomGestureDetector;
class Drawer;
class FitLabel;
class FloatingAction;
class ProgressIndicator;
class ResponsiveGridLayout;

class MainFrame : public QWidget {
    Q_OBJECT
public:
    explicit MainFrame(std::function<void()> onImportUid, QWidget* parent = nullptr);

    // h for a window `windowHeight` high.
    static double panelHeight(int windowHeight);

    bool isLoading() const;
    QString titleText() const;
    QString badgeText() const;
    QScrollArea* scrollController() const { return scrollController_; }
    ResponsiveGridLayout* grid() const { return grid_; }
    // The grid's column widgets, in order (1 to 5).
    QList<QWidget*> columns() const { return columns_; }
    Drawer* drawer() const { return drawer_; }
    FloatingAction* floatingAction() const { return floatingAction_; }
    QWidget* appBar() const;
    CustomGestureDetector* gestureDetector() const { return detector_; }
    ProgressIndicator* progressIndicator() const { return progress_; }

    // The swipe report: true switches the unreleased-content mode on.
    void onGestureEnd(bool completed);
    // Reads the build state again (loading or page, badge).
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPanels();
    void relayout();
    void retranslate();
    void restyle();

    std::function<void()> onImportUid_;
    QStackedWidget* stack_;
    ProgressIndicator* progress_;
    QWidget* page_;
    QFrame* appBar_;
    QGraphicsDropShadowEffect* appBarShadow_;
    QToolButton* menuButton_;
    QLabel* title_;
    QFrame* badge_;
    FitLabel* badgeLabel_;
    QScrollArea* scrollController_;
    QWidget* gridHost_;
    ResponsiveGridLayout* grid_;
    CustomGestureDetector* detector_;
    Drawer* drawer_;
    FloatingAction* floatingAction_;
    QList<QWidget*> columns_;  // the grid's places; the last, the footer, takes no column height
};

}  // namespace qm::app
