// The footer: share (upload and share dialog), paste, save and the two bar-scale sliders.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>

#include "app/app_test_support.h"
#include "app/fake_http_server.h"
#include "calculator/init_data.h"
#include "calculator/saved_build.h"
#include "components/buff_panel/buff_panel.h"
#include "components/footer_panel/action_button.h"
#include "components/footer_panel/footer_panel.h"
#include "platform/stat_bar.h"
#include "platform/url_launcher.h"
#include "utils/asset_text.h"
#include "utils/log.h"

namespace qm::app::test {
namespace {

// Tests of the footer panel drive its share, paste, save, import and scale controls against a fake
// HTTP server, a recorded URL opener and the shared message area. FooterTest's SetUp points the
// content server at the fake server, sets kToken as the upload token, builds a new FooterPanel and
// sends every URL open into the opened list. TearDown undoes those hooks and deletes any share
// dialog before the footer goes. Most share tests go through share(), which starts an upload and
// waits for uploadFinished. LogCapture replaces the logger sink so a test can check what reached
// the log, and kToken's 256 characters (four runs of 64) match the length expected from the
// bundled settings file.
const QString kToken = QString(64, 'a') + QString(64, 'b') + QString(64, 'c') + QString(64, 'd');

// Collects the log lines for the test's length.
class LogCapture {
public:
    // Keeps the old development flag and sink so the destructor can put them back, turns
    // development mode on, and installs a sink that appends each line plus a newline to text.
    LogCapture() {
        wasDevelopment_ = qm::logger().development();
        qm::logger().setDevelopment(true);
        old_ = qm::logger().setSink([this](const std::string& line) { text += line + "\n"; });
    }
    // Restores the sink and flag, so later tests log as before; the capture's lambda captures
    // this, so the object must not be destroyed while its sink is still installed.
    ~LogCapture() {
        qm::logger().setSink(old_);
        qm::logger().setDevelopment(wasDevelopment_);
    }
    std::string text;

private:
    qm::Logger::Sink old_;
    bool wasDevelopment_;
};

class FooterTest : public AppTest {
protected:
    // initData runs before the footer is built, and the server URL and token are stored in the
    // settings first, so the first press of share already has them.
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        AppSettings s = appSettings();
        s.contentServer = server.baseUrl();
        s.uploadToken = kToken;
        setAppSettings(s);
        FooterPanel::Services services;
        services.prefs = prefs.get();
        footer = std::make_unique<FooterPanel>([this] { ++importOpened; }, services);
        host.resize(900, 400);
        messages().attach(&host);
        // The opener records each URL and reports success, so clicking open never launches
        // anything and a test can inspect what would have opened.
        UrlLauncher::instance().setOpenerForTests([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override {
        UrlLauncher::instance().setOpenerForTests(nullptr);
        BuffPanel::setApplierForTests(nullptr);
        // Any share dialog is deleted while the footer still exists to return it through
        // shareDialog().
        if (footer->shareDialog()) delete footer->shareDialog();
        footer.reset();
        AppTest::TearDown();
    }
    bool share() {
        bool ended = false, ok = false;
        // The connection is made before shareBuild so an upload that finishes at once is still
        // seen; the lambda uses the comma operator to set both flags.
        auto c = QObject::connect(footer.get(), &FooterPanel::uploadFinished, [&](bool r) { ended = true, ok = r; });
        footer->shareBuild();
        // If the wait times out, the EXPECT below fails and ok stays false, so the caller also
        // sees a failed share.
        const bool finished = waitUntil([&] { return ended; });
        QObject::disconnect(c);
        EXPECT_TRUE(finished);
        return ok;
    }
    // Gives n distinct texts {"n":0}, {"n":1}, … so the order kept after trimming can be checked
    // by value.
    static QStringList buildList(int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << QStringLiteral(R"({"n":%1})").arg(i);
        return l;
    }

    FakeHttpServer server;
    QWidget host;
    std::unique_ptr<FooterPanel> footer;
    int importOpened = 0;
    QList<QUrl> opened;
};

TEST_F(FooterTest, ShareUploadsTheBuildWithTheTokenAndShowsTheLink) {
    server.route("POST", "/api/dbuilds/", 200, R"({"data":{"id":123,"attributes":{}}})");
    qm::vars().currentcharacter = "10000037";
    LogCapture log;
    ASSERT_TRUE(share());

    ASSERT_EQ(server.count("/api/dbuilds/"), 1);
    const RecordedRequest& r = server.requests().last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.headers.value("authorization"), "Bearer " + kToken.toLatin1());
    EXPECT_EQ(r.headers.value("content-type"), "application/json; charset=UTF-8");
    // {"data": {"character": id, "buildinfo": the saved build as one text}}, in this order.
    EXPECT_TRUE(r.body.startsWith(R"({"data":{"character":"10000037","buildinfo":")")) << r.body.toStdString();
    const auto body = nlohmann::json::parse(r.body.toStdString());
    // buildinfo is a JSON string inside the JSON body, so it is parsed a second time and compared
    // with a fresh export.
    EXPECT_EQ(nlohmann::json::parse(body["data"]["buildinfo"].get<std::string>()), qm::exportdata());

    EXPECT_EQ(messages().currentKind(), MessageKind::none);  // "Loading....." ended
    ASSERT_TRUE(footer->shareDialog());
    EXPECT_EQ(footer->shareDialog()->link(), "https://quillmark.app/build.html?id=123");
    EXPECT_EQ(footer->shareDialog()->linkLabel()->text(), "https://quillmark.app/build.html?id=123");
    EXPECT_EQ(log.text.find(kToken.toStdString()), std::string::npos);  // the token is never logged

    footer->shareDialog()->copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "https://quillmark.app/build.html?id=123");
    EXPECT_EQ(messages().currentText(), "Copied to your clipboard !");
    footer->shareDialog()->openButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "https://quillmark.app/build.html?id=123");
}

TEST_F(FooterTest, OnlyAnIdThatLooksLikeOneBecomesALink) {
    struct Case {
        const char* answer;
        const char* id;  // nullptr: refused
    };
    // Accepted: a UUID and a digit string. Refused: an id carrying query or path characters, a
    // negative or fractional number, a missing id and a body that is not JSON.
    const Case cases[] = {
        {R"({"data":{"id":"0f8fad5b-d9cb-469f-a165-70867728950e"}})", "0f8fad5b-d9cb-469f-a165-70867728950e"},
        {R"({"data":{"id":"42"}})", "42"},
        {R"({"data":{"id":"42&next=https://evil.example"}})", nullptr},
        {R"({"data":{"id":"../admin"}})", nullptr},
        {R"({"data":{"id":-1}})", nullptr},
        {R"({"data":{"id":1.5}})", nullptr},
        {R"({"data":{}})", nullptr},
        {R"(<html>busy</html>)", nullptr},
    };
    for (const Case& c : cases) {
        // Each round starts with no dialog, so a refused case can show that no new dialog
        // appeared.
        if (footer->shareDialog()) delete footer->shareDialog();
        server.route("POST", "/api/dbuilds/", 200, c.answer);
        EXPECT_EQ(share(), c.id != nullptr) << c.answer;
        if (c.id) {
            ASSERT_TRUE(footer->shareDialog());
            EXPECT_EQ(footer->shareDialog()->link(), QString("https://quillmark.app/build.html?id=") + c.id);
        } else {
            EXPECT_FALSE(footer->shareDialog()) << c.answer;
            EXPECT_EQ(messages().currentKind(), MessageKind::error);
        }
    }
}

TEST_F(FooterTest, FailuresEndTheLoadingMessageInRedAndASecondPressStartsNothing) {
    // The 300 ms delay keeps the first upload running while the second press happens; a count of 1
    // below shows the second press sent nothing.
    FakeRoute slow;
    slow.status = 500;
    slow.body = R"({"error":"db down"})";
    slow.delayMs = 300;
    server.route("POST", "/api/dbuilds/", slow);
    footer->shareBuild();
    EXPECT_EQ(messages().currentText(), "Loading.....");
    EXPECT_TRUE(footer->uploadRunning());
    footer->shareBuild();  // while the first one runs
    ASSERT_TRUE(waitUntil([&] { return !footer->uploadRunning(); }));
    // Waits a little longer so a late second request would still be counted.
    pump(100);
    EXPECT_EQ(server.count("/api/dbuilds/"), 1);
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    EXPECT_EQ(messages().currentText(), "Failed to post (HTTP 500)");
    EXPECT_FALSE(footer->shareDialog());

    AppSettings s = appSettings();
    // Port 9 on localhost has no listener, so the request fails without an HTTP status and only
    // the "Failed to post (" prefix is checked.
    s.contentServer = "http://127.0.0.1:9";  // nothing listens
    setAppSettings(s);
    EXPECT_FALSE(share());
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    EXPECT_TRUE(messages().currentText().startsWith("Failed to post ("));
}

TEST_F(FooterTest, WithoutATokenShareSaysSoAndSendsNothing) {
    AppSettings s = appSettings();
    // An empty token has to stop the share before any request, so the server count stays 0.
    s.uploadToken.clear();
    setAppSettings(s);
    footer->shareBuild();
    pump(50);
    EXPECT_EQ(server.count("/api/dbuilds/"), 0);
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    EXPECT_EQ(messages().currentText(), "Sharing is not available: no upload token is configured.");
}

TEST_F(FooterTest, TheTokenComesFromTheSettingsFile) {
    QTemporaryDir d;
    const QString ini = d.filePath("app_settings.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[services]\nupload_token=" + kToken.toLatin1() + "\n");
    f.close();
    // The environment variable is cleared so only the file can supply the token.
    qunsetenv("QM_UPLOAD_TOKEN");
    EXPECT_EQ(loadAppSettings(ini).uploadToken, kToken);
    // The build's own settings file carries the token; the source does not.
    const QString bundled = QString::fromStdString(qm::bundleRoot()) + "/app_settings.ini";
    EXPECT_EQ(loadAppSettings(bundled).uploadToken.size(), 256);
}

TEST_F(FooterTest, OnlyWebLinksAreOpened) {
    // A translation file may point the shared-build page anywhere; only http(s) opens.
    QTemporaryDir langs;
    for (const char* code : {"en", "zh", "ja"}) {
        QFile f(langs.filePath(QString(code) + ".json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"https://quillmark.app/build.html?id=": "file:///etc/passwd?id="})");
    }
    Localization::instance().init(prefs.get(), langs.path());
    Localization::instance().setLanguage("en");
    ShareDialog* dialog = footer->showSimpleDialogs("123");
    EXPECT_EQ(dialog->link(), "file:///etc/passwd?id=123");
    EXPECT_FALSE(dialog->openLink());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages().currentText().startsWith("Could not launch"));
    // Init without a folder is called again so later tests get the normal translations back.
    Localization::instance().init(prefs.get());
    // Refused: a non-web scheme, an https URL with no host and an ftp URL; an ordinary http URL is
    // accepted.
    for (const char* link : {"javascript:alert(1)", "https:///nohost", "ftp://x.example/a"})
        EXPECT_FALSE(isWebLink(QUrl(link))) << link;
    EXPECT_TRUE(isWebLink(QUrl("http://quillmark.app/build.html?id=1")));
}

TEST_F(FooterTest, PasteAppliesTheBuildThroughSetBuildAndLogsOnlyTheLength) {
    BuffPanel buffPanel;
    auto& gs = qm::GlobalState::instance();
    gs.setCurrentCharacter("10000030");
    gs.setWeaponSelect("13501");
    gs.setLevel(70);
    // The build is exported as character 10000030 at level 70, then the state is moved elsewhere,
    // so only a real apply can bring those values back.
    const std::string zhongli = qm::exportdata().dump();
    gs.setCurrentCharacter("10000037");
    gs.setWeaponSelect("15502");
    gs.setLevel(90);

    QApplication::clipboard()->setText(QString::fromStdString(zhongli));
    LogCapture log;
    footer->pasteBuild();
    EXPECT_EQ(gs.currentCharacter(), "10000030");
    EXPECT_EQ(gs.weaponSelect(), "13501");
    EXPECT_EQ(gs.level(), 70);
    EXPECT_EQ(qm::vars().currentcharacter, "10000030");
    EXPECT_NE(messages().currentKind(), MessageKind::error);
    // The log must give the pasted text's length in characters and nothing of its content, checked
    // by searching for the weapon id.
    EXPECT_NE(log.text.find(std::to_string(zhongli.size()) + " characters"), std::string::npos);
    EXPECT_EQ(log.text.find("13501"), std::string::npos);  // nothing of the content

    // Not JSON: red "Error: ..." and nothing changes.
    QApplication::clipboard()->setText("my password is hunter2");
    footer->pasteBuild();
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    EXPECT_TRUE(messages().currentText().startsWith("Error: ")) << messages().currentText().toStdString();
    EXPECT_EQ(gs.currentCharacter(), "10000030");
    EXPECT_EQ(log.text.find("hunter2"), std::string::npos);
}

TEST_F(FooterTest, PastingTheAccessCodeSwitchesTheModeOnWithoutApplyingABuild) {
    BuffPanel buffPanel;
    int applied = 0;
    // The applier only counts calls, so any build apply would show up in applied.
    BuffPanel::setApplierForTests([&](const nlohmann::json&) { ++applied; });
    // Pasting the code twice must leave the mode on both times and show the mode message each
    // time.
    for (int i = 0; i < 2; ++i) {
        messages().hideCurrent();
        QApplication::clipboard()->setText("qvx");
        footer->pasteBuild();
        EXPECT_TRUE(qm::vars().spoilermode);
        EXPECT_EQ(messages().currentKind(), MessageKind::mode);
        EXPECT_EQ(messages().currentText(), "Unreleased Content Mode Activated");
    }
    EXPECT_EQ(applied, 0);
    // With an empty clipboard the paste must neither apply a build nor fail.
    QApplication::clipboard()->clear();
    footer->pasteBuild();  // no text: nothing happens
    EXPECT_EQ(applied, 0);
}

TEST_F(FooterTest, SaveKeepsTheOldestAndAtMost101Builds) {
    // Starting from no saved list, one save gives a one-item list holding the current export, with
    // a 10-second confirmation.
    footer->saveBuild();
    auto items = prefs->getBuildList(prefkeys::items);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    EXPECT_EQ(nlohmann::json::parse(items->last().toStdString()), qm::exportdata());
    EXPECT_EQ(messages().currentKind(), MessageKind::confirmation);
    EXPECT_EQ(messages().currentDurationMs(), 10'000);
    EXPECT_EQ(messages().currentText(), "Your build is saved.Please check your saved builds in Panel Dojo");

    // With 100 saved, a save brings the list to 101; the next save drops item 1 ({"n":1}) and
    // keeps item 0, so index 1 becomes {"n":2} and the new build goes last.
    ASSERT_TRUE(prefs->setBuildList(prefkeys::items, buildList(100)));
    footer->saveBuild();
    items = prefs->getBuildList(prefkeys::items);
    ASSERT_EQ(items->size(), 101);
    footer->saveBuild();
    items = prefs->getBuildList(prefkeys::items);
    ASSERT_EQ(items->size(), 101);
    EXPECT_EQ(items->at(0), R"({"n":0})");  // the oldest stays
    EXPECT_EQ(items->at(1), R"({"n":2})");  // the second oldest went
    EXPECT_EQ(nlohmann::json::parse(items->last().toStdString()), qm::exportdata());
}

TEST_F(FooterTest, SaveNeverWritesOverSavedBuildsItCannotRead) {
    ASSERT_TRUE(prefs->setBuildList(prefkeys::items, buildList(3)));
    const QDir folder(prefs->folder());
    // Spoil whatever file holds the list.
    QString file;
    // The list's file is found by its "items" prefix and not by an exact name.
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.startsWith("items")) file = folder.filePath(name);
    ASSERT_FALSE(file.isEmpty());
    QFile spoilt(file);
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly));
    spoilt.write("{not a list");
    spoilt.close();
    footer->saveBuild();
    EXPECT_EQ(messages().currentKind(), MessageKind::error);
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The damaged bytes must still be in the file after the failed save.
    EXPECT_EQ(again.readAll(), "{not a list");
}

TEST_F(FooterTest, ScaleSlidersSetTheScalesAndTheBarsRescale) {
    auto& gs = qm::GlobalState::instance();
    // The stat slider starts at 10 and the damage slider covers whole steps from 1 to 10.
    EXPECT_EQ(footer->statScaleSlider()->value(), 10);
    EXPECT_EQ(footer->dmgScaleSlider()->minimum(), 1);
    EXPECT_EQ(footer->dmgScaleSlider()->maximum(), 10);
    StatBar bar;
    bar.update("Hit", Qt::red, 1000);
    // The width at damage scale 10 is the reference; at 5 the same value of 1000 must draw half as
    // wide.
    const double full = bar.bar()->targetWidth();

    footer->dmgScaleSlider()->setValue(5);
    EXPECT_EQ(gs.dmgScale(), 5);
    bar.update("Hit", Qt::red, 1000);
    EXPECT_DOUBLE_EQ(bar.bar()->targetWidth(), full / 2);

    footer->statScaleSlider()->setValue(3);
    EXPECT_EQ(gs.statScale(), 3);
    // A value past the maximum is clamped by the slider, so the state receives 10 and not 42.
    footer->statScaleSlider()->setValue(42);  // whole steps 1 to 10 only
    EXPECT_EQ(gs.statScale(), 10);

    // Setting the scale in the state moves the slider too, so the binding works both ways.
    gs.setDmgScale(7);  // the footer follows the state
    EXPECT_EQ(footer->dmgScaleSlider()->value(), 7);
}

TEST_F(FooterTest, ImportOpensTheDialogAndEveryTextIsTranslated) {
    // The import button only calls the callback given to the constructor, which counts opens here.
    footer->importButton()->click();
    EXPECT_EQ(importOpened, 1);
    EXPECT_EQ(footer->shareButton()->text().trimmed(), "Share Build");
    // Changing the language relabels the buttons at once, without rebuilding the footer; English
    // is set again at the end for later tests.
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(footer->shareButton()->text().trimmed(), "分享配置");
    EXPECT_EQ(footer->saveButton()->text().trimmed(), "保存配置");
    Localization::instance().setLanguage("ja");
    EXPECT_EQ(footer->pasteButton()->text().trimmed(), "ビルドを貼り付け");
    Localization::instance().setLanguage("en");
}

}  // namespace
}  // namespace qm::app::test
