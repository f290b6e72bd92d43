/*
 * Keeps one translation table per supported language, loaded from JSON files by init(), together
 * with the current language code. translate() looks a key up in the current table, then in the
 * English table, and otherwise returns the key itself, so before init() every text shows as its
 * key. init() and setLanguage() emit languageChanged() only when the code actually changes, and
 * the stored preference is read once, in init().
 */
#include "platform/localization.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include "platform/preferences.h"
#include "utils/asset_text.h"
#include "utils/log.h"

namespace qm::app {

Localization& Localization::instance() {
    // Allocated once and never deleted, so the object outlives every widget still connected to
    // languageChanged().
    static Localization* l = new Localization();  // lives as long as the program
    return *l;
}

const QStringList& Localization::supportedLanguages() {
    static const QStringList codes{"en", "zh", "ja"};
    return codes;
}

// A missing or unparsable file gives an empty table, so that language falls back to English key by
// key; entries whose value is not a string are skipped.
QHash<QString, QString> Localization::load(const QString& folder, const QString& code) const {
    QHash<QString, QString> table;
    QFile f(folder + "/" + code + ".json");
    if (!f.open(QIODevice::ReadOnly)) {
        qm::logger().e("translation file missing: " + f.fileName().toStdString());
        return table;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (!doc.isObject()) {
        qm::logger().e("translation file unreadable: " + f.fileName().toStdString() + ": " +
                       err.errorString().toStdString());
        return table;
    }
    const QJsonObject obj = doc.object();
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (it.value().isString()) table.insert(it.key(), it.value().toString());
    return table;
}

void Localization::init(Preferences* prefs, const QString& langsFolder) {
    prefs_ = prefs ? prefs : &Preferences::instance();
    const QString folder = langsFolder.isEmpty() ? QString::fromStdString(qm::bundleRoot()) + "/langs" : langsFolder;
    // Every table is rebuilt, so calling init() again reloads all three files.
    tables_.clear();
    for (const QString& code : supportedLanguages()) tables_.insert(code, load(folder, code));

    QString start = deviceLanguage();
    // A saved code outside the supported list is ignored, and the device language stays.
    if (const auto saved = prefs_->getString(prefkeys::locale); saved && supportedLanguages().contains(*saved))
        start = *saved;
    // code_ starts as "en", so an English start emits nothing; the tables are already filled when
    // connected slots run.
    if (start != code_) {
        code_ = start;
        emit languageChanged();
    }
}

QString Localization::translate(const QString& key) const {
    if (const auto t = tables_.constFind(code_); t != tables_.constEnd())
        if (const auto v = t->constFind(key); v != t->constEnd()) return *v;
    if (const auto en = tables_.constFind("en"); en != tables_.constEnd())
        if (const auto v = en->constFind(key); v != en->constEnd()) return *v;
    return key;
}

bool Localization::setLanguage(const QString& code) {
    if (!supportedLanguages().contains(code)) return false;
    // The choice is stored even when it equals the current code; before init() prefs_ is null and
    // nothing is stored.
    if (prefs_) prefs_->setString(prefkeys::locale, code);
    if (code == code_) return true;
    code_ = code;
    emit languageChanged();
    return true;
}

QString Localization::deviceLanguage() {
    const QStringList langs = QLocale::system().uiLanguages();
    const QString first = langs.isEmpty() ? QLocale::system().name() : langs.first();
    // Keeps the part before the first '-' or '_', lower-cased: "zh-Hans-CN" gives "zh", "ja_JP"
    // gives "ja", and "pt-BR" gives "pt", which is unsupported and so becomes "en".
    const QString code = first.section('-', 0, 0).section('_', 0, 0).toLower();
    return supportedLanguages().contains(code) ? code : QStringLiteral("en");
}

QString tl(const QString& key) { return Localization::instance().translate(key); }

QString getLanguageCode() { return Localization::instance().languageCode(); }

}  // namespace qm::app
