// The localisation service, the shipped translations and the theme switcher.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QApplication>

#include "app/app_test_support.h"
#include "utils/asset_text.h"

namespace qm::app::test {
namespace {

class LocalizationTest : public AppTest {
protected:
    // A langs folder of three small files.
    QString writeLangs() {
        QDir(dir.path()).mkdir("langs");
        const auto put = [&](const char* code, const char* json) {
            QFile f(dir.filePath(QString("langs/%1.json").arg(code)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(json);
        };
        // The English file has every key, zh lacks "Only English", and ja lacks both "Only
        // English" and "title", so the fallback test meets one missing key at each step.
        put("en", R"({"Star":"Star","Only English":"Only English","title":"Calc"})");
        put("zh", R"({"Star":"星级","title":"计算器"})");
        put("ja", R"({"Star":"スター"})");
        return dir.filePath("langs");
    }
};

// The lookup order expected here is the chosen language, then English, then the key text itself.
// With ja active, "title" is absent from ja.json, so the English "Calc" comes back.
TEST_F(LocalizationTest, MissingKeysFallBackToEnglishThenToTheKey) {
    auto& l = Localization::instance();
    l.init(prefs.get(), writeLangs());
    ASSERT_TRUE(l.setLanguage("zh"));
    EXPECT_EQ(tl("title"), "计算器");
    EXPECT_EQ(tl("Only English"), "Only English");
    EXPECT_EQ(tl("Nobody translated this"), "Nobody translated this");
    ASSERT_TRUE(l.setLanguage("ja"));
    EXPECT_EQ(tl("title"), "Calc");
}

// A refused code returns false and emits nothing. An accepted one emits languageChanged exactly
// once and writes the code to the locale preference, which init reads back on the next start.
TEST_F(LocalizationTest, TheChoiceIsRememberedAndAnnounced) {
    auto& l = Localization::instance();
    l.init(prefs.get(), writeLangs());
    l.setLanguage("en");
    int changes = 0;
    const auto c = QObject::connect(&l, &Localization::languageChanged, [&] { ++changes; });
    EXPECT_FALSE(l.setLanguage("fr"));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(l.setLanguage("ja"));
    EXPECT_EQ(changes, 1);
    QObject::disconnect(c);
    EXPECT_EQ(getLanguageCode(), "ja");
    EXPECT_EQ(prefs->getString(prefkeys::locale), "ja");

    l.setLanguage("en");
    prefs->setString(prefkeys::locale, "zh");
    l.init(prefs.get(), writeLangs());  // a new start reads the saved choice
    EXPECT_EQ(getLanguageCode(), "zh");
    prefs->setString(prefkeys::locale, "xx");  // an unknown saved code is ignored
    l.init(prefs.get(), writeLangs());
    // With an unknown saved code, init falls back to the device language rather than keeping the
    // previous zh.
    EXPECT_EQ(getLanguageCode(), Localization::deviceLanguage());
}

TEST_F(LocalizationTest, ShippedFilesTranslateEveryEnglishKeyAndTellTheNoticeLanguage) {
    const QString folder = QString::fromStdString(qm::bundleRoot()) + "/langs";
    QJsonObject files[3];
    const char* codes[3] = {"en", "zh", "ja"};
    for (int i = 0; i < 3; ++i) {
        QFile f(folder + "/" + codes[i] + ".json");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << codes[i];
        files[i] = QJsonDocument::fromJson(f.readAll()).object();
    }
    EXPECT_EQ(files[0].value("Star").toString(), "Star");
    EXPECT_EQ(files[1].value("Star").toString(), "星级");
    EXPECT_EQ(files[2].value("Star").toString(), "スター");
    // A key missing from zh or ja gives an undefined value whose toString is empty, so any
    // untranslated English key fails here and is named in the message.
    for (const QString& key : files[0].keys()) {
        EXPECT_FALSE(files[1].value(key).toString().isEmpty()) << "zh lacks " << key.toStdString();
        EXPECT_FALSE(files[2].value(key).toString().isEmpty()) << "ja lacks " << key.toStdString();
    }
}

using ThemeTest = AppTest;

// Ids 1 to 8 each have a theme. themeOf is static and answers any other id, here 0, 9 and -1, with
// the fallback's colours.
TEST_F(ThemeTest, OneThemePerElementAndTheFallbackForEveryOtherId) {
    const auto& c = getThemeCollection();
    EXPECT_EQ(c.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    const Theme& fire = ThemeSwitcher::themeOf(4);
    EXPECT_EQ(fire.primary, QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(fire.secondary, QColor(0xFF, 0xCD, 0xD2));
    EXPECT_EQ(fire.onError, QColor(0xD3, 0x2F, 0x2F));
    EXPECT_EQ(fire.error, QColor(0xFF, 0xEB, 0x3B));
    for (int id : {0, 9, -1}) EXPECT_EQ(ThemeSwitcher::themeOf(id).primary, fallbackTheme().primary) << id;
    EXPECT_NE(ThemeSwitcher::themeOf(8).primary, fallbackTheme().primary);  // physical has its own
}

TEST_F(ThemeTest, SwitchingRemembersTheIdAndRepaintsTheApplication) {
    auto& t = ThemeSwitcher::instance();
    int changes = 0;
    const auto c = QObject::connect(&t, &ThemeSwitcher::themeChanged, [&] { ++changes; });
    // One setTheme call must emit themeChanged exactly once, store the id in the preferences and
    // push the theme into the application palette.
    t.setTheme(3);
    EXPECT_EQ(changes, 1);
    QObject::disconnect(c);
    EXPECT_EQ(prefs->getInt(prefkeys::selectedThemeId), 3);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(0x03, 0xA9, 0xF4));
    // After setTheme(0), a fresh init reports id 0, so an id outside the collection is kept as the
    // current id rather than replaced.
    t.setTheme(0);
    t.init(prefs.get());
    EXPECT_EQ(t.currentId(), 0);
    // init takes the saved id, so writing 7 straight to the preferences selects theme 7 without
    // any setTheme call.
    prefs->setInt(prefkeys::selectedThemeId, 7);
    t.init(prefs.get());
    EXPECT_EQ(t.current().primary, QColor(0x8B, 0xC3, 0x4A));
}

}  // namespace
}  // namespace qm::app::test
