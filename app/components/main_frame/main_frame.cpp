/*
 * Builds the calculator screen as a two-page stack: index 0 is the loading indicator, and index 1
 * is the page with the app bar, the scrolling grid body, the drawer and the floating action.
 * refresh runs on every StateBridge change and language change; it picks the page from
 * GlobalState::allLoaded and rewrites the title and badge. Column heights come from relayout,
 * which runs on each resize and once when the page first replaces the loading view. restyle
 * repaints the bar and grid background from the current theme, and a completed swipe over the grid
 * host sets spoilermode and refreshes.
 */
#include "components/main_frame/main_frame.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculator/global_state.h"
#include "components/artifact_panel/artifact_panel.h"
#include "components/attribute_panel/attribute_panel.h"
#include "components/character_basic/character_basic.h"
#include "components/common/fit_label.h"
#include "components/common/progress_indicator.h"
#include "components/custom_gesture_detector/custom_gesture_detector.h"
#include "components/floating_action/floating_action.h"
#include "components/footer_panel/footer_panel.h"
#include "components/main_frame/drawer.h"
#include "components/main_frame/responsive_grid.h"
#include "components/main_frame/scroll_column.h"
#include "components/skill_damage/skill_damage.h"
#include "components/side_panel/side_panel.h"
#include "components/weapon_panel/weapon_panel.h"
#include "platform/app_settings.h"
#include "platform/bottom_messages.h"
#include "platform/core_link.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "utils/log.h"
#include "utils/palette.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

// Column 2: the weapon and artifact cards in a scrolling column on light green.
ScrollColumn* weaponArtifactColumn() {
    // The column's background is shade 50 of light green, with 8 px padding on every side and 8 px
    // between the cards.
    auto* column = new ScrollColumn(argb(qm::palette::lightGreen.shade(50)), QMargins(8, 8, 8, 8), 8);
    column->setObjectName("weaponArtifactColumn");
    column->column()->addWidget(new WeaponPanel);
    column->column()->addWidget(new ArtifactPanel);
    column->column()->addStretch(1);
    return column;
}

}  // namespace

// The result is the window height less 200, never below 800: a 900 px window gives 800, and a 1300
// px window gives 1100.
double MainFrame::panelHeight(int windowHeight) {
    const double h = windowHeight - 200.0;
    return h > 800 ? h : 800;
}

MainFrame::MainFrame(std::function<void()> onImportUid, QWidget* parent)
    : QWidget(parent), onImportUid_(std::move(onImportUid)) {
    registerPanel(PanelKey::mainFrame, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    outer->addWidget(stack_);

    // Loading: a white progress indicator, centred.
    auto* loading = new QWidget;
    loading->setObjectName("loadingPage");
    loading->setStyleSheet("QWidget#loadingPage { background: #212121; }");
    auto* loadingCol = new QVBoxLayout(loading);
    progress_ = new ProgressIndicator(Qt::white, loading);
    loadingCol->addWidget(progress_, 0, Qt::AlignCenter);
    // The loading page must be the stack's first page: isLoading and refresh treat index 0 as
    // loading and index 1 as the page added further down.
    stack_->addWidget(loading);

    page_ = new QWidget;
    auto* pageCol = new QVBoxLayout(page_);
    pageCol->setContentsMargins(0, 0, 0, 0);
    pageCol->setSpacing(0);

    // App bar.
    appBar_ = new QFrame(page_);
    appBar_->setObjectName("appBar");
    appBar_->setFixedHeight(56);
    appBarShadow_ = new QGraphicsDropShadowEffect(appBar_);
    appBarShadow_->setBlurRadius(6);
    appBarShadow_->setOffset(0, 2);
    appBarShadow_->setColor(QColor(0, 0, 0, 110));
    // The shadow starts off; the scroll-bar connection below turns it on only while the body is
    // scrolled away from the top.
    appBarShadow_->setEnabled(false);
    appBar_->setGraphicsEffect(appBarShadow_);
    auto* bar = new QHBoxLayout(appBar_);
    bar->setContentsMargins(8, 0, 8, 0);
    menuButton_ = new QToolButton(appBar_);
    menuButton_->setObjectName("menuButton");
    menuButton_->setText(QStringLiteral("☰"));
    menuButton_->setAutoRaise(true);
    menuButton_->setFixedSize(40, 40);
    menuButton_->setCursor(Qt::PointingHandCursor);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    title_ = new QLabel(appBar_);
    title_->setObjectName("appBarTitle");
    badge_ = new QFrame(appBar_);
    badge_->setObjectName("versionBadge");
    badge_->setFixedSize(120, 28);
    auto* badgeRow = new QHBoxLayout(badge_);
    badgeRow->setContentsMargins(4, 0, 4, 0);
    badgeLabel_ = new FitLabel(badge_);
    badgeLabel_->setPixelSize(15);
    badgeRow->addWidget(badgeLabel_);
    titleRow->addWidget(title_);
    titleRow->addWidget(badge_);
    bar->addWidget(menuButton_);
    bar->addStretch(1);
    bar->addLayout(titleRow);
    bar->addStretch(1);
    bar->addSpacing(menuButton_->width());  // keeps the title centred on the bar
    pageCol->addWidget(appBar_);

    // Body: the grid inside the swipe detector inside the scroll view.
    scrollController_ = columnScrollArea(page_);
    scrollController_->setObjectName("body");
    gridHost_ = new QWidget;
    gridHost_->setObjectName("gridHost");
    grid_ = new ResponsiveGridLayout(gridHost_);
    grid_->setSpacing(8);
    grid_->setContentsMargins(4, 8, 4, 8);
    scrollController_->setWidget(gridHost_);
    // Touch drags scroll the body; mouse drags over it stay the swipe detector's and the text's.
    QScroller::grabGesture(scrollController_->viewport(), QScroller::TouchGesture);
    pageCol->addWidget(scrollController_, 1);
    // Raising the bar puts it above the scroll area in the page's stacking order, so its drop
    // shadow falls over the body instead of under it.
    appBar_->raise();
    connect(scrollController_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { appBarShadow_->setEnabled(v > 0); });

    // The detector watches the grid host for a rightward stroke followed by a leftward one and
    // reports the outcome to onGestureEnd.
    std::vector<std::unique_ptr<Gesture>> strokes;
    strokes.push_back(std::make_unique<GestureLine>(AxisDirection::right));
    strokes.push_back(std::make_unique<GestureLine>(AxisDirection::left));
    detector_ = new CustomGestureDetector(gridHost_, std::move(strokes), [this](bool done) { onGestureEnd(done); }, this);

    buildPanels();

    // The drawer is a child of the page, so it covers the page but never the loading view, and it
    // follows the page's resizes through its event filter.
    drawer_ = new Drawer(new SidePanel, page_);
    connect(menuButton_, &QToolButton::clicked, drawer_, &Drawer::open);
    floatingAction_ = new FloatingAction(scrollController_, onImportUid_, page_);

    stack_->addWidget(page_);

    connect(&StateBridge::instance(), &StateBridge::changed, this, &MainFrame::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &MainFrame::retranslate);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &MainFrame::restyle);
    // Styling comes first, so the first refresh shows an already themed bar and grid.
    restyle();
    refresh();
}

void MainFrame::buildPanels() {
    columns_ = {new CharacterBasic, weaponArtifactColumn(), new AttributePanel, new SkillDamage,
                new FooterPanel(onImportUid_)};
    // Spans by tier are xs, sm, md, lg, xl: a full row below 992 px, half a row from 992 and a
    // quarter from 1200. The footer, last in the list, gets ColumnSpans' defaults.
    const ColumnSpans panel{12, 12, 12, 6, 3};
    for (QWidget* column : columns_)
        grid_->addWidget(column, column == columns_.last() ? ColumnSpans{} : panel);
}

QWidget* MainFrame::appBar() const { return appBar_; }

bool MainFrame::isLoading() const { return stack_->currentIndex() == 0; }

QString MainFrame::titleText() const { return title_->text(); }

QString MainFrame::badgeText() const { return badgeLabel_->text(); }

void MainFrame::refresh() {
    const auto& gs = qm::GlobalState::instance();
    const bool wasLoading = isLoading();
    stack_->setCurrentIndex(gs.allLoaded() ? 1 : 0);
    if (!gs.allLoaded()) return;
    const QString name = characterName(gs.currentCharacter(), getLanguageCode());
    // The badge reads "ver ", then the current character's name in the current language, then
    // kAppVersion.
    badgeLabel_->setText(QStringLiteral("ver ") + name + kAppVersion);
    title_->setText(tl(QStringLiteral("title")));
    // The panels keep their natural heights themselves; the column heights change only with the
    // window's size and when the page first shows.
    if (wasLoading) relayout();
}

// A language change needs only refresh, which translates the title and renames the character
// again.
void MainFrame::retranslate() { refresh(); }

void MainFrame::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    appBar_->setStyleSheet(QStringLiteral("QFrame#appBar { background: %1; }"
                                          "QLabel#appBarTitle { color: %2; font-size: 20px; }"
                                          "QToolButton#menuButton { color: %2; font-size: 22px; border: none; }"
                                          "QFrame#versionBadge { background: white; border-radius: 10px; }")
                               .arg(t.secondary.name(), t.onSecondary.name()));
    badgeLabel_->setColor(t.primary);
    gridHost_->setStyleSheet(QStringLiteral("QWidget#gridHost { background: %1; }").arg(t.background.name()));
}

void MainFrame::relayout() {
    // The grid is told the frame's whole width, so its tiers follow the frame and not the padded
    // width it lays out in.
    const double h = panelHeight(height());
    const int w = width();
    grid_->setWindowWidth(w);
    // Every column but the last, the footer, gets the column height h by the rule that panel
    // chooses.
    for (QWidget* panel : columns_.first(columns_.size() - 1)) applyColumnHeight(panel, h, w);
    // The grid is invalidated even when setWindowWidth saw no change, because the panels' fixed
    // heights may have changed.
    grid_->invalidate();
}

void MainFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void MainFrame::onGestureEnd(bool completed) {
    // A swipe that did not finish leaves the mode as it is.
    if (!completed) return;
    qm::vars().spoilermode = true;
    qm::logger().i("spoilermode:true");
    messages().showMode(QStringLiteral("Unreleased Content Mode Activated"));
    // refresh rereads the state so the page reflects the mode switched on above.
    refresh();
}

}  // namespace qm::app
