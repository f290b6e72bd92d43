// The side drawer over the committed catalogues: its list, the character choice, languages,
// data source, notices, version state, links and pages.
#include <QLabel>
#include <QTextBrowser>

#include "app/app_test_support.h"
#include "buildcalc/weapon_stat_control.h"
#include "calculator/init_data.h"
#include "characters/character_manager.h"
#include "components/common/full_page.h"
#include "components/common/overlay_dialog.h"
#include "components/main_frame/drawer.h"
#include "components/home_page/my_home_page.h"
#include "components/main_frame/main_frame.h"
#include "components/side_panel/drawer_tile.h"
#include "components/side_panel/side_panel.h"
#include "components/side_panel/toggle_switch.h"
#include "platform/url_launcher.h"

namespace qm::app::test {
namespace {

class SidePanelTest : public AppTest {
protected:
    // Order matters: the base set-up runs first, then initData, and only then is the panel built,
    // so the panel is constructed against initialised variables.
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        // Every URL the launcher is asked to open is recorded here as a string and reported as
        // opened, so the link test can compare exact addresses in tap order.
        UrlLauncher::instance().setOpenerForTests([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
        // The panel is a 304 px child of a 400 px window, both 900 px tall; the window owns it
        // through the Qt parent, so no explicit delete is needed.
        window.resize(400, 900);
        panel = new SidePanel(&window);
        panel->resize(304, 900);
    }
    void TearDown() override {
        // The test opener is cleared before the base tear-down because its lambda captures this
        // fixture and must not outlive it.
        UrlLauncher::instance().setOpenerForTests(nullptr);
        AppTest::TearDown();
    }
    // Opens the drawer (it is built at each opening) and lets queued rebuilds run.
    void open() {
        // Hiding first matters: showing an already visible widget does nothing in Qt, so without
        // the hide a second open() would not rebuild the drawer.
        panel->hide();
        window.show();
        panel->show();
        // Queued rebuilds only run here; reading items() before this would see the previous build.
        QCoreApplication::processEvents();
    }
    // Each item maps to a string: a tile gives its title, a section header gives "§" plus its
    // text, and anything else gives "<header>". The expected lists below use these forms, for
    // example "§Character".
    QString titleOf(QWidget* w) const {
        if (auto* t = qobject_cast<DrawerTile*>(w)) return t->title();
        if (auto* s = qobject_cast<SectionHeader*>(w)) return "§" + s->text();
        return "<header>";
    }
    QStringList titles() const {
        QStringList out;
        // Titles come out in the panel's item order, so index 1 is the entry right after the top
        // header.
        for (QWidget* w : panel->items()) out << titleOf(w);
        return out;
    }
    // findChild searches the window recursively and returns the first FullPage or nullptr, so a
    // popped page must be deleted before the next lookup.
    FullPage* pushedPage() const { return window.findChild<FullPage*>(); }

    QWidget window;
    SidePanel* panel = nullptr;
    // URLs recorded by the test opener, in call order.
    std::vector<QString> opened;
};

TEST_F(SidePanelTest, TheNoticesStandSecondWithAnEmergencyNoticeAndLastWithout) {
    open();
    QStringList t = titles();
    // At least 12 items are needed so both the six-item head slice and the eight-item tail slice
    // read real entries.
    ASSERT_GE(t.size(), 12);
    EXPECT_EQ(t.mid(0, 6), (QStringList{"<header>", "Official Website", "Panel Dojo", "Vellmar toolbox",
                                         "Datasource:International", "§Character"}));
    EXPECT_EQ(t.mid(t.size() - 8), (QStringList{"§Languages", "English", "简体中文", "日本語", "§Settings",
                                                 "Quillmark Planner", "Buy Me a Coffee", "Notifications"}));
    // With no emergency notice the Notifications tile has an empty subtitle.
    EXPECT_EQ(panel->tile("Notifications")->subtitle(), "");

    // The drawer is rebuilt at each opening, so the new notice only shows after the second open().
    qm::vars().noticeEmergency = "Maintenance tonight";
    open();
    t = titles();
    EXPECT_EQ(t[1], "Notifications");
    EXPECT_EQ(t.back(), "Buy Me a Coffee");
    // A count of one shows the tile moved to the second slot rather than being added there as
    // well.
    EXPECT_EQ(t.count("Notifications"), 1);
    EXPECT_EQ(panel->tile("Notifications")->subtitle(), "Maintenance tonight");
    // The emergency subtitle uses the same colour the version test expects for a newer version.
    EXPECT_EQ(panel->tile("Notifications")->subtitleColor(), QColor(0xF4, 0x43, 0x36));
}

TEST_F(SidePanelTest, TheVersionLineTellsOfANewerVersionInRed) {
    open();
    EXPECT_EQ(panel->tile("Official Website")->subtitle(), "This is the latest version");
    qm::vars().newVersionAvailable = true;
    qm::vars().serverVersion = "3.7";
    open();
    EXPECT_EQ(panel->tile("Official Website")->subtitle(), "New version 3.7 is available,please update");
    EXPECT_EQ(panel->tile("Official Website")->subtitleColor(), QColor(0xF4, 0x43, 0x36));
    // Localization is a process-wide singleton; processEvents lets the retitling run, after which
    // the tile is found only by its Chinese title.
    Localization::instance().setLanguage("zh");
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->tile("官方网站")->subtitle(), "新版本 3.7 已发布，请更新");
    // English is set back so the later tests find their English titles.
    Localization::instance().setLanguage("en");
}

TEST_F(SidePanelTest, LinksOpenTheAddressesTheirKeysTranslateTo) {
    open();
    panel->tile("Official Website")->tap();
    panel->tile("Quillmark Planner")->tap();
    // Both addresses appear once each, in the order the tiles were tapped.
    EXPECT_EQ(opened, (std::vector<QString>{"https://quillmark.app/", "https://planner.quillmark.app/"}));
}

TEST_F(SidePanelTest, EachPageOpensAsAFullPageWithItsTitleAndTheVideosOnlyInChinese) {
    // The check is repeated in English and Japanese; tl translates the key into the current
    // language, so each pass looks for that language's title.
    for (const char* lang : {"en", "ja"}) {
        Localization::instance().setLanguage(lang);
        open();
        EXPECT_FALSE(titles().contains(tl("Recommended Video"))) << lang;
    }
    Localization::instance().setLanguage("zh");
    open();
    // Asserting first keeps the loop below from tapping a null tile.
    ASSERT_NE(panel->tile("推荐视频&专栏"), nullptr);
    struct Case {
        QString tile;
        QString pageTitle;
    };
    for (const Case& c : {Case{"推荐视频&专栏", "推荐视频&专栏"}, Case{"面板道场", "面板道场"},
                          Case{"Vellmar 工具箱", "Vellmar 工具箱"}, Case{"请我喝杯咖啡", "请我喝杯咖啡"}}) {
        // Each tap pushes a FullPage into the window, and its title must match the tile's.
        panel->tile(c.tile)->tap();
        FullPage* page = pushedPage();
        ASSERT_NE(page, nullptr) << c.tile.toStdString();
        EXPECT_EQ(page->titleText(), c.pageTitle);
        page->pop();
        // The popped page is destroyed through deleteLater; without this flush, pushedPage() on
        // the next pass could return the old page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // English is set back for the following tests.
    Localization::instance().setLanguage("en");
}

TEST_F(SidePanelTest, ChoosingACharacterSetsItsDefaultWeaponResetsTheWeaponEffectsAndFollowsItsElement) {
    auto& gs = qm::GlobalState::instance();
    // What the panels see at each notification: the last one must show the reset switches.
    std::vector<bool> jadeSeen;
    // With the panel as the context object, the connection ends when the panel is destroyed. Each
    // emission records the jade switch as the panels would see it at that moment.
    QObject::connect(&StateBridge::instance(), &StateBridge::changed, panel,
                     [&] { jadeSeen.push_back(qm::vars().primordialjadewingedspear1On); });
    open();
    // Run before the choice so the starting weapon's switch is on and the reset below has
    // something to turn off.
    qm::weaponstatcontrol();
    ASSERT_TRUE(qm::vars().amos1On);  // the start's weapon
    // Character tiles stay disabled until their detail file loads, so the test waits for Xiao's
    // tile to be enabled before tapping it.
    ASSERT_TRUE(waitUntil([&] { return panel->tile("Xiao") && panel->tile("Xiao")->isEnabled(); }));
    panel->tile("Xiao")->tap();
    EXPECT_EQ(qm::vars().currentcharacter, "10000026");
    EXPECT_EQ(gs.currentCharacter(), "10000026");
    // The chosen character's default weapon id replaces the starting one.
    EXPECT_EQ(gs.weaponSelect(), "13505");
    EXPECT_FALSE(qm::vars().amos1On);
    EXPECT_TRUE(qm::vars().primordialjadewingedspear1On);
    ASSERT_FALSE(jadeSeen.empty());
    // The last notification must already see the new weapon's switch on, not the cleared state in
    // between.
    EXPECT_TRUE(jadeSeen.back());
    EXPECT_EQ(jadeSeen.size(), 1u);  // one recomputation and refresh for the whole choice
    // The theme follows the character's element, here wind.
    EXPECT_EQ(ThemeSwitcher::instance().currentId(), qm::themeId(qm::ElementType::wind));
    // Queued events run before the visibility check so a deferred close would have had its chance.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());  // the drawer stays open
    // The header picture path is built from the chosen character's id.
    EXPECT_EQ(panel->headerPicturePath(), "images/character/10000026.png");

    // The user-defined character keeps the weapon and takes the fallback theme.
    panel->chooseCharacter("diy");
    EXPECT_EQ(gs.currentCharacter(), "diy");
    EXPECT_EQ(qm::vars().currentcharacter, "diy");
    // The weapon selected for the previous character is kept.
    EXPECT_EQ(gs.weaponSelect(), "13505");
    EXPECT_EQ(ThemeSwitcher::instance().currentId(), 0);
}

TEST_F(SidePanelTest, EntriesStayDisabledUntilTheirDetailFileIsLoaded) {
    open();
    const QList<DrawerTile*> tiles = panel->characterTiles();
    // One tile per character in the manager's sorted list.
    ASSERT_EQ(tiles.size(), static_cast<int>(qm::CharacterManager::getSortedCharacters().size()));
    int disabled = 0;
    for (DrawerTile* t : tiles) disabled += !t->isEnabled();
    EXPECT_GT(disabled, 10);                 // only the first character is loaded at start
    EXPECT_TRUE(tiles.front()->isEnabled());  // Ganyu comes first
    EXPECT_EQ(tiles.front()->title(), "Ganyu");
    EXPECT_EQ(tiles.back()->title(), "Custom Character");
    // Detail files load in the background; this waits until every tile has been rebuilt as
    // enabled.
    ASSERT_TRUE(waitUntil([&] {
        for (DrawerTile* t : panel->characterTiles())
            if (!t->isEnabled()) return false;
        return true;
    }));
    panel->tile("Custom Character")->tap();  // a tile tapped just after a rebuild still works
    EXPECT_EQ(qm::GlobalState::instance().currentCharacter(), "diy");
}

TEST_F(SidePanelTest, SpoilerCharactersAppearOnlyInTheUnreleasedContentMode) {
    // Two characters, both loaded and supported so their tiles are enabled, that differ only in
    // the spoiler flag.
    SidePanel::CharacterMap map;
    // Only the first tuple is spelled std::tuple; the others are deduced from it as (const char*,
    // const char*, bool).
    for (auto [id, name, spoiler] : {std::tuple{"10000037", "Ganyu", false}, {"10000999", "Leaked One", true}}) {
        auto c = std::make_shared<qm::Character>();
        c->entity.id = id;
        c->entity.eNname = name;
        c->loaded = c->supported = true;
        c->spoiler = spoiler;
        map.put(id, c);
    }
    // The injected map replaces the catalogue the panel lists, and open() then rebuilds the list
    // from it.
    panel->setCharacterMapForTests(map);
    open();
    // Outside the unreleased content mode the spoiler entry is left out entirely, not just
    // disabled.
    ASSERT_EQ(panel->characterTiles().size(), 1);
    EXPECT_EQ(panel->characterTiles()[0]->title(), "Ganyu");
    qm::vars().spoilermode = true;  // the swipe or the access code
    // The mode is only read on a rebuild, so the drawer is opened again.
    open();
    ASSERT_EQ(panel->characterTiles().size(), 2);
    // The spoiler entry is listed after Ganyu.
    EXPECT_EQ(panel->characterTiles()[1]->title(), "Leaked One");
}

TEST_F(SidePanelTest, ALanguageEntrySwitchesEveryTextAndIsRemembered) {
    open();
    panel->tile("日本語")->tap();
    QCoreApplication::processEvents();
    EXPECT_EQ(getLanguageCode(), "ja");
    // The choice is stored under "locale"; value_or("") turns a missing key into an empty string,
    // so a missing key fails the check.
    EXPECT_EQ(prefs->getString("locale").value_or(""), "ja");
    EXPECT_NE(panel->tile("公式サイト"), nullptr);
    EXPECT_NE(panel->tile("甘雨"), nullptr);
    EXPECT_NE(panel->tile("English"), nullptr);  // the language entries keep their own names
    // Section headers are retitled too, seen here through titleOf's "§" prefix.
    EXPECT_TRUE(titles().contains("§設定"));
    panel->tile("简体中文")->tap();
    QCoreApplication::processEvents();
    EXPECT_EQ(getLanguageCode(), "zh");
    EXPECT_NE(panel->tile("甘雨"), nullptr);
    // The data source tile is retitled with its Chinese label.
    EXPECT_NE(panel->tile("数据源：国际服"), nullptr);
    panel->tile("English")->tap();
    QCoreApplication::processEvents();
    EXPECT_NE(panel->tile("Ganyu"), nullptr);
}

TEST_F(SidePanelTest, TheDataSourceSwitchSetsTheModeAndEverySubscribedPanelHearsIt) {
    open();
    int changes = 0;
    // The counter is connected after open(), so only emissions caused by the switch are counted.
    QObject::connect(&StateBridge::instance(), &StateBridge::changed, panel, [&] { ++changes; });
    ASSERT_FALSE(panel->dataSourceSwitch()->isChecked());
    panel->tile("Datasource:International")->tap();
    EXPECT_TRUE(qm::GlobalState::instance().cnMode());
    // A single tap emits exactly one change notification.
    EXPECT_EQ(changes, 1);
    // The tile keeps its old title until the queued rebuild runs, and it then reads
    // "Datasource:China".
    QCoreApplication::processEvents();
    ASSERT_NE(panel->tile("Datasource:China"), nullptr);
    EXPECT_TRUE(panel->dataSourceSwitch()->isChecked());
    panel->dataSourceSwitch()->click();  // the switch itself
    EXPECT_FALSE(qm::GlobalState::instance().cnMode());
    QCoreApplication::processEvents();
    EXPECT_NE(panel->tile("Datasource:International"), nullptr);
}

TEST_F(SidePanelTest, TheNoticesDialogShowsTheEmergencyStripOnlyWhenThereIsOne) {
    qm::vars().noticeHistory = "3.6: new characters\n3.5: faster start";
    open();
    panel->tile("Notifications")->tap();
    // The dialog is created as a child of the window, which is why findChild on the window reaches
    // it.
    auto* dialog = window.findChild<OverlayDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->titleText(), "Notifications");
    // Child widgets are looked up by object name; with no emergency notice no strip is created at
    // all.
    EXPECT_EQ(dialog->findChild<QLabel*>("emergencyStrip"), nullptr);
    EXPECT_EQ(dialog->findChild<QTextBrowser*>("noticeHistory")->toPlainText(), "3.6: new characters\n3.5: faster start");
    dialog->dismiss();
    // The dismissed dialog is destroyed here so only the second one remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    qm::vars().noticeEmergency = "Server down";
    // Called directly, the popup reads the emergency notice at call time; the drawer is not
    // reopened.
    OverlayDialog* d2 = panel->showNotificationPopup();
    auto* strip = d2->findChild<QLabel*>("emergencyStrip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->text(), "Server down");
    // The strip has a fixed height of 50 px.
    EXPECT_EQ(strip->height(), 50);
}

TEST_F(SidePanelTest, PickingACharacterInTheOpenDrawerUpdatesTheAppBarAtOnce) {
    // The frame is built with an empty callback.
    MainFrame frame([] {});
    frame.resize(1400, 1000);
    frame.show();
    frame.drawer()->open();
    QCoreApplication::processEvents();
    // The drawer's content is the SidePanel, and a failed cast yields nullptr.
    auto* side = qobject_cast<SidePanel*>(frame.drawer()->content());
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(side->isVisible());
    // No processEvents follows, so the badge must be updated within chooseCharacter itself.
    side->chooseCharacter("10000030");
    EXPECT_EQ(frame.badgeText(), "ver Zhongli3.6");
    // Choosing a character does not close the drawer.
    EXPECT_TRUE(frame.drawer()->isOpen());
}

TEST_F(SidePanelTest, AnOpenDrawerShowsTheVersionStateAndNoticesWhenTheStartUpFetchEnds) {
    MyHomePage::Services services;
    services.prefs = prefs.get();
    // Both auto-save timers are set to one hour (3,600,000 ms), so no save fires during the test.
    services.autoSaveDelayMs = services.autoSavePeriodMs = 3'600'000;
    MyHomePage page(services);
    bool checked = false;
    // This signal marks the end of the start-up version check, whether or not the server answered.
    QObject::connect(&page, &MyHomePage::serverVersionChecked, [&] { checked = true; });
    page.resize(1400, 1000);
    page.show();
    // Start-up over: the restore and the (unanswered) fetch have ended.
    ASSERT_TRUE(waitUntil([&] { return checked && page.restoreState() != MyHomePage::RestoreState::pending; }));
    // The drawer is opened only after start-up has finished, so the first build already sees the
    // settled version state.
    page.mainFrame()->drawer()->open();
    QCoreApplication::processEvents();
    auto* side = qobject_cast<SidePanel*>(page.mainFrame()->drawer()->content());
    ASSERT_NE(side, nullptr);
    ASSERT_NE(side->tile("Official Website"), nullptr);
    EXPECT_EQ(side->tile("Official Website")->subtitle(), "This is the latest version");
    ASSERT_TRUE(waitUntil([&] {  // the picker's detail files are loaded: nothing else rebuilds it
        for (DrawerTile* t : side->characterTiles())
            if (!t->isEnabled()) return false;
        return true;
    }));
    qm::vars().newVersionAvailable = true;  // what the fetch writes
    qm::vars().serverVersion = "3.7";
    qm::vars().noticeEmergency = "Server maintenance tonight";
    // The signal is emitted directly after writing the variables; the open drawer must rebuild
    // from them without being reopened.
    emit page.serverInfoChanged();
    QCoreApplication::processEvents();
    EXPECT_EQ(side->tile("Official Website")->subtitle(), "New version 3.7 is available,please update");
    // The emergency notice moves Notifications to the slot right after the header.
    EXPECT_EQ(side->items()[1], side->tile("Notifications"));
}

}  // namespace
}  // namespace qm::app::test
