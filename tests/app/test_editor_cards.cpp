// The editor cards (character, weapon, artifacts) and the artifact sub-stat dialog, driven over
// the committed catalogues: each control goes to GlobalState and the build's figures follow.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <cmath>
#include <fstream>

#include "app/app_test_support.h"
#include "artifacts/artifact_stat_control.h"
#include "calculator/init_data.h"
#include "components/artifact_panel/artifact_attr_dialog.h"
#include "components/artifact_panel/artifact_panel.h"
#include "components/artifact_panel/artifact_set_pictures.h"
#include "components/character_basic/character_basic.h"
#include "components/common/drop_down.h"
#include "components/common/fit_box.h"
#include "components/common/full_page.h"
#include "components/common/overlay_dialog.h"
#include "components/common/raised_card.h"
#include "components/common/value_slider.h"
#include "components/main_frame/main_frame.h"
#include "components/skill_damage/bar_widgets.h"
#include "components/skill_damage/skill_damage.h"
#include "components/wikihome/wiki_page.h"
#include "components/weapon_panel/weapon_panel.h"
#include "platform/image_component.h"
#include "platform/panel_keys.h"
#include "utils/asset_text.h"
#include "utils/calc_dmg.h"
#include "weapons/weapon_manager.h"

namespace qm::app::test {
namespace {

using qm::ArtifactAttr;
using qm::ArtifactType;

// Fixture over the committed catalogues. The ASSERT in SetUp ends the test before its body if any
// of the three catalogues did not load.
class EditorCardsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();  // the committed catalogues; sets the three loaded flags
        ASSERT_TRUE(gs().allLoaded());
    }
    static qm::GlobalState& gs() { return qm::GlobalState::instance(); }
    static const qm::BuildVariables& v() { return qm::vars(); }
    // The expected damage of a normal-attack hit of 100 % ATK, as the damage bars compute it.
    static double normalHit() {
        // Recomputed from the current build on each call: one section of 100 % ATK, cryo, normal
        // attack, expected crit. Calling it before and after an edit shows whether the edit
        // reached the damage.
        return qm::calcDMG({qm::BaseSectionItem(100, qm::Scaling::allatk)}, {}, qm::ElementType::ice,
                           qm::AttackKind::normal, qm::CritMode::exp, 0);
    }
    // Children of a dialog's body of one kind, in order.
    template <typename T>
    static QList<T*> entries(OverlayDialog* d, const char* objectName) {
        // Searches the dialog's card recursively for children of type T with that object name; the
        // choosers name their buttons "choice".
        return d->card()->findChildren<T*>(objectName);
    }
};

// A left-button press (and release) at (x, y) of a widget, as a user's tap; y defaults to the
// middle.
void tapAt(QWidget* w, double x, double y = -1) {
    // A negative y picks the vertical middle of the widget.
    const QPointF pos(x, y < 0 ? w->height() / 2.0 : y);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Press and release are sent directly, so the widget handles the whole tap at once, without
    // the event loop.
    QApplication::sendEvent(w, &release);
}

// ---- Character card ----

TEST_F(EditorCardsTest, CharacterSlidersStoreTheIntegerPartOfTheirStopsAndTheBuildFollows) {
    // Each case lets go of one row's slider at a raw position and checks the stored integer, the
    // row text and the slider's own value.
    CharacterBasic card;
    struct Case {
        CharacterBasic::Row row;
        double raw;  // where the user lets go
        int stored;
        // A pointer to a const getter of GlobalState, so one table can cover rows stored in
        // different fields.
        int (qm::GlobalState::*get)() const;
    };
    // Level stops lie at 1 + 89 * k / 9, and the stored level is the integer part of the stop the
    // slider lands on. For example, 20.8 lands on 20.78 and stores 20, and 200 clamps to the last
    // stop, 90. The constellation row lands on the nearest whole stop, so 5.6 becomes 6.
    const Case cases[] = {
        {CharacterBasic::level, 20.8, 20, &qm::GlobalState::level},  // stop 1 + 89 * 2 / 9 = 20.78: not 21
        {CharacterBasic::level, 11, 10, &qm::GlobalState::level},    // nearest stop 10.9
        {CharacterBasic::level, 1, 1, &qm::GlobalState::level},
        {CharacterBasic::level, 200, 90, &qm::GlobalState::level},
        {CharacterBasic::natk, 10.4, 10, &qm::GlobalState::natkLv},
        {CharacterBasic::eskill, 15, 15, &qm::GlobalState::eskillLv},
        {CharacterBasic::eburst, 1.2, 1, &qm::GlobalState::eburstLv},
        {CharacterBasic::cons, 5.6, 6, &qm::GlobalState::cons},
        {CharacterBasic::cons, 0, 0, &qm::GlobalState::cons},
    };
    for (const Case& c : cases) {
        card.slider(c.row)->moveTo(c.raw);
        EXPECT_EQ((gs().*c.get)(), c.stored) << c.row << " " << c.raw;
        EXPECT_TRUE(card.rowText(c.row).endsWith(": " + QString::number(c.stored))) << card.rowText(c.row).toStdString();
        // The slider is moved to the stored integer, not left at the raw position.
        EXPECT_DOUBLE_EQ(card.slider(c.row)->value(), c.stored);
    }

    card.slider(CharacterBasic::level)->moveTo(20);
    const double atkAt20 = v().totalATK;
    const double hitAt20 = normalHit();
    card.slider(CharacterBasic::level)->moveTo(90);
    EXPECT_GT(v().totalATK, atkAt20 + 100);  // Ganyu's base ATK rises with her level
    EXPECT_GT(normalHit(), hitAt20);

    card.slider(CharacterBasic::natk)->moveTo(1);
    const double shotAt1 = v().ganyuchargedaimshootratio;
    card.slider(CharacterBasic::natk)->moveTo(10);
    // The normal-attack level feeds this charged-shot ratio in the build variables.
    EXPECT_GT(v().ganyuchargedaimshootratio, shotAt1);
}

TEST_F(EditorCardsTest, ALevelBetweenStopsIsShownUnchangedAndOneStopUpFrom80Is90) {
    CharacterBasic card;
    ValueSlider* level = card.slider(CharacterBasic::level);
    // Nine divisions put the stops at 1, 10.9, 20.8 and so on, up to 80.1 and 90.
    EXPECT_EQ(level->divisions(), 9);
    gs().setLevel(85);  // from a saved build
    EXPECT_EQ(card.rowText(CharacterBasic::level), "Lv: 85");
    // A stored value between two stops is shown and held as it is, not snapped.
    EXPECT_DOUBLE_EQ(level->value(), 85);
    EXPECT_EQ(gs().level(), 85);

    gs().setLevel(80);
    // Given a real size so xOfValue maps values to pixels of this track.
    level->resize(300, 44);
    // A real tap on the last stop: the track's far end.
    tapAt(level, level->xOfValue(90));
    EXPECT_EQ(gs().level(), 90);
    tapAt(level, level->xOfValue(1));
    EXPECT_EQ(gs().level(), 1);
    // Arrow keys walk the stops by their stored values, also from between two stops.
    gs().setLevel(85);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(level, &up);
    // From 85, the right arrow goes to the next stop above the stored value, which is 90.
    EXPECT_EQ(gs().level(), 90);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(level, &down);
    // From 90, the left arrow lands on stop 80.1, which is stored as 80.
    EXPECT_EQ(gs().level(), 80);
    QApplication::sendEvent(level, &up);
    EXPECT_EQ(gs().level(), 90);  // 80 -> 90, never stuck on the stop 80.1
}

TEST_F(EditorCardsTest, BackgroundFollowsTheStateWhileIconAndNameFollowTheBuildVariable) {
    CharacterBasic card;
    card.resize(340, 900);
    EXPECT_EQ(card.nameText(), "Ganyu");
    EXPECT_TRUE(card.elementIcon()->isVisibleTo(&card));
    EXPECT_EQ(card.backgroundPath(), "images/character/10000037-large.png");

    // The build variable and the state are given different ids: the name follows the variable,
    // while the background stays with the state's id.
    qm::vars().currentcharacter = "10000030";
    gs().setCurrentCharacter("10000037");
    EXPECT_EQ(card.nameText(), "Zhongli");
    EXPECT_EQ(card.backgroundPath(), "images/character/10000037-large.png");

    qm::vars().currentcharacter = "diy";
    gs().setCurrentCharacter("diy");
    EXPECT_EQ(card.nameText(), "Custom Character");
    EXPECT_FALSE(card.elementIcon()->isVisibleTo(&card));  // the user-defined element has no icon
    EXPECT_EQ(card.backgroundPath(), "images/diysplash.png");

    qm::vars().currentcharacter = "no such id";  // shown as it is, without icon or picture
    gs().setCurrentCharacter("no such id");
    EXPECT_EQ(card.nameText(), "no such id");
    EXPECT_EQ(card.backgroundPath(), "");
    // grab paints the whole card, so a missing picture must not throw while painting.
    EXPECT_NO_THROW(card.grab());
}

TEST_F(EditorCardsTest, CharacterCardTextsFollowTheLanguageAtOnce) {
    CharacterBasic card;
    Localization::instance().setLanguage("zh");
    // The rows keep their stored values, level 80 and constellation 0; only the words change.
    EXPECT_EQ(card.rowText(CharacterBasic::level), "等级: 80");
    EXPECT_EQ(card.rowText(CharacterBasic::cons), "命之座: 0");
    EXPECT_EQ(card.nameText(), "甘雨");
    EXPECT_EQ(card.wikiButton()->text(), "Vellmar 百科");
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(card.rowText(CharacterBasic::natk), "通常攻撃レベル: 8");
    Localization::instance().setLanguage("en");
    EXPECT_EQ(card.rowText(CharacterBasic::eburst), "Elemental Burst Lv: 8");
}

TEST_F(EditorCardsTest, TheWikiButtonPushesAPageNamingTheCharacterAndBackReturns) {
    QWidget window;
    window.resize(800, 600);
    // The card is a child of the window so the page it pushes can cover that window.
    auto* card = new CharacterBasic(&window);
    card->wikiButton()->click();
    auto* page = window.findChild<FullPage*>();
    ASSERT_NE(page, nullptr);
    // The pushed page fills its parent window exactly.
    EXPECT_EQ(page->geometry(), window.rect());
    EXPECT_EQ(page->titleText(), "Vellmar Wiki");
    auto* wiki = qobject_cast<WikiPage*>(page->content());
    ASSERT_NE(wiki, nullptr);
    EXPECT_EQ(wiki->characterNameText(), "Ganyu");
    page->backButton()->click();
    // The back button deletes the page later; sending the posted deferred deletes runs that
    // deletion now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.findChild<FullPage*>(), nullptr);
}

TEST_F(EditorCardsTest, CharacterCardTakesTheColumnHeightOnlyAbove1200Px) {
    CharacterBasic card;
    // With the second value at 1400, above 1200, the card takes the 900 it is given.
    card.setColumnHeight(900, 1400);
    EXPECT_EQ(card.height(), 900);
    card.setColumnHeight(900, 1200);  // exactly 1200 counts as narrow: its natural height
    EXPECT_GE(card.height(), 40 + 200 + 400);
    EXPECT_LT(card.height(), 900);
}

// ---- Weapon card ----

TEST_F(EditorCardsTest, WeaponChooserListsFollowTheWeaponTypeAndOnlyOfferCatalogueIds) {
    const auto catalyst = weaponChoices("catalyst");
    // 18 catalysts, with the type word "catalyst" last.
    EXPECT_EQ(catalyst.size(), 19u);
    EXPECT_EQ(catalyst.front(), "14509");
    EXPECT_EQ(catalyst.back(), "catalyst");
    // The "diy" type joins every list, 83 entries, with the bow list first and the catalyst list
    // last.
    const auto all = weaponChoices("diy");
    ASSERT_EQ(all.size(), 83u);
    EXPECT_EQ(all.front(), "15502");  // the bow list first
    EXPECT_EQ(all.back(), "catalyst");
    // An unknown type gives an empty list, not every list.
    EXPECT_TRUE(weaponChoices("no such type").empty());
    const auto catalogue = qm::WeaponManager::getWeapons();
    for (const std::string& id : all) {
        // The five type words are entries of their own and not catalogue ids, so they are skipped.
        if (id == "bow" || id == "sword" || id == "claymore" || id == "pole" || id == "catalyst") continue;
        EXPECT_TRUE(catalogue.contains(id)) << id;
    }
}

TEST_F(EditorCardsTest, AnIdTheCatalogueLacksIsNeverOffered) {
    // QTemporaryDir removes the bundle when it goes out of scope at the test's end.
    QTemporaryDir bundle;
    QDir().mkpath(bundle.path() + "/assets/weapon");
    const auto write = [&](const QString& path, const char* text) {
        std::ofstream(QString(bundle.path() + "/assets/" + path).toStdString()) << text;
    };
    // Two bows of the list only; the detail files are those entries.
    const char* amos = R"({"id": "15502", "ENname": "Amos' Bow", "type": "bow", "rarity": 5, "spoiler": false})";
    const char* hunters = R"({"id": "15509", "ENname": "Hunter's Path", "type": "bow", "rarity": 5, "spoiler": false})";
    // The list file holds only the two bows, and each is also written as its own detail file.
    write("weaponlist.json", (std::string(R"({"data": [)") + amos + ", " + hunters + "]}").c_str());
    write("weapon/15502.json", amos);
    write("weapon/15509.json", hunters);
    const std::string oldRoot = qm::bundleRoot();
    qm::setBundleRoot(bundle.path().toStdString());
    // The catalogue is cleared and reloaded from the new root, and weaponChoices reads it while
    // that root is in effect.
    qm::WeaponManager::clearForTests();
    qm::WeaponManager::init();
    const auto bows = weaponChoices("bow");
    // Root and catalogue are restored before the check, so even a failing check leaves the real
    // catalogue for later tests.
    qm::setBundleRoot(oldRoot);
    qm::WeaponManager::clearForTests();
    qm::WeaponManager::init();
    // Bow ids the catalogue lacks are left out; only the two loaded bows and the type word remain.
    EXPECT_EQ(bows, (std::vector<std::string>{"15502", "15509", "bow"}));
}

TEST_F(EditorCardsTest, WeaponSlidersSetLevelStopsAndRefinementAndTheBuildFollows) {
    WeaponPanel card;
    ValueSlider* level = card.levelSlider();
    // Eighteen divisions put the stops at 1 + 89 * k / 18, about 4.94 apart.
    EXPECT_EQ(level->divisions(), 18);
    gs().setWeaponLv(80);
    level->moveTo(level->snapped(85));  // one stop up from 80: 85.05
    EXPECT_EQ(gs().weaponLv(), 85);
    EXPECT_EQ(card.levelText(), "Lv: 85");
    level->moveTo(1);
    const double atkAt1 = v().totalATK;
    level->moveTo(90);
    EXPECT_EQ(gs().weaponLv(), 90);
    EXPECT_GT(v().totalATK, atkAt1 + 400);  // Amos' Bow: 46 base ATK at 1, 608 at 90

    // Each stop is cut to its integer part: k = 1 gives 5.94 and so 5, k = 2 gives 10.89 and so
    // 10, and k = 17 gives 85.05 and so 85.
    const std::array<int, 19> stops{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    for (int k = 0; k <= 18; ++k) {
        level->moveTo(1 + 89.0 * k / 18);
        EXPECT_EQ(gs().weaponLv(), stops[k]) << k;
    }

    // 3.4 is cut to refinement 3.
    card.refinementSlider()->moveTo(3.4);
    EXPECT_EQ(gs().weaponRef(), 3);
    EXPECT_EQ(card.refinementText(), "Refinement: 3");
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(card.refinementText(), "精炼: 3");
    Localization::instance().setLanguage("en");
}

TEST_F(EditorCardsTest, SlidersFollowTheThemeWhileTheCharacterCardKeepsItsOwnColours) {
    WeaponPanel weapon;
    CharacterBasic character;
    // The theme colour at alpha 0.24, the faint colour expected for a weapon slider's inactive
    // part.
    const auto faint = [](const QColor& c) {
        QColor f = c;
        f.setAlphaF(0.24);
        return f;
    };
    ThemeSwitcher::instance().setTheme(4);  // fire
    const Theme& fire = ThemeSwitcher::instance().current();
    EXPECT_EQ(weapon.levelSlider()->inactiveColor(), faint(fire.primary));
    EXPECT_EQ(weapon.refinementSlider()->inactiveColor(), faint(fire.primary));
    EXPECT_EQ(character.slider(CharacterBasic::level)->inactiveColor(), fire.secondary);
    // The theme switcher is shared, so the first theme is set back.
    ThemeSwitcher::instance().setTheme(0);
}

TEST_F(EditorCardsTest, ChoosingAWeaponStoresItResetsItsSwitchesAndRecomputes) {
    QWidget window;
    window.resize(1400, 1000);
    auto* card = new WeaponPanel(&window);
    // showChooser opens the chooser and returns it; its buttons carry the weapon id as a property.
    OverlayDialog* chooser = card->showChooser();
    EXPECT_EQ(chooser->titleText(), "Select Weapon:");
    auto buttons = entries<QPushButton>(chooser, "choice");
    ASSERT_EQ(buttons.size(), 17);  // Ganyu wields bows
    EXPECT_EQ(buttons.front()->property("weaponId").toString(), "15502");
    QString result = "none";
    // finished reports how the dialog closed; a choice reports "user1".
    QObject::connect(chooser, &OverlayDialog::finished, [&](const QString& r) { result = r; });

    const double atkWithAmos = v().totalATK;
    auto hunters = std::find_if(buttons.begin(), buttons.end(),
                                [](QPushButton* b) { return b->property("weaponId") == "15509"; });
    ASSERT_NE(hunters, buttons.end());
    (*hunters)->click();
    EXPECT_EQ(result, "user1");
    EXPECT_EQ(gs().weaponSelect(), "15509");
    EXPECT_NE(v().totalATK, atkWithAmos);
    EXPECT_FALSE(v().amos1On);  // another weapon's switches are off

    // Choosing the same weapon again returns its switches to their defaults.
    card->setWeapon("15502");
    // The switch is turned off by hand and the build recomputed, giving a baseline without the
    // bonus.
    qm::vars().amos1On = false;
    gs().updateBuff();
    const double hitWithout = normalHit();
    // One recomputation with the new switches, and one refresh of the panels that shows it.
    std::vector<bool> amosSeen;
    // Records the switch as it stands at each change notification during the second setWeapon.
    const auto c = QObject::connect(&StateBridge::instance(), &StateBridge::changed,
                                    [&] { amosSeen.push_back(v().amos1On); });
    card->setWeapon("15502");
    QObject::disconnect(c);
    // There is exactly one notification, and the switch is already back on when it comes: the
    // reset happens before the recomputation, not after it.
    EXPECT_EQ(amosSeen, std::vector<bool>{true});
    EXPECT_GT(normalHit(), hitWithout);
}

TEST_F(EditorCardsTest, TheTypeWordAndAnUnknownIdShowPlaceholdersWithoutFailing) {
    QWidget window;
    window.resize(1400, 1000);
    auto* card = new WeaponPanel(&window);
    // The type word is stored like an id and shows the generic icon of its type.
    card->setWeapon("bow");
    EXPECT_EQ(card->picture()->path(), "images/weapon/Icon_Bow.png");
    EXPECT_EQ(gs().weaponSelect(), "bow");
    gs().setWeaponSelect("99999");  // e.g. a pasted build with a newer weapon
    // An id outside the catalogue shows a placeholder instead of a picture.
    EXPECT_TRUE(card->picture()->showsPlaceholder());
    EXPECT_NO_THROW(card->grab());
    // A tap on the picture card opens the chooser as a child of the window.
    card->pictureCard()->tap();
    auto* chooser = window.findChild<OverlayDialog*>();
    ASSERT_NE(chooser, nullptr);
    for (QPushButton* b : entries<QPushButton>(chooser, "choice"))
        EXPECT_NE(b->property("weaponId").toString(), "99999");
    // The user-defined character sees every list; the type word's entry has no name.
    chooser->dismiss();
    // The list follows the build variable's character: with "diy" it holds all 83 entries.
    qm::vars().currentcharacter = "diy";
    chooser = card->showChooser();
    EXPECT_EQ(entries<QPushButton>(chooser, "choice").size(), 83);
}

// ---- Artifact card ----

TEST_F(EditorCardsTest, TheSetPictureTableCoversExactlyTheSetsInOrder) {
    const auto table = artifactSetPictures();
    ASSERT_EQ(table.size(), qm::allArtifactSets().size());
    // Entry i carries the name of the i-th set as its key, so the table and the set list share one
    // order.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].key, qm::info(qm::allArtifactSets()[i]).name);
    EXPECT_EQ(*artifactSetPicture("nymph"), "images/UI_RelicIcon_15029_4.png");
    // An unknown key gives no value at all, rather than an empty path.
    EXPECT_FALSE(artifactSetPicture("nosuchset").has_value());
}

TEST_F(EditorCardsTest, ChoosingSetsRecomputesTheFlagsAndTheBuild) {
    QWidget window;
    window.resize(1400, 1000);
    auto* card = new ArtifactPanel(&window);
    // The set flags are first derived from the sets already stored and the build recomputed, so
    // the ATK read next is a true baseline.
    qm::artifactstatcontrol("A", gs().artifactSetA());
    qm::artifactstatcontrol("B", gs().artifactSetB());
    gs().updateBuff();
    const double atkBefore = v().totalATK;
    EXPECT_EQ(card->setCaption('A'), "2 set");

    card->setCard('A')->tap();
    auto* chooser = window.findChild<OverlayDialog*>();
    ASSERT_NE(chooser, nullptr);
    // Set A's chooser title names the two-piece slot.
    EXPECT_EQ(chooser->titleText(), "Select Artifact 2-Set A:");
    auto buttons = entries<QPushButton>(chooser, "choice");
    // The chooser lists 33 sets, from blizzard to reverie.
    ASSERT_EQ(buttons.size(), 33);
    EXPECT_EQ(buttons.front()->property("setKey").toString(), "blizzard");
    EXPECT_EQ(buttons.back()->property("setKey").toString(), "reverie");
    buttons[3]->click();  // gladiator: ATK + 18 %
    EXPECT_EQ(gs().artifactSetA(), "gladiator");
    // Gladiator in one slot turns on only its two-piece flag.
    EXPECT_TRUE(v().gladiator2pOn);
    EXPECT_FALSE(v().gladiator4pOn);
    EXPECT_GT(v().totalATK, atkBefore);
    EXPECT_FALSE(chooser->isOpen());

    card->setArtifactSet('B', "gladiator");
    // Gladiator in both slots turns on its four-piece flag, and the flag of the set B held before
    // goes off.
    EXPECT_TRUE(v().gladiator4pOn);
    EXPECT_FALSE(v().blizzard2pOn);

    gs().setArtifactSetB("nosuchset");  // a key outside the table shows a placeholder
    EXPECT_TRUE(card->setPicture('B')->showsPlaceholder());
    EXPECT_NO_THROW(card->grab());
}

TEST_F(EditorCardsTest, SlotRowsShowMainStatsAndTheirSlidersStopAtTheTableLevels) {
    ArtifactPanel card;
    EXPECT_EQ(card.slotLabel(ArtifactType::flower), "Flower:");
    // The flower's main stat is fixed, so it has no drop-down.
    EXPECT_EQ(card.mainStatDropDown(ArtifactType::flower), nullptr);
    EXPECT_EQ(card.mainStatText(ArtifactType::flower), "HP");
    EXPECT_EQ(card.mainStatText(ArtifactType::plume), "ATK");

    DropDown* goblet = card.mainStatDropDown(ArtifactType::goblet);
    ASSERT_NE(goblet, nullptr);
    ASSERT_EQ(goblet->count(), 12);
    EXPECT_EQ(goblet->itemText(1), "ATK%");
    EXPECT_EQ(goblet->itemText(3), "Elemental Mastery");
    EXPECT_EQ(goblet->itemText(5), "Pyro Damage%");
    // The goblet starts on the cryo damage bonus.
    EXPECT_EQ(goblet->currentText(), "Cryo Damage%");
    const double hitCryo = normalHit();
    goblet->choose(1);
    EXPECT_EQ(gs().getArtifactMainAttr(ArtifactType::goblet), ArtifactAttr::atkPercent);
    EXPECT_EQ(card.mainStatText(ArtifactType::goblet), "ATK%");
    // normalHit is a cryo hit, so trading the cryo bonus for ATK% changes it.
    EXPECT_NE(normalHit(), hitCryo);

    gs().setArtifactMainAttr(ArtifactType::sands, ArtifactAttr::pyroDmg);  // not a sands choice
    // The drop-down shows no item while the state keeps the value, so a stat outside the list is
    // neither lost nor replaced.
    EXPECT_EQ(card.mainStatDropDown(ArtifactType::sands)->currentIndex(), -1);
    EXPECT_EQ(gs().getArtifactMainAttr(ArtifactType::sands), ArtifactAttr::pyroDmg);

    // Artifact level stops lie at 1 + 19 * k / 5, giving 1, 4.8, 8.6, 12.4, 16.2 and 20, which are
    // cut to the stops table below.
    ValueSlider* level = card.levelSlider(ArtifactType::plume);
    const double atk20 = v().totalATK;
    level->moveTo(level->snapped(16.5));  // one stop down from 20: 16.2
    EXPECT_EQ(gs().getArtifactLevel(ArtifactType::plume), 16);
    // The plume's main stat is ATK, so a lower plume level lowers total ATK.
    EXPECT_LT(v().totalATK, atk20);
    EXPECT_EQ(card.levelText(ArtifactType::plume), "Lv: 16");
    const std::array<int, 6> stops{1, 4, 8, 12, 16, 20};
    for (int k = 0; k <= 5; ++k) {
        level->moveTo(1 + 19.0 * k / 5);
        EXPECT_EQ(gs().getArtifactLevel(ArtifactType::plume), stops[k]) << k;
    }
    // 4.2 is cut to 4 stars.
    card.starSlider(ArtifactType::plume)->moveTo(4.2);
    EXPECT_EQ(gs().getArtifactStar(ArtifactType::plume), 4);
    EXPECT_EQ(card.starText(ArtifactType::plume), "Star: 4");
    gs().setArtifactLevel(ArtifactType::plume, 17);  // an applied build: shown as stored
    EXPECT_EQ(card.levelText(ArtifactType::plume), "Lv: 17");

    Localization::instance().setLanguage("ja");
    EXPECT_EQ(card.slotLabel(ArtifactType::circlet), "理の冠：");
    // The circlet's main stat starts on crit rate.
    EXPECT_EQ(card.mainStatDropDown(ArtifactType::circlet)->currentText(), "会心率%");
    Localization::instance().setLanguage("en");
}

TEST_F(EditorCardsTest, SummaryListsSwitchedOnSubStatsWithTheirStoredValues) {
    ArtifactPanel card;
    // With no sub-stat switched on, the summary is a single prompt line.
    EXPECT_EQ(card.summaryLines(ArtifactType::sands), QStringList{"Please click to set stats"});
    auto& sands = gs().getArtifactAttribute(ArtifactType::sands);
    // The middle argument switches the stat on with 1 and off with 0.
    sands.setSecondary(ArtifactAttr::atk, 1, 19);
    sands.setSecondary(ArtifactAttr::atkPercent, 1, 5.8);
    sands.setSecondary(ArtifactAttr::em, 1, 0);
    sands.setSecondary(ArtifactAttr::cdPercent, 0, 7.8);  // off: not listed
    gs().updateBuff();
    // The lines follow the dialog's fixed stat order, not the order the stats were set in, and
    // each value goes through shortestDecimal.
    EXPECT_EQ(card.summaryLines(ArtifactType::sands), (QStringList{"ATK%:5.8", "Elemental Mastery:0.0", "ATK:19.0"}));
    // The static displayText reads the stored state without a card and gives the same lines.
    EXPECT_EQ(ArtifactPanel::displayText(ArtifactType::sands), card.summaryLines(ArtifactType::sands));
    EXPECT_EQ(shortestDecimal(100), "100.0");
    // shortestDecimal gives the shortest text that reads back as the same double, with ".0" for
    // whole numbers, so 0.1 + 0.2 keeps all its digits.
    EXPECT_EQ(shortestDecimal(0.1 + 0.2), "0.30000000000000004");
}

TEST_F(EditorCardsTest, AScaledRowStillTakesTapsAndOpensItsMenuUnderTheDropDown) {
    QWidget window;
    window.resize(400, 900);
    auto* card = new ArtifactPanel(&window);
    card->setGeometry(0, 0, 300, 900);  // narrower than a row: rows are scaled down
    window.show();
    QCoreApplication::processEvents();
    FitBox* box = card->rowBox(ArtifactType::goblet);
    // The row is drawn scaled down, so widget and view coordinates differ and each tap must be
    // mapped.
    ASSERT_LT(box->scale(), 0.9);
    // A tap where the drop-down is drawn opens its menu just under it, inside the row.
    DropDown* drop = card->mainStatDropDown(ArtifactType::goblet);
    // The drop-down's point in its window is taken as a scene position and mapped into the box's
    // view, where the tap is sent.
    const QPoint at = box->mapFromScene(QPointF(drop->mapTo(drop->window(), QPoint(10, 10))));
    tapAt(box->viewport(), at.x(), at.y());
    ASSERT_NE(drop->menu(), nullptr);
    EXPECT_TRUE(drop->menu()->isVisible());
    // The row's rectangle on screen, used to check where the menu is anchored.
    const QRect row(box->mapToGlobal(QPoint(0, 0)), box->size());
    // (The screen may push the menu itself up; its anchor is what the button decides.)
    EXPECT_TRUE(row.adjusted(0, 0, 0, 2).contains(drop->menuPosition())) << drop->menuPosition().y() << " " << row.y();
    // The anchor sits in the lower half of the row, under the drop-down.
    EXPECT_GT(drop->menuPosition().y(), row.y() + row.height() / 2);
    // Action 3 is item 3 of the goblet list, Elemental Mastery.
    drop->menu()->actions().at(3)->trigger();
    EXPECT_EQ(gs().getArtifactMainAttr(ArtifactType::goblet), ArtifactAttr::em);
    drop->menu()->hide();
    // A press where the level slider's first stop is drawn sets level 1.
    ValueSlider* level = card->levelSlider(ArtifactType::goblet);
    // The press lands 12 px above the slider's bottom, at the x of value 1.
    const QPoint stop = box->mapFromScene(
        QPointF(level->mapTo(level->window(), QPoint(int(level->xOfValue(1)), level->height() - 12))));
    tapAt(box->viewport(), stop.x(), stop.y());
    EXPECT_EQ(gs().getArtifactLevel(ArtifactType::goblet), 1);
}

// ---- Sub-stat dialog ----

class SubStatDialogTest : public EditorCardsTest {
protected:
    // Each test opens the circlet's sub-stat dialog with a tap on its summary card.
    void SetUp() override {
        EditorCardsTest::SetUp();
        window.resize(1400, 1000);
        card = new ArtifactPanel(&window);
        card->summaryCard(ArtifactType::circlet)->tap();
        dialog = window.findChild<ArtifactAttrDialog*>();
        ASSERT_NE(dialog, nullptr);
    }
    // Index of the dialog line that shows a stat, or -1 when no line does.
    int line(ArtifactAttr a) const {
        for (int i = 0; i < ArtifactAttrDialog::kLineCount; ++i)
            if (dialog->attrOf(i) == a) return i;
        return -1;
    }
    qm::ArtifactAttribute& circlet() { return gs().getArtifactAttribute(ArtifactType::circlet); }
    // The window owns the card and the dialog, so both go when the fixture ends.
    QWidget window;
    ArtifactPanel* card = nullptr;
    ArtifactAttrDialog* dialog = nullptr;
};

TEST_F(SubStatDialogTest, LinesAreTheTenSubStatsWithTheirStepsAndSliders) {
    EXPECT_EQ(dialog->titleText(), "Set artifact stats:");
    EXPECT_EQ(dialog->slot(), ArtifactType::circlet);
    const ArtifactAttr order[] = {ArtifactAttr::atkPercent, ArtifactAttr::hpPercent, ArtifactAttr::defPercent,
                                  ArtifactAttr::crPercent,  ArtifactAttr::cdPercent, ArtifactAttr::em,
                                  ArtifactAttr::erPercent,  ArtifactAttr::hp,        ArtifactAttr::atk,
                                  ArtifactAttr::def};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dialog->attrOf(i), order[i]);
    EXPECT_EQ(dialog->lineText(line(ArtifactAttr::atkPercent)), "ATK%:0.0");
    EXPECT_EQ(dialog->lineText(line(ArtifactAttr::hp)), "HP:0.0");
    // Flat HP moves over 1794 divisions, while crit rate is continuous up to 23.4.
    EXPECT_EQ(dialog->slider(line(ArtifactAttr::hp))->divisions(), 1794);
    EXPECT_EQ(dialog->slider(line(ArtifactAttr::crPercent))->divisions(), 0);
    EXPECT_DOUBLE_EQ(dialog->slider(line(ArtifactAttr::crPercent))->maximum(), 23.4);
}

TEST_F(SubStatDialogTest, AtMostFourSwitchesAndTheBuildCountsOnlySwitchedOnValues) {
    const ArtifactAttr four[] = {ArtifactAttr::atkPercent, ArtifactAttr::hpPercent, ArtifactAttr::defPercent,
                                 ArtifactAttr::em};
    for (ArtifactAttr a : four) dialog->checkBox(line(a))->click();
    // The four clicks switched four stats on in the circlet's stored state.
    EXPECT_EQ(circlet().attrOnCount(), 4);
    QCheckBox* fifth = dialog->checkBox(line(ArtifactAttr::cdPercent));
    fifth->click();
    EXPECT_FALSE(fifth->isChecked());  // refused and drawn clear again
    EXPECT_FALSE(circlet().isAttrOn(ArtifactAttr::cdPercent));
    // Switching one stat off frees a place, so the fifth is then accepted.
    dialog->checkBox(line(ArtifactAttr::em))->click();
    fifth->click();
    EXPECT_TRUE(circlet().isAttrOn(ArtifactAttr::cdPercent));

    // The slider of a switched-off line stores its value without moving the build.
    const double atk = v().totalATK;
    ValueSlider* flatAtk = dialog->slider(line(ArtifactAttr::atk));
    flatAtk->moveTo(flatAtk->snapped(19.4));
    // The value is stored as 19 while the stat is off, and the build's ATK stays where it was.
    EXPECT_DOUBLE_EQ(circlet().getAttrValue(ArtifactAttr::atk, true), 19);
    EXPECT_DOUBLE_EQ(v().totalATK, atk);
    EXPECT_EQ(dialog->lineText(line(ArtifactAttr::atk)), "ATK:19.0");
    // Def% is switched off first: four stats are on, so a fifth would be refused.
    dialog->checkBox(line(ArtifactAttr::defPercent))->click();
    dialog->checkBox(line(ArtifactAttr::atk))->click();
    // Switching the line on adds its stored 19 to total ATK.
    EXPECT_DOUBLE_EQ(v().totalATK, atk + 19);
    EXPECT_TRUE(card->summaryLines(ArtifactType::circlet).contains("ATK:19.0"));  // the card behind follows

    ValueSlider* cr = dialog->slider(line(ArtifactAttr::crPercent));
    cr->moveTo(5.849);
    // 5.849 is kept to one decimal, 5.8.
    EXPECT_DOUBLE_EQ(circlet().getAttrValue(ArtifactAttr::crPercent, true), 5.8);
}

TEST_F(SubStatDialogTest, ArrowsStepTheStoredValueWithinZeroAndTheLargestValue) {
    const int cr = line(ArtifactAttr::crPercent);
    const int em = line(ArtifactAttr::em);
    struct Case {
        int line;
        bool on;
        double stored;
        bool right;
        double expected;
    };
    // Crit rate steps by 0.1 between 0 and 23.4, and mastery steps by 1 up to 138, so 137.5 + 1
    // clamps to 138.
    const Case cases[] = {
        {cr, true, 0, true, 0.1},
        {cr, true, 0, false, 0},          // at 0 the left arrow stays
        {cr, true, 23.4, true, 23.4},     // at the largest value the right arrow stays
        {cr, true, 23.35, true, 23.4},    // never past the largest value
        {cr, false, 5.8, true, 5.9},      // switched off: steps the typed value, never replaces it
        {cr, false, 5.8, false, 5.7},
        {em, true, 137.5, true, 138},     // off the grid (an import): clamped, not 138.5
        {em, true, 0.5, false, 0},        // a step below 0 lands on 0
        {em, true, 200, false, 138},      // above the largest value: back within it
    };
    for (const Case& c : cases) {
        const ArtifactAttr a = dialog->attrOf(c.line);
        // Each case stores a value and a switch, then one arrow click steps that value and clamps
        // the result within 0 and the largest value.
        circlet().setSecondary(a, c.on ? 1 : 0, c.stored);
        (c.right ? dialog->rightArrow(c.line) : dialog->leftArrow(c.line))->click();
        EXPECT_DOUBLE_EQ(circlet().getAttrValue(a, true), c.expected) << c.line << " " << c.stored;
        // An arrow never changes the switch.
        EXPECT_EQ(circlet().isAttrOn(a), c.on);
        EXPECT_EQ(dialog->lineText(c.line), subStatText(a, c.expected));
    }

    circlet().setSecondary(ArtifactAttr::crPercent, 1, 0);
    for (int i = 0; i < 3; ++i) dialog->rightArrow(cr)->click();
    // Three steps of 0.1 added as doubles would give 0.30000000000000004; the exact 0.3 shows that
    // each step is kept to one decimal.
    EXPECT_EQ(circlet().getAttrValue(ArtifactAttr::crPercent), 0.3);  // exactly, through one decimal

    // The build follows an arrow on a switched-on line.
    circlet().setSecondary(ArtifactAttr::atk, 1, 10);
    gs().updateBuff();
    const double atk = v().totalATK;
    dialog->rightArrow(line(ArtifactAttr::atk))->click();
    // Flat ATK steps by 1, so total ATK rises by exactly 1.
    EXPECT_DOUBLE_EQ(v().totalATK, atk + 1);
}

TEST_F(SubStatDialogTest, ATapOutsideClosesTheDialog) {
    EXPECT_TRUE(dialog->isOpen());
    QPointer<ArtifactAttrDialog> alive(dialog);
    // (3, 3) lies outside the dialog's card.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
    EXPECT_FALSE(dialog->isOpen());
    // Closing deletes the dialog later; running the deferred deletes lets the QPointer show it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// ---- In the main frame ----

TEST_F(EditorCardsTest, TheMainFrameHoldsTheThreeCardsUnderTheirKeys) {
    MainFrame frame([] {});
    // Building the frame registers the three cards under their panel keys.
    EXPECT_NE(panelAs<CharacterBasic>(PanelKey::characterBasic), nullptr);
    EXPECT_NE(panelAs<WeaponPanel>(PanelKey::weaponPanel), nullptr);
    EXPECT_NE(panelAs<ArtifactPanel>(PanelKey::artifactPanel), nullptr);
    EXPECT_EQ(frame.columns().front(), panelOf(PanelKey::characterBasic));
}

TEST_F(EditorCardsTest, EveryCardMovesTheDamageBarsOfTheFrameAtOnce) {
    MainFrame frame([] {});
    auto* bars = panelAs<SkillDamage>(PanelKey::skillDamage);
    ASSERT_NE(bars, nullptr);
    const auto firstBar = [&] {
        // Reads the first damage bar of the normal-attack card, its label and its value at index
        // 1; the text is empty when there is no bar.
        const auto all = bars->cardWidget(Card::normal)->findChildren<skilldamage::DamageBar*>();
        return all.isEmpty() ? QString() : all.front()->label() + " " + all.front()->valueText(1);
    };
    auto* character = panelAs<CharacterBasic>(PanelKey::characterBasic);
    auto* weapon = panelAs<WeaponPanel>(PanelKey::weaponPanel);
    auto* artifacts = panelAs<ArtifactPanel>(PanelKey::artifactPanel);
    // Each edit goes through a different control of the three cards, or through the dialog's
    // static setters.
    const std::vector<std::function<void()>> edits = {
        [&] { character->slider(CharacterBasic::level)->moveTo(50); },
        [&] { character->slider(CharacterBasic::natk)->moveTo(15); },
        [&] { weapon->levelSlider()->moveTo(20); },
        [&] { weapon->refinementSlider()->moveTo(5); },  // Amos' Bow: a larger normal-attack bonus
        [&] { artifacts->setArtifactSet('A', "gladiator"); },
        [&] { artifacts->mainStatDropDown(ArtifactType::goblet)->choose(0); },
        [&] { artifacts->levelSlider(ArtifactType::sands)->moveTo(1); },
        [&] { artifacts->starSlider(ArtifactType::plume)->moveTo(4); },
        [&] { ArtifactAttrDialog::setOn(ArtifactType::flower, ArtifactAttr::atk, true); },
        [&] { ArtifactAttrDialog::incrValue(ArtifactType::flower, ArtifactAttr::atk); },
    };
    QString shown = firstBar();
    // With no bar every text would be empty, and no edit could show up in it.
    ASSERT_FALSE(shown.isEmpty());
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]();
        if (i == 8) continue;  // switching on a value of 0 changes nothing yet
        EXPECT_NE(firstBar(), shown) << "edit " << i;
        // The baseline moves on only after a checked edit, so edit 9, which raises that ATK from 0
        // to 1, is measured against the texts from before edit 8.
        shown = firstBar();
    }
}

}  // namespace
}  // namespace qm::app::test
