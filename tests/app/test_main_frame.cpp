// The main frame: loading, app bar, the responsive grid and the swipe into the
// unreleased-content mode.
#include <QScrollArea>

#include "app/app_test_support.h"
#include "calculator/init_data.h"
#include "components/custom_gesture_detector/custom_gesture_detector.h"
#include "components/main_frame/main_frame.h"
#include "components/main_frame/panel_placeholder.h"
#include "components/main_frame/responsive_grid.h"
#include "components/skill_damage/skill_damage.h"
#include "platform/panel_keys.h"

namespace qm::app::test {
namespace {

// Each test builds a fresh MainFrame whose import callback only counts calls in imports. The
// catalogue flags live in the GlobalState singleton, so loadAll is what ends the loading state.
class MainFrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        frame = std::make_unique<MainFrame>([this] { ++imports; });
    }
    void loadAll() {
        auto& gs = qm::GlobalState::instance();
        gs.setCharacterLoaded(true);
        gs.setWeaponLoaded(true);
        gs.setArtifactLoaded(true);
    }
    // Showing alone is not enough. Events are processed once for the resize and show, the scroll
    // body is sized to its content, and events are processed again so grid positions are settled
    // before a test reads geometry.
    void showAt(int w, int h) {
        frame->resize(w, h);
        frame->show();
        QCoreApplication::processEvents();
        // Lay the body out as it would be after its first paint.
        frame->scrollController()->widget()->adjustSize();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<MainFrame> frame;
    int imports = 0;
};

// This is the window height minus 200, clamped from below: 1100 gives 900 and 1001 gives 801,
// while 1000, 900 and 600 all give the floor of 800.
TEST(MainFrameHeight, IsTheWindowHeightLess200AtLeast800) {
    for (auto [window, h] : {std::pair{900, 800.0}, {1000, 800.0}, {1001, 801.0}, {1100, 900.0}, {600, 800.0}})
        EXPECT_DOUBLE_EQ(MainFrame::panelHeight(window), h) << window;
}

// rowsOf gives the row index of each of the five grid items for a width. From 1200 up, all four
// panels share row 0 and the footer takes row 1; from 992 to 1199 the panels pair up; at 991 or
// less each item has its own row.
TEST_F(MainFrameTest, GridTiersPutFourTwoOrOnePanelInARowAndTheFooterAlone) {
    struct Case {
        int width;
        QList<int> rows;
    };
    for (const Case& c : {Case{1400, {0, 0, 0, 0, 1}}, Case{1200, {0, 0, 0, 0, 1}}, Case{1199, {0, 0, 1, 1, 2}},
                          Case{992, {0, 0, 1, 1, 2}}, Case{991, {0, 1, 2, 3, 4}}, Case{500, {0, 1, 2, 3, 4}}})
        EXPECT_EQ(frame->grid()->rowsOf(c.width), c.rows) << c.width;
}

// The frame stays loading until all three catalogue flags are set; two of the three are not
// enough.
TEST_F(MainFrameTest, ShowsOnlyTheProgressIndicatorUntilTheThreeCataloguesAreLoaded) {
    auto& gs = qm::GlobalState::instance();
    EXPECT_TRUE(frame->isLoading());
    gs.setCharacterLoaded(true);
    gs.setWeaponLoaded(true);
    EXPECT_TRUE(frame->isLoading());
    gs.setArtifactLoaded(true);
    EXPECT_FALSE(frame->isLoading());
    gs.setLoaded();  // a new load brings the indicator back
    EXPECT_TRUE(frame->isLoading());
}

// At 1400 by 1100 the four-in-a-row tier applies and panelHeight(1100) is 900, so each column is
// exactly 900 high. The x check means each column starts at or right of the previous column's
// right edge.
TEST_F(MainFrameTest, WideWindowGivesPanelsTheColumnHeightSideBySide) {
    loadAll();
    showAt(1400, 1100);
    const QList<QWidget*> cols = frame->columns();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cols[i]->height(), 900) << "column " << i + 1;
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(cols[i]->y(), cols[0]->y());
        EXPECT_GT(cols[i]->x(), cols[i - 1]->x() + cols[i - 1]->width() - 1);
    }
    EXPECT_GT(cols[4]->y(), cols[0]->y() + 900);  // the footer's own row
    // The footer spans nearly the whole 1400 px row.
    EXPECT_GT(cols[4]->width(), 1300);
}

// 1200 px is the lowest width of the four-in-a-row tier but still too narrow for the fixed height,
// so columns take their content heights. At 1000 px the two-per-row tier puts columns 2 and 3
// together below column 0.
TEST_F(MainFrameTest, At1200PxFourStandInARowAtTheirNaturalHeights) {
    loadAll();
    showAt(1200, 1000);
    const QList<QWidget*> cols = frame->columns();
    for (int i = 1; i < 4; ++i) EXPECT_EQ(cols[i]->y(), cols[0]->y());  // still four in a row
    // The fixed column height needs a window wider than 1200 px.
    EXPECT_LT(cols[0]->height(), 800);
    EXPECT_NE(cols[1]->height(), 800);  // the weapon and artifact cards at their own height
    EXPECT_NE(cols[2]->height(), 800);  // the attribute column's panels and cards at their own height
    EXPECT_NE(cols[3]->height(), 800);  // the damage cards at their own height
    showAt(1000, 900);
    EXPECT_EQ(frame->columns()[2]->y(), frame->columns()[3]->y());
    EXPECT_GT(frame->columns()[2]->y(), frame->columns()[0]->y());
    EXPECT_LT(frame->columns()[0]->height(), 800);  // natural heights below 1200 px
}

TEST_F(MainFrameTest, AppBarShowsTheTranslatedTitleAndABadgeThatFollowsTheCharacter) {
    // initData fills all three catalogues, which ends loading without loadAll.
    qm::initData();  // the committed catalogues
    ASSERT_FALSE(frame->isLoading());
    EXPECT_EQ(frame->titleText(), "Quillmark Calculator");
    EXPECT_EQ(frame->badgeText(), "ver Ganyu3.6");
    // The badge follows both the current character and the active language, so switching to zh
    // rewrites the name inside the badge.
    qm::GlobalState::instance().setCurrentCharacter("10000030");
    EXPECT_EQ(frame->badgeText(), "ver Zhongli3.6");
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(frame->badgeText(), "ver 钟离3.6");
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(frame->titleText(), "Quillmark 計算ツール");
    // The language is set back to English because the Localization singleton outlives this test.
    Localization::instance().setLanguage("en");
}

TEST_F(MainFrameTest, PanelsAreReachableByTheirKeysAndTheBuffPanelSitsInTheAttributeColumn) {
    // panelOf maps keys to widgets: the main frame key gives the frame itself, and columns 0 to 3
    // are the character, weapon, attribute and skill damage panels. The buff and weapon panels are
    // nested inside their columns rather than being columns themselves.
    EXPECT_EQ(panelOf(PanelKey::mainFrame), frame.get());
    EXPECT_EQ(panelOf(PanelKey::characterBasic), frame->columns()[0]);
    EXPECT_EQ(panelOf(PanelKey::attributePanel), frame->columns()[2]);
    ASSERT_NE(panelOf(PanelKey::buffPanel), nullptr);
    EXPECT_TRUE(frame->columns()[2]->isAncestorOf(panelOf(PanelKey::buffPanel)));
    EXPECT_TRUE(frame->columns()[1]->isAncestorOf(panelOf(PanelKey::weaponPanel)));
    auto* skill = qobject_cast<SkillDamage*>(panelOf(PanelKey::skillDamage));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(frame->columns()[3], skill);
}

TEST_F(MainFrameTest, TheSwipeSwitchesTheUnreleasedContentModeOnAndSaysSo) {
    QWidget window;
    messages().attach(&window);
    auto* d = frame->gestureDetector();
    // Thirteen steps of 10 px move the pointer 130 px to the right. A drag that only goes one way
    // must leave the mode off and show no message.
    d->dragStart();
    for (int i = 0; i < 13; ++i) d->dragUpdate({10, 0});
    d->dragEnd();
    EXPECT_FALSE(qm::vars().spoilermode);
    EXPECT_EQ(messages().currentKind(), MessageKind::none);

    for (int round = 0; round < 2; ++round) {  // a second swipe shows the message again
        messages().hideCurrent();
        d->dragStart();
        for (int i = 0; i < 13; ++i) d->dragUpdate({10, 0});
        // Going 130 px right and then 140 px back, ending 10 px left of the start, is the gesture
        // that turns the mode on. The second round checks that the message appears again after
        // hideCurrent, even though the mode is already on.
        for (int i = 0; i < 14; ++i) d->dragUpdate({-10, 0});
        d->dragEnd();
        EXPECT_TRUE(qm::vars().spoilermode);
        EXPECT_EQ(messages().currentKind(), MessageKind::mode);
        EXPECT_EQ(messages().currentText(), "Unreleased Content Mode Activated");
        EXPECT_EQ(messages().currentDurationMs(), 86'400'000);
    }
}

}  // namespace
}  // namespace qm::app::test
