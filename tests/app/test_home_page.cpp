// The home page's start-up: version and notices, hit counter, restore and auto-save.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/app_test_support.h"
#include "calculator/init_data.h"
#include "calculator/saved_build.h"
#include "components/main_frame/panel_placeholder.h"
#include "app/fake_http_server.h"
#include "components/buff_panel/buff_panel.h"
#include "components/home_page/my_home_page.h"
#include "components/main_frame/main_frame.h"

namespace qm::app::test {
namespace {

// Every page built here talks only to one local fake server, which serves both the content
// requests and the hit counter, under the hit namespace "test" that gives the path
// "/hit/test/windowscounter".
class HomePageTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        AppSettings s = appSettings();
        // Chained assignment: hitCounter takes the base URL first, then contentServer takes the
        // same value.
        s.contentServer = s.hitCounter = server.baseUrl();
        s.hitCounterNamespace = "test";
        setAppSettings(s);
    }
    void TearDown() override {
        // Some tests install an applier whose lambda captures their own locals by reference;
        // clearing it here stops the next test from running one that points into a finished test
        // body.
        BuffPanel::setApplierForTests(nullptr);
        AppTest::TearDown();
    }
    // A home page over the temporary store whose auto-save writes `exported` (no timers).
    std::unique_ptr<MyHomePage> makePage(int delayMs = 3'600'000, int periodMs = 3'600'000) {
        MyHomePage::Services services;
        services.prefs = prefs.get();
        // Captures this rather than a copy of the text, so the lambda reads exported at the moment
        // each auto-save runs.
        services.exportBuild = [this] { return exported; };
        services.autoSaveDelayMs = delayMs;
        services.autoSavePeriodMs = periodMs;
        return std::make_unique<MyHomePage>(services);
    }
    // Both restored and failed end the wait; false means the state was still pending when
    // waitUntil gave up, which is why callers ASSERT on it.
    bool waitRestored(MyHomePage& page) {
        return waitUntil([&] { return page.restoreState() != MyHomePage::RestoreState::pending; });
    }
    FakeHttpServer server;
    // Tests compare the stored savedstate with this text to tell whether an auto-save has written.
    std::string exported = R"({"character":"10000037","weapon":"15502","level":90})";
};

TEST_F(HomePageTest, VersionIsComparedAsADecimalNumber) {
    struct Case {
        const char* server;
        bool newer;
    };
    // The versions are read as decimals, so "3.10" is 3.1, below the 3.6 this build reports; it is
    // not newer, while "3.7" and "4" are. An equal "3.6" does not count as newer either.
    for (const Case& c : {Case{"3.7", true}, Case{"3.10", false}, Case{"3.6", false}, Case{"4", true}}) {
        // Clears newVersionAvailable and the notices left by the previous case, so each case is
        // judged only on its own answer.
        qm::resetVars();
        // Each case needs its own server, because withContentDefaults fixes the version that
        // server answers with.
        FakeHttpServer s;
        s.withContentDefaults(c.server);
        AppSettings set = appSettings();
        set.contentServer = s.baseUrl();
        setAppSettings(set);
        auto page = makePage();
        bool ended = false;
        // The vars are read only after this signal; reading them earlier could see them before the
        // answer has arrived.
        QObject::connect(page.get(), &MyHomePage::serverVersionChecked, [&] { ended = true; });
        ASSERT_TRUE(waitUntil([&] { return ended; })) << c.server;
        EXPECT_EQ(qm::vars().serverVersion, c.server);
        EXPECT_EQ(qm::vars().newVersionAvailable, c.newer) << c.server;
        EXPECT_EQ(qm::vars().noticeEmergency, "Server maintenance tonight");
        EXPECT_EQ(qm::vars().noticeHistory, "3.6: new characters");
    }
}

TEST_F(HomePageTest, NoticesFollowTheLanguageAndAFailedVersionAnswerSetsNothing) {
    server.withContentDefaults("3.7");
    // The language is set before the page is built, so the notices the page fetches come back in
    // Japanese.
    Localization::instance().setLanguage("ja");
    {
        auto page = makePage();
        bool ok = false, ended = false;
        QObject::connect(page.get(), &MyHomePage::serverVersionChecked, [&](bool r) { ended = true, ok = r; });
        ASSERT_TRUE(waitUntil([&] { return ended; }));
        EXPECT_TRUE(ok);
        EXPECT_EQ(qm::vars().noticeEmergency, "今夜サーバーメンテナンス");
        EXPECT_EQ(qm::vars().noticeHistory, "3.6：新キャラクター");
    }
    Localization::instance().setLanguage("en");
    qm::resetVars();
    // This route answers 500 with a well-formed body; the checks below expect the "9.9" in that
    // body to be ignored.
    server.route("GET", "/api/version", 500, R"({"data":{"attributes":{"version":"9.9"}}})");
    auto page = makePage();
    bool ok = true, ended = false;
    QObject::connect(page.get(), &MyHomePage::serverVersionChecked, [&](bool r) { ended = true, ok = r; });
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(server.count("/api/notificaiton"), 2);  // the notices were asked for ...
    // After resetVars the value stays at 3.6 and is not replaced by the "9.9" from the failed
    // answer.
    EXPECT_EQ(qm::vars().serverVersion, "3.6");         // ... but nothing is set
    EXPECT_FALSE(qm::vars().newVersionAvailable);
    EXPECT_EQ(qm::vars().noticeEmergency, "");
}

TEST_F(HomePageTest, CountsTheStartOnceAndSurvivesAnUnreachableServer) {
    server.withContentDefaults();
    {
        auto page = makePage();
        ASSERT_TRUE(server.waitFor("/hit/test/windowscounter"));
        // Keeps the event loop running for 100 ms after the first hit, so a second hit would be
        // counted if the page sent one.
        pump(100);
        EXPECT_EQ(server.count("/hit/test/windowscounter"), 1);
    }
    AppSettings s = appSettings();
    // Nothing is expected to listen on port 9 of the loopback address, so both the version check
    // and the hit counter fail.
    s.contentServer = s.hitCounter = "http://127.0.0.1:9";
    setAppSettings(s);
    auto page = makePage();
    bool ok = true, ended = false;
    QObject::connect(page.get(), &MyHomePage::serverVersionChecked, [&](bool r) { ended = true, ok = r; });
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_FALSE(ok);
    // Even though the version check failed, the restore must still reach a final state and loading
    // must end.
    ASSERT_TRUE(waitRestored(*page));  // loading and restore go on
    EXPECT_FALSE(page->mainFrame()->isLoading());
}

TEST_F(HomePageTest, NoSavedBuildRestoresTheDefaultsAndTheAutoSaveWritesAfterwards) {
    auto page = makePage();
    // Until the restore has ended, a tick writes nothing, so a build that is still stored is not
    // replaced before it has been read.
    EXPECT_FALSE(page->autoSaveTick());  // before the restore has ended: nothing is written
    EXPECT_FALSE(prefs->contains(prefkeys::savedstate));
    ASSERT_TRUE(waitRestored(*page));
    EXPECT_EQ(page->restoreState(), MyHomePage::RestoreState::restored);
    EXPECT_EQ(qm::GlobalState::instance().currentCharacter(), "10000037");
    EXPECT_TRUE(page->autoSaveTick());
    EXPECT_EQ(prefs->getBuildText(prefkeys::savedstate), QString::fromStdString(exported));
}

// No exportBuild is set here, so the page uses its own export; the level set to 73 must appear in
// the JSON it stores.
TEST_F(HomePageTest, TheProgramsAutoSaveWritesTheSavedBuildJson) {
    MyHomePage::Services services;
    services.prefs = prefs.get();
    services.autoSaveDelayMs = services.autoSavePeriodMs = 3'600'000;
    MyHomePage page(services);
    ASSERT_TRUE(waitRestored(page));
    qm::GlobalState::instance().setLevel(73);
    ASSERT_TRUE(page.autoSaveTick());
    // value_or("") turns a missing key into an empty text; parsing that throws, which fails the
    // test instead of reading an empty build.
    const auto saved = nlohmann::json::parse(prefs->getBuildText(prefkeys::savedstate).value_or("").toStdString());
    EXPECT_EQ(saved.value("character", ""), "10000037");
    EXPECT_EQ(saved.value("level", 0), 73);
}

// A whole saved build as the program writes it.
QString savedBuild(const std::string& character, const std::string& weapon, int level) {
    // Builds the export the way the program writes it, then resets every piece of state it
    // touched. The page under test then has to restore the build from the text alone and cannot
    // find it already in place.
    auto& gs = qm::GlobalState::instance();
    gs.setCurrentCharacter(character);
    // The character is held both in GlobalState and in vars(), so both are set before the export.
    qm::vars().currentcharacter = character;
    gs.setWeaponSelect(weapon);
    gs.setLevel(level);
    const std::string text = qm::exportdata().dump();
    gs.resetForTests();
    qm::resetVars();
    StateBridge::instance().reattach();
    return QString::fromStdString(text);
}

// The applier records which character is current at the moment it runs. This shows that the
// character is set before the build reaches the BuffPanel.
TEST_F(HomePageTest, ASavedBuildSetsCharacterAndWeaponThenGoesToTheBuffPanelAsAMap) {
    qm::initData();
    prefs->setBuildText(prefkeys::savedstate, savedBuild("10000030", "13501", 70));
    nlohmann::json applied;
    std::string characterWhenApplied;
    BuffPanel::setApplierForTests([&](const nlohmann::json& build) {
        applied = build;
        characterWhenApplied = qm::GlobalState::instance().currentCharacter();
    });
    auto page = makePage();
    ASSERT_TRUE(waitRestored(*page));
    EXPECT_EQ(page->restoreState(), MyHomePage::RestoreState::restored);
    EXPECT_EQ(characterWhenApplied, "10000030");
    EXPECT_EQ(qm::GlobalState::instance().weaponSelect(), "13501");
    EXPECT_EQ(applied.value("level", 0), 70);
}

TEST_F(HomePageTest, TheRestoreAppliesTheWholeBuildAndTheThemeFollowsTheCharacter) {
    qm::initData();
    prefs->setBuildText(prefkeys::savedstate, savedBuild("10000030", "13501", 70));
    auto page = makePage();
    ASSERT_TRUE(waitRestored(*page));
    ASSERT_EQ(page->restoreState(), MyHomePage::RestoreState::restored);
    const auto& gs = qm::GlobalState::instance();
    EXPECT_EQ(gs.currentCharacter(), "10000030");
    EXPECT_EQ(qm::vars().currentcharacter, "10000030");
    EXPECT_EQ(gs.level(), 70);
    // Theme 0 is put back after the check so that later tests start from the default theme.
    EXPECT_EQ(ThemeSwitcher::instance().currentId(), 2);  // geo
    EXPECT_EQ(page->mainFrame()->badgeText(), "ver Zhongli3.6");
    ThemeSwitcher::instance().setTheme(0);
}

TEST_F(HomePageTest, AFailedRestoreKeepsTheStoredBuildUntilTheUserChangesTheBuild) {
    QWidget window;
    // The error message needs a window to show in, so the messages are attached to this one.
    messages().attach(&window);
    struct Case {
        const char* what;
        QString stored;
        bool applierThrows;
    };
    const Case cases[] = {
        {"not JSON", R"({"character":"10000037","weapon":)", false},
        {"character not a text", R"({"character":37,"weapon":"15502"})", false},
        {"refused by setBuild", R"({"character":"10000037","weapon":"15502","level":"high"})", true},
        {"not a build at all", "garbage", false},
    };
    for (const Case& c : cases) {
        qm::GlobalState::instance().resetForTests();
        StateBridge::instance().reattach();
        // savedstateRejected is cleared for each case, so the final check sees only this case's
        // text.
        prefs->remove(prefkeys::savedstateRejected);
        prefs->setBuildText(prefkeys::savedstate, c.stored);
        BuffPanel::setApplierForTests([&](const nlohmann::json&) {
            if (c.applierThrows) throw std::runtime_error("\"level\" is not a number");
        });
        // The delay is 0 and the period 10 ms, so the auto-save keeps ticking during the pump. The
        // stored text must survive those ticks until the user edits the build.
        auto page = makePage(0, 10);  // the auto-save ticks every 10 ms
        ASSERT_TRUE(waitRestored(*page)) << c.what;
        EXPECT_EQ(page->restoreState(), MyHomePage::RestoreState::failed) << c.what;
        EXPECT_EQ(messages().currentKind(), MessageKind::error) << c.what;
        EXPECT_TRUE(messages().currentText().startsWith("The saved build could not be restored")) << c.what;
        // These 80 ms cover several 10 ms ticks.
        pump(80);
        EXPECT_EQ(prefs->getBuildText(prefkeys::savedstate), c.stored) << c.what;

        // Changing the level counts as a user edit. After it, the auto-save writes exported, and
        // the rejected text is kept under savedstateRejected.
        qm::GlobalState::instance().setLevel(90);  // the user edits the build
        ASSERT_TRUE(waitUntil([&] { return prefs->getBuildText(prefkeys::savedstate) == QString::fromStdString(exported); }))
            << c.what;
        EXPECT_EQ(prefs->getBuildText(prefkeys::savedstateRejected), c.stored) << c.what;
    }
}

TEST_F(HomePageTest, ATapOutsideAnInputFieldTakesTheFocusAway) {
    auto page = makePage();
    ASSERT_TRUE(waitRestored(*page));
    // The first column is used as the panel that hosts the field.
    QWidget* panel = page->mainFrame()->columns()[0];
    auto* field = new QLineEdit(panel);
    field->setGeometry(40, 40, 120, 24);
    page->resize(1400, 1000);
    page->show();
    // In Qt a widget holds focus only while its window is active, so the window is activated
    // before the field is given focus.
    QApplication::setActiveWindow(page.get());
    field->setFocus();
    ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }, 1000));
    const auto press = [](QWidget* w) {
        // The press lands at (5, 5) in w's own coordinates; the global position is mapped from
        // that point.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    press(field);  // a tap in the field keeps it
    EXPECT_TRUE(field->hasFocus());
    press(panel);
    EXPECT_FALSE(field->hasFocus());
}

}  // namespace
}  // namespace qm::app::test
