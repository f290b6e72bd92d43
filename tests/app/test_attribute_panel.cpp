// The attribute column: its entries, the enemy chooser, the resistances row and the enemy
// level and DEF reduction sliders, over the committed catalogues.
#include <QLabel>

#include "app/app_test_support.h"
#include "calculator/init_data.h"
#include "components/attribute_panel/attribute_panel.h"
#include "components/buff_panel/buff_panel.h"
#include "components/common/drop_down.h"
#include "components/common/value_slider.h"
#include "components/main_frame/main_frame.h"
#include "components/main_frame/panel_placeholder.h"
#include "components/skill_damage/skill_damage.h"
#include "platform/panel_keys.h"

namespace qm::app::test {
namespace {

using E = qm::ElementType;

// The catalogues are loaded before the panel is built, so the panel is made over the committed
// enemy table.
class AttributePanelTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        panel = std::make_unique<AttributePanel>();
        panel->resize(320, 900);
    }
    // One resistance text per element of kEnemyElements, in that order; the cases below list their
    // expected texts in the same order.
    QStringList resistances() const {
        QStringList out;
        for (E e : qm::kEnemyElements) out << panel->resistanceText(e);
        return out;
    }
    std::unique_ptr<AttributePanel> panel;
};

TEST_F(AttributePanelTest, StacksTheFourResultPanelsTheTwoEnemyCardsAndTheBuffPanel) {
    const QList<QWidget*> e = panel->entries();
    ASSERT_EQ(e.size(), 7);
    QStringList titles;
    // The first four entries are compared by title key, not by translated text.
    for (int i = 0; i < 4; ++i) titles << qobject_cast<PanelPlaceholder*>(e[i])->titleKey();
    EXPECT_EQ(titles, (QStringList{"Basic Panel", "Crit Panel", "Damageplus Panel", "Reaction Panel"}));
    // A card's title is taken as the first label found under it.
    auto cardTitle = [](QWidget* card) { return card->findChild<QLabel*>()->text(); };
    EXPECT_EQ(cardTitle(e[4]), "Enemy Resistance");
    EXPECT_EQ(cardTitle(e[5]), "Enemy Defence");
    // The buff panel entry is the same widget registered under its key, not a second copy.
    EXPECT_EQ(e[6], panelOf(PanelKey::buffPanel));
    EXPECT_NE(qobject_cast<BuffPanel*>(e[6]), nullptr);
    EXPECT_EQ(panelOf(PanelKey::attributePanel), panel.get());
}

TEST_F(AttributePanelTest, TheChooserOffersTheWholeEnemyTableByTranslatedName) {
    DropDown* d = panel->enemyChooser();
    ASSERT_EQ(d->count(), 186);
    // Item values are the 1-based enemy ids as text: item i holds i + 1, so item 0 is enemy 1.
    for (int i = 0; i < d->count(); ++i) ASSERT_EQ(d->itemValue(i), QString::number(i + 1));
    EXPECT_EQ(d->itemText(0), "Hilichurl");
    EXPECT_EQ(d->itemText(185), "Tainted Water-Spouting Phantasm");
    EXPECT_EQ(d->currentText(), "Hilichurl");
    EXPECT_EQ(d->size(), QSize(200, 50));
    // Every name has a Chinese and a Japanese translation of its own.
    for (const char* lang : {"zh", "ja"}) {
        Localization::instance().setLanguage(lang);
        for (int i = 0; i < d->count(); ++i) {
            // Each English name is read straight from the table's string, with its size, so the
            // comparison is against the source text.
            const QString english = QString::fromUtf8(qm::enemyTable[static_cast<std::size_t>(i)].name.data(),
                                                      static_cast<int>(qm::enemyTable[static_cast<std::size_t>(i)].name.size()));
            EXPECT_NE(d->itemText(i), english) << lang << " " << english.toStdString();
        }
    }
    // The current text is translated along with the items, with no new choice made.
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(d->itemText(0), "丘丘人");
    EXPECT_EQ(d->currentText(), "丘丘人");
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(d->itemText(2), "宝盗団");
    // Localization is one shared instance, so the language goes back to English before the test
    // ends.
    Localization::instance().setLanguage("en");
}

TEST_F(AttributePanelTest, EnemyTypeAndShredsChangeTheResistancesRow) {
    struct Case {
        int enemy;
        bool zhongliShield;
        QStringList shown;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo
    };
    // Enemy 3 lowers physical to -20 and enemy 5 raises pyro to 999. With the shield every value
    // drops by 20, so 10 becomes -10 and 999 becomes 979.
    const std::vector<Case> cases = {
        {1, false, {"10", "10", "10", "10", "10", "10", "10", "10"}},
        {3, false, {"-20", "10", "10", "10", "10", "10", "10", "10"}},
        {5, false, {"10", "999", "10", "10", "10", "10", "10", "10"}},
        {5, true, {"-10", "979", "-10", "-10", "-10", "-10", "-10", "-10"}},  // immunity less the shred
    };
    for (const Case& c : cases) {
        // The shield switch is set on the build variables before the choice, so the recomputation
        // the choice brings already sees it.
        qm::vars().zhonglieOn = c.zhongliShield;
        // Items count from 0 while enemy ids start at 1.
        const int index = c.enemy - 1;
        panel->enemyChooser()->choose(index);
        EXPECT_EQ(qm::GlobalState::instance().enemyType(), c.enemy);
        EXPECT_EQ(resistances(), c.shown) << c.enemy;
        EXPECT_EQ(panel->enemyChooser()->currentIndex(), index);
    }
    EXPECT_EQ(panel->resistanceLabel(E::fire), "Pyro");
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(panel->resistanceLabel(E::fire), "火");
    EXPECT_EQ(panel->resistanceLabel(E::ice), "冰");
    Localization::instance().setLanguage("en");
}

TEST_F(AttributePanelTest, AnEnemyTheTableLacksSelectsNothingAndReadsAsTheDefault) {
    qm::GlobalState::instance().setEnemyType(500);  // only a saved build can bring one
    // 500 lies beyond the 186 ids, so no item matches and the index is -1. Every resistance reads
    // 10, the same as enemy 1.
    EXPECT_EQ(panel->enemyChooser()->currentIndex(), -1);
    EXPECT_EQ(resistances(), QStringList(8, "10"));
}

TEST_F(AttributePanelTest, SlidersStoreTheIntegerPartOfEveryMove) {
    auto& gs = qm::GlobalState::instance();
    ValueSlider* level = panel->levelSlider();
    EXPECT_EQ(level->minimum(), 1);
    EXPECT_EQ(level->maximum(), 100);
    // Zero divisions make a continuous slider, so the stored level comes from cutting off the
    // fraction, not from a stop.
    EXPECT_EQ(level->divisions(), 0);
    EXPECT_EQ(panel->levelText(), "Enemy Lv: 80");
    level->moveTo(level->valueAtX(level->width() + 50));  // dragged past the right end
    EXPECT_EQ(gs.enemyLevel(), 100);
    level->moveTo(99.97);  // released just short of it
    // 99.97 is cut to 99, not rounded to 100.
    EXPECT_EQ(gs.enemyLevel(), 99);
    EXPECT_EQ(panel->levelText(), "Enemy Lv: 99");
    EXPECT_EQ(level->indicatorText(), "99");

    int notifications = 0;
    // Counts every change notification from the shared bridge while the panel lives.
    QObject::connect(&StateBridge::instance(), &StateBridge::changed, panel.get(), [&] { ++notifications; });
    ValueSlider* def = panel->defenceSlider();
    def->moveTo(20.2);
    def->moveTo(20.7);  // the same integer: still a setter call and a recomputation
    // Two moves within the same integer still give two notifications, so no move is dropped
    // because the stored value did not change.
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(gs.enemyDefence(), 20);
    def->moveTo(100);
    EXPECT_EQ(gs.enemyDefence(), 100);
}

TEST_F(AttributePanelTest, TheDefLineShowsTheTotalReductionWhileTheSliderKeepsTheUsersOwn) {
    EXPECT_EQ(panel->defenceText(), "DEF Reduction%: 0%");
    qm::vars().nahidaconstellation2On1 = true;  // a character buff taking 30 % of the DEF
    qm::GlobalState::instance().updateBuff();
    // The line shows the total: 30 from the buff plus the slider's 0.
    EXPECT_EQ(panel->defenceText(), "DEF Reduction%: 30%");
    EXPECT_EQ(panel->defenceSlider()->value(), 0);
    panel->defenceSlider()->moveTo(15);
    // 30 + 15 = 45, while the slider keeps only the user's 15.
    EXPECT_EQ(panel->defenceText(), "DEF Reduction%: 45%");
    EXPECT_EQ(panel->defenceSlider()->value(), 15);
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(panel->defenceText(), "防御力ダウン%: 45%");
    EXPECT_EQ(panel->levelText(), "敵レベル: 80");
    Localization::instance().setLanguage("en");
}

// The texts of the damage rows shown in the skill damage panel.
QString damageTexts(const MainFrame& frame) {
    // Joins the text of each visible label in the fourth column, with a "|" after each, so
    // neighbouring labels can be matched as one substring.
    QString out;
    for (QLabel* l : frame.columns()[3]->findChildren<QLabel*>())
        if (l->isVisibleTo(frame.columns()[3])) out += l->text() + "|";
    return out;
}

TEST_F(AttributePanelTest, EnemyChangesReachTheDamageBarsAtOnce) {
    // The fixture's panel is dropped so the frame's column is the only attribute panel.
    panel.reset();
    MainFrame frame([] {});
    frame.resize(1400, 1000);
    frame.show();
    // Runs pending layout and update events before the first read of the damage texts.
    QCoreApplication::processEvents();
    auto* column = qobject_cast<AttributePanel*>(frame.columns()[2]);
    ASSERT_NE(column, nullptr);
    for (auto change : {std::function<void()>([&] { column->levelSlider()->moveTo(95); }),
                        std::function<void()>([&] { column->defenceSlider()->moveTo(40); }),
                        std::function<void()>([&] { column->enemyChooser()->choose(9); })}) {  // Cryo Slime
        // Each edit is measured against the texts just before it, so the three edits must each
        // change the texts in turn.
        const QString before = damageTexts(frame);
        ASSERT_TRUE(before.contains("Frostflake Arrow"));
        change();
        EXPECT_NE(damageTexts(frame), before);
    }
    EXPECT_TRUE(damageTexts(frame).contains("Frostflake Arrow:(204.8%)|Non-Crit:|0.0|"));  // immune to cryo
}

}  // namespace
}  // namespace qm::app::test
