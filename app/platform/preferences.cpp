/*
 * Routes each key either to the QSettings INI file or, for the three build keys, to a JSON file of
 * its own in folder_. Plain setters sync after every write, so the INI file on disk is current.
 * Build writes go through setBuildText(), which writes through QSaveFile and commits only once the
 * whole text is written and the test hook agrees. instance() returns the store set by
 * setInstance() when there is one, else a lazily built store in the per-user configuration folder.
 */
#include "platform/preferences.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include "utils/log.h"

namespace qm::app {

namespace {
Preferences* overrideInstance = nullptr;
}

Preferences::Preferences(const QString& folder) : folder_(folder) {
    QDir().mkpath(folder_);
    settings_ = std::make_unique<QSettings>(folder_ + "/preferences.ini", QSettings::IniFormat);
}

Preferences& Preferences::instance() {
    if (overrideInstance) return *overrideInstance;
    // Constructed on the first call made while no override is in force.
    static Preferences prefs(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return prefs;
}

void Preferences::setInstance(Preferences* prefs) { overrideInstance = prefs; }

std::optional<QString> Preferences::getString(const QString& key) const {
    // Build keys read their own file, so an absent file gives nullopt, just like an absent INI
    // entry.
    if (holdsBuild(key)) return getBuildText(key);
    if (!settings_->contains(key)) return std::nullopt;
    return settings_->value(key).toString();
}

void Preferences::setString(const QString& key, const QString& value) {
    if (holdsBuild(key)) {
        // The success flag is dropped here; a failed save has already been logged and has left the
        // old file in place.
        setBuildText(key, value);
        return;
    }
    settings_->setValue(key, value);
    settings_->sync();
}

std::optional<int> Preferences::getInt(const QString& key) const {
    if (!settings_->contains(key)) return std::nullopt;
    bool ok = false;
    const int v = settings_->value(key).toInt(&ok);
    // A stored text that is not a number, such as "abc", reads as absent rather than as 0.
    if (!ok) return std::nullopt;
    return v;
}

void Preferences::setInt(const QString& key, int value) {
    settings_->setValue(key, value);
    settings_->sync();
}

bool Preferences::contains(const QString& key) const {
    // For build keys, presence means that the file exists, even when it is empty.
    if (holdsBuild(key)) return QFile::exists(buildFile(key));
    return settings_->contains(key);
}

void Preferences::remove(const QString& key) {
    if (holdsBuild(key)) {
        QFile::remove(buildFile(key));
        return;
    }
    settings_->remove(key);
    settings_->sync();
}

bool Preferences::holdsBuild(const QString& key) {
    return key == prefkeys::savedstate || key == prefkeys::items || key == prefkeys::savedstateRejected;
}

// For example, "items" maps to <folder>/items.json.
QString Preferences::buildFile(const QString& key) const { return folder_ + "/" + key + ".json"; }

std::optional<QString> Preferences::getBuildText(const QString& key) const {
    QFile f(buildFile(key));
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        qm::logger().e("cannot read preference " + key.toStdString() + ": " + f.errorString().toStdString());
        return std::nullopt;
    }
    return QString::fromUtf8(f.readAll());
}

bool Preferences::setBuildText(const QString& key, const QString& text) {
    QSaveFile f(buildFile(key));
    if (!f.open(QIODevice::WriteOnly)) {
        qm::logger().e("cannot save preference " + key.toStdString() + ": " + f.errorString().toStdString());
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    // A short write or a hook returning false abandons the save before the temporary file can
    // replace the target.
    if (f.write(bytes) != bytes.size() || (beforeCommit_ && !beforeCommit_(f))) {
        f.cancelWriting();
        f.commit();  // discards the temporary file; the old value stays
        qm::logger().e("saving preference " + key.toStdString() + " failed; the previous value is kept");
        return false;
    }
    if (!f.commit()) {
        qm::logger().e("saving preference " + key.toStdString() + " failed: " + f.errorString().toStdString());
        return false;
    }
    return true;
}

std::optional<QStringList> Preferences::getBuildList(const QString& key) const {
    const auto text = getBuildText(key);
    // An absent file counts as no saved builds, not as an error.
    if (!text) return QStringList{};
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8(), &err);
    if (!doc.isArray()) {
        qm::logger().e("preference " + key.toStdString() + " is not a list; it is left as it is");
        return std::nullopt;
    }
    QStringList out;
    for (const auto& v : doc.array()) {
        // One non-string element rejects the whole list, so a caller never rewrites a value it
        // only partly understood.
        if (!v.isString()) return std::nullopt;
        out << v.toString();
    }
    return out;
}

bool Preferences::setBuildList(const QString& key, const QStringList& builds) {
    // Stored as one compact JSON array: the builds "a" and "b" become ["a","b"].
    return setBuildText(key, QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(builds)).toJson(QJsonDocument::Compact)));
}

}  // namespace qm::app
