#pragma once
// The localisation service. Every visible text is an English source text used as the key; the
// translations lie in "langs/en.json", "langs/zh.json" and "langs/ja.json" of the bundle (flat
// objects key -> text). A key missing from the current language is taken from the English file,
// and a key missing there too is shown as it is.
//
// The service starts in the language chosen last (preference "locale"), else in the device's
// language when it is English, Chinese or Japanese, else in English. Changing the language
// emits languageChanged(); every widget that shows text connects to it (or to retranslate
// helpers below) so all visible texts follow at once.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qm::app {

class Preferences;

class Localization : public QObject {
    Q_OBJECT
public:
    static Localization& instance();

    // The supported language codes, in order: "en", "zh" (country "CN"), "ja".
    static const QStringList& supportedLanguages();

    // Loads the three files from `langsFolder` (default: "langs" in the bundle) and picks the
    // start language as described above. Reading `prefs` (default: the program's store).
    void init(Preferences* prefs = nullptr, const QString& langsFolder = {});

    // The current language code ("en" before init).
    QString languageCode() const { return code_; }
    // The translation of `key` in the current language (English fallback, then the key).
    QString translate(const QString& key) const;

    // Switches the language (an unsupported code is refused), remembers it and notifies.
    bool setLanguage(const QString& code);

    // The language the device asks for, when it is one of the three; else "en".
    static QString deviceLanguage();

signals:
    void languageChanged();

private:
    Localization() = default;
    QHash<QString, QString> load(const QString& folder, const QString& code) const;

    QString code_ = "en";
    QHash<QString, QHash<QString, QString>> tables_;
    Preferences* prefs_ = nullptr;
};

// Shorthand for Localization::instance().translate(key).
QString tl(const QString& key);
// The current UI language code ("en" when none is set).
QString getLanguageCode();

}  // namespace qm::app
