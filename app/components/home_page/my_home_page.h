#pragma once
// The home page: the root of the calculator screen. When it starts it runs three things without
// waiting for one another:
//   init()     – the version and notice fetch (not awaited), the catalogue load (initData, one
//                step per turn of the event loop behind the main frame's progress indicator),
//                then the restore of the build saved at the last run (fetchsavedstate);
//   counter()  – one hit-counter request;
//   auto-save  – after 10 s, every 5 s, "savedstate" = exportdata() as JSON text.
//
// The auto-save writes only once the restore has succeeded. A restore that failed keeps the
// stored text: the auto-save holds until the user changes the build, and before its first write
// the rejected text is kept under "savedstate_rejected". Every save is atomic (Preferences).
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "calculator/init_data.h"
#include "platform/core_link.h"

class QTimer;

namespace qm::app {

class ImportUid;
class MainFrame;
class Preferences;
class HttpClient;

class MyHomePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAutoSaveDelayMs = 10'000;
    static constexpr int kAutoSavePeriodMs = 5'000;

    enum class RestoreState { pending, restored, failed };

    // What the page uses of the core and the platform; tests replace parts of it.
    struct Services {
        std::function<std::vector<qm::InitDataStep>()> loadSteps = qm::initDataSteps;
        std::function<std::string()> exportBuild = exportBuildText;
        Preferences* prefs = nullptr;  // default: the program's store
        HttpClient* http = nullptr;    // default: the program's client
        int autoSaveDelayMs = kAutoSaveDelayMs;
        int autoSavePeriodMs = kAutoSavePeriodMs;
    };

    explicit MyHomePage(QWidget* parent = nullptr);
    explicit MyHomePage(Services services, QWidget* parent = nullptr);
    ~MyHomePage() override;

    const QString title = QStringLiteral("Quillmark");

    // Starts the three start-up activities (called by the constructor's first event-loop turn).
    void initState();
    void init();
    void counter();
    void fetchsavedstate();
    void fetchserverversion();

    MainFrame* mainFrame() const { return mainFrame_; }
    RestoreState restoreState() const { return restoreState_; }
    bool loaded() const { return loaded_; }
    // One auto-save tick; returns whether it wrote.
    bool autoSaveTick();
    // Opens the showcase import dialog (the main frame's onImportUid).
    void showImportUIDDialog();
    // The showcase import's state (last answer, slots, typed id), kept between openings.
    ImportUid* importUid() const { return importUid_; }

signals:
    // The catalogues are loaded (initData ended).
    void catalogueLoaded();
    // The restore ended (ok: the build was restored or there was none to restore).
    void restoreFinished(bool ok);
    // The server's version or the notices changed (the drawer shows them).
    void serverInfoChanged();
    // fetchserverversion ended (whether it succeeded or not).
    void serverVersionChecked(bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runNextLoadStep();
    void restoreFailed(const QString& storedText, const QString& why);
    void requestNotices(const QByteArray& versionBody, int versionStatus);
    Preferences& prefs() const;
    HttpClient& http() const;

    Services services_;
    MainFrame* mainFrame_ = nullptr;
    ImportUid* importUid_ = nullptr;
    std::vector<qm::InitDataStep> steps_;
    std::size_t nextStep_ = 0;
    bool loaded_ = false;
    RestoreState restoreState_ = RestoreState::pending;
    bool changedSinceFailure_ = false;
    QString rejectedText_;
    QTimer* autoSaveDelay_ = nullptr;
    QTimer* autoSaveTimer_ = nullptr;
    QMetaObject::Connection failureWatch_;
};

}  // namespace qm::app
