// Settings of the build and the preferences store.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include "app/app_test_support.h"

namespace qm::app::test {
namespace {

// Environment variables are process-wide, so TearDown removes every one these tests may set before
// the next test reads settings. writeIni puts an ini file in the fixture's folder and returns its
// path.
class AppSettingsTest : public AppTest {
protected:
    void TearDown() override {
        for (const char* v : {"QM_CONTENT_SERVER", "QM_UPLOAD_TOKEN", "QM_SETTINGS_FILE", "QM_WIKI_IMAGE_HOST"})
            qunsetenv(v);
        AppTest::TearDown();
    }
    QString writeIni(const QString& body) {
        const QString path = dir.filePath("settings.ini");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body.toUtf8());
        return path;
    }
};

// Each setting is looked up in three layers, with later layers winning: compiled default, then ini
// file, then environment.
TEST_F(AppSettingsTest, FileOverridesDefaultsAndEnvironmentOverridesFile) {
    const QString ini = writeIni(
        "[services]\ncontent_server=http://file.example/\nupload_token=abc123\nwiki_image_host=http://img.example\n");
    qputenv("QM_CONTENT_SERVER", "http://127.0.0.1:8080/");
    const AppSettings& s = loadAppSettings(ini);
    EXPECT_EQ(s.contentServer, "http://127.0.0.1:8080");  // environment wins, trailing "/" dropped
    EXPECT_EQ(s.uploadToken, "abc123");                   // from the file
    EXPECT_EQ(s.wikiImageHost, "http://img.example/");    // wiki hosts always end in "/"
    EXPECT_EQ(s.spoilerCode, "qvx");                      // compiled-in default
    // contentUrl joins the path to the server, whose trailing slash was dropped, giving exactly
    // one slash between them.
    EXPECT_EQ(s.contentUrl("/api/version"), "http://127.0.0.1:8080/api/version");
}

// With no file at the given path the token is empty, so it has no compiled-in default.
TEST_F(AppSettingsTest, TokenComesOnlyFromTheSettingsFileOrEnvironment) {
    EXPECT_TRUE(loadAppSettings(dir.filePath("missing.ini")).uploadToken.isEmpty());
    qputenv("QM_UPLOAD_TOKEN", "from-env");
    EXPECT_EQ(loadAppSettings(dir.filePath("missing.ini")).uploadToken, "from-env");
}

// Reads the shipped file, so this fails if the bundle's token is not 256 lowercase hex characters
// or the content server is not https.
TEST_F(AppSettingsTest, ShippedSettingsFileHoldsAHexTokenOf256Characters) {
    const AppSettings& s = loadAppSettings();  // the bundle's app_settings.ini
    EXPECT_EQ(s.uploadToken.size(), 256);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]+$").match(s.uploadToken).hasMatch());
    EXPECT_TRUE(s.contentServer.startsWith("https://"));
}

using PreferencesTest = AppTest;

// A second Preferences on the same folder sees the first one's writes, so setters persist to disk.
// A key never written reads as an empty optional, not an empty string.
TEST_F(PreferencesTest, PlainValuesSurviveANewStoreOnTheSameFolder) {
    prefs->setString(prefkeys::uid, "100000001");
    prefs->setInt(prefkeys::selectedThemeId, 4);
    Preferences again(dir.path());
    EXPECT_EQ(again.getString(prefkeys::uid), "100000001");
    EXPECT_EQ(again.getInt(prefkeys::selectedThemeId), 4);
    EXPECT_FALSE(again.getString(prefkeys::lastReviewDate).has_value());
}

// Build text under a key is read back byte for byte by a new store, non-ASCII text included.
TEST_F(PreferencesTest, BuildValuesAreWholeFilesReadBackExactly) {
    const QString build = R"({"character":"10000037","weapon":"15502","note":"星级 スター"})";
    ASSERT_TRUE(prefs->setBuildText(prefkeys::savedstate, build));
    EXPECT_EQ(Preferences(dir.path()).getBuildText(prefkeys::savedstate), build);
    // setString on a build key takes the same atomic road.
    prefs->setString(prefkeys::savedstate, "{}");
    EXPECT_EQ(prefs->getString(prefkeys::savedstate), "{}");
}

// The hook runs before the commit. Returning false abandons the save, so setBuildText reports
// false and the previous file stays whole.
TEST_F(PreferencesTest, AWriteThatDiesBeforeItEndsLeavesTheOldValue) {
    ASSERT_TRUE(prefs->setBuildText(prefkeys::savedstate, "{\"old\":1}"));
    prefs->setBeforeCommitHook([](QSaveFile& f) {
        f.write("{\"new\":");  // half a build on disk, then the crash
        return false;
    });
    EXPECT_FALSE(prefs->setBuildText(prefkeys::savedstate, "{\"new\":2}"));
    EXPECT_EQ(Preferences(dir.path()).getBuildText(prefkeys::savedstate), "{\"old\":1}");
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList({"savedstate*"}, QDir::Files), QStringList{"savedstate.json"});
}

// An unset list reads as an empty list, but text that is not a valid JSON array of strings reads
// as no value, so callers can tell a corrupt save from an empty one. The raw text written under
// items here is a truncated array holding a number.
TEST_F(PreferencesTest, SavedBuildListRoundTripsAndACorruptListIsNotReadAsEmpty) {
    EXPECT_EQ(prefs->getBuildList(prefkeys::items), QStringList{});
    ASSERT_TRUE(prefs->setBuildList(prefkeys::items, {"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_EQ(prefs->getBuildList(prefkeys::items), (QStringList{"{\"a\":1}", "{\"b\":2}"}));
    ASSERT_TRUE(prefs->setBuildText(prefkeys::items, "[\"{\\\"a\\\":1}\", 7"));
    EXPECT_FALSE(prefs->getBuildList(prefkeys::items).has_value());
}

}  // namespace
}  // namespace qm::app::test
