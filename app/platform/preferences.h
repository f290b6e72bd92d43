#pragma once
// The preferences store: the user's choices between runs.
//
// Keys: "savedstate" (the build JSON of the auto-save), "items" (the saved builds), "uid" (the
// last player id), "last_review_date", "locale" (the language) and "selectedThemeId".
//
// Plain values live in an INI file through QSettings. Values that hold builds ("savedstate",
// "items", "savedstate_rejected") are each kept in a file of their own written through QSaveFile: the new text goes to
// a temporary file that replaces the old one only once it is complete, so a crash or a full disk
// in the middle of a save leaves the previous value readable.
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

namespace qm::app {

namespace prefkeys {
inline constexpr const char* savedstate = "savedstate";
inline constexpr const char* items = "items";
// A stored build that could not be restored, kept before the auto-save writes over it.
inline constexpr const char* savedstateRejected = "savedstate_rejected";
inline constexpr const char* uid = "uid";
inline constexpr const char* lastReviewDate = "last_review_date";
inline constexpr const char* locale = "locale";
inline constexpr const char* selectedThemeId = "selectedThemeId";
}  // namespace prefkeys

class Preferences {
public:
    // The store in `folder` (created when missing): "preferences.ini" plus one file per build key.
    explicit Preferences(const QString& folder);

    // The program's store: the platform's per-user configuration folder of the application.
    static Preferences& instance();
    // Tests: make `prefs` the program's store (nullptr restores the default one).
    static void setInstance(Preferences* prefs);

    const QString& folder() const { return folder_; }

    // Plain values.
    std::optional<QString> getString(const QString& key) const;
    void setString(const QString& key, const QString& value);
    std::optional<int> getInt(const QString& key) const;
    void setInt(const QString& key, int value);
    bool contains(const QString& key) const;
    void remove(const QString& key);

    // Values holding builds: written atomically. A failed write returns false and leaves the
    // previous value in place. Absent reads give nullopt.
    static bool holdsBuild(const QString& key);
    std::optional<QString> getBuildText(const QString& key) const;
    bool setBuildText(const QString& key, const QString& text);
    // "items" as a list of build texts (stored as one JSON array, atomically). Absent gives an
    // empty list; a stored text that is not such a list gives nullopt, so a caller never
    // overwrites it unknowingly.
    std::optional<QStringList> getBuildList(const QString& key) const;
    bool setBuildList(const QString& key, const QStringList& builds);

    // Tests: called after the new text is written and before it replaces the old file; returning
    // false abandons the write as a crash would.
    void setBeforeCommitHook(std::function<bool(QSaveFile&)> hook) { beforeCommit_ = std::move(hook); }

private:
    QString buildFile(const QString& key) const;

    QString folder_;
    std::unique_ptr<QSettings> settings_;
    std::function<bool(QSaveFile&)> beforeCommit_;
};

}  // namespace qm::app
