/*
 * Builds the page around the main frame and drives start-up. initState starts the version and
 * notice fetch, the catalogue load (one step per event-loop turn), the hit counter and the delayed
 * auto-save timers. fetchsavedstate runs only after the last load step, and the restoreState_ it
 * sets decides whether autoSaveTick may write. After a failed restore, rejectedText_ keeps the
 * stored text and a StateBridge watch waits for the first change. An application-wide event filter
 * clears the focus on presses outside input fields.
 */
#include "components/home_page/my_home_page.h"
#include "utils/json_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>

#include "calculator/global_state.h"
#include "components/buff_panel/buff_panel.h"
#include "components/import_uid/import_uid.h"
#include "components/main_frame/drawer.h"
#include "components/main_frame/main_frame.h"
#include "components/side_panel/side_panel.h"
#include "platform/app_settings.h"
#include "platform/bottom_messages.h"
#include "platform/http_client.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/preferences.h"
#include "platform/startup_clock.h"
#include "platform/state_bridge.h"
#include "utils/log.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

// The text at data -> attributes -> `key` of a server answer; throws when it is not a text.
std::string attributeText(const nlohmann::json& answer, const std::string& key) {
    // at() throws when a level is missing, and get<std::string>() throws when the value is not a
    // string; requestNotices catches both as std::exception.
    return answer.at("data").at("attributes").at(key).get<std::string>();
}

// The notice suffix of the UI language, told by the translation of "Star"; empty for none.
std::string noticeSuffix() {
    // The translation of one known word tells the UI language. Any other translation gives no
    // suffix, so requestNotices leaves the notices as they were.
    const QString star = tl(QStringLiteral("Star"));
    if (star == QStringLiteral("星级")) return "cn";
    if (star == QStringLiteral("Star")) return "en";
    if (star == QStringLiteral("スター")) return "jp";
    return {};
}

}  // namespace

MyHomePage::MyHomePage(QWidget* parent) : MyHomePage(Services{}, parent) {}

MyHomePage::MyHomePage(Services services, QWidget* parent) : QWidget(parent), services_(std::move(services)) {
    setObjectName("homePage");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    ImportUid::Services importServices;
    importServices.prefs = services_.prefs;
    importServices.http = services_.http;
    // Created before the main frame, whose import callback reaches it through showImportUIDDialog;
    // both use the page's store and client.
    importUid_ = new ImportUid(this, importServices);
    mainFrame_ = new MainFrame([this] { showImportUIDDialog(); }, this);
    col->addWidget(mainFrame_);
    // An open drawer shows the new version state and notices at once.
    if (auto* side = qobject_cast<SidePanel*>(mainFrame_->drawer()->content()))
        connect(this, &MyHomePage::serverInfoChanged, side, &SidePanel::rebuildIfShown);
    // Filtering at application level lets eventFilter see presses on every child widget, not only
    // on the page itself.
    qApp->installEventFilter(this);
    initState();
}

// Ends the restore-failure watch, so its lambda, which captures this, no longer runs.
MyHomePage::~MyHomePage() { disconnect(failureWatch_); }

// A null service falls back to the program-wide instance; http() does the same.
Preferences& MyHomePage::prefs() const { return services_.prefs ? *services_.prefs : Preferences::instance(); }

HttpClient& MyHomePage::http() const { return services_.http ? *services_.http : HttpClient::instance(); }

void MyHomePage::initState() {
    init();
    counter();
    autoSaveDelay_ = new QTimer(this);
    autoSaveDelay_->setSingleShot(true);
    autoSaveTimer_ = new QTimer(this);
    autoSaveTimer_->setInterval(services_.autoSavePeriodMs);
    // The single-shot delay only starts the periodic timer, so the first tick comes after delay
    // plus period: with the defaults, 10 s + 5 s = 15 s.
    connect(autoSaveDelay_, &QTimer::timeout, autoSaveTimer_, qOverload<>(&QTimer::start));
    connect(autoSaveTimer_, &QTimer::timeout, this, &MyHomePage::autoSaveTick);
    autoSaveDelay_->start(services_.autoSaveDelayMs);
}

void MyHomePage::init() {
    fetchserverversion();
    // Without a step factory the list is empty, and the first turn goes straight to loaded_ and
    // the restore.
    steps_ = services_.loadSteps ? services_.loadSteps() : std::vector<qm::InitDataStep>{};
    nextStep_ = 0;
    // The first step runs after the window has drawn its progress indicator.
    QTimer::singleShot(0, this, &MyHomePage::runNextLoadStep);
}

void MyHomePage::runNextLoadStep() {
    if (nextStep_ < steps_.size()) {
        const qm::InitDataStep& step = steps_[nextStep_++];
        try {
            step.run();
        } catch (const std::exception& e) {
            // A failing step is logged and skipped; the later steps and the restore still run.
            qm::logger().e(std::string("loading ") + step.name + " failed: " + e.what());
        }
        // Each step gets its own event-loop turn, so the window can repaint between steps.
        QTimer::singleShot(0, this, &MyHomePage::runNextLoadStep);
        return;
    }
    loaded_ = true;
    qm::logger().i("catalogues loaded " + std::to_string(startupClock().elapsed()) + " ms after start");
    emit catalogueLoaded();
    // The restore runs only after every step, so it applies the build to loaded catalogues.
    fetchsavedstate();
}

void MyHomePage::counter() {
    const auto& s = appSettings();
    const QUrl url(s.hitCounter + "/hit/" + s.hitCounterNamespace + "/windowscounter");
    // The answer is only logged; nothing waits on it.
    http().get(url, {}, [](const HttpResponse& r) {
        if (!r.answered()) {
            qm::logger().e("hit counter: " + r.describe().toStdString());
            return;
        }
        qm::logger().i(r.body.toStdString());
    }, this);
}

void MyHomePage::fetchsavedstate() {
    auto& gs = qm::GlobalState::instance();
    const std::optional<QString> stored = prefs().getBuildText(prefkeys::savedstate);
    // A missing entry becomes a text that does not start with '{', so it takes the defaults path.
    const QString text = stored.value_or(QStringLiteral("999"));

    if (!text.startsWith('{')) {
        if (stored && !stored->trimmed().isEmpty()) {
            // Something is stored that is no build: keep it rather than save defaults over it.
            restoreFailed(*stored, QStringLiteral("not a build"));
            return;
        }
        // When nothing usable is stored (missing, empty or blank), this loads the current
        // character with its default weapon. The restore then counts as successful, so auto-save
        // may write.
        try {
            const std::string id = gs.currentCharacter();
            loadCharacterDetail(id);
            loadWeaponDetail(defaultWeaponOf(id));
            gs.setCurrentCharacter(id);
        } catch (const std::exception& e) {
            qm::logger().e(std::string("loading the default character failed: ") + e.what());
        }
        restoreState_ = RestoreState::restored;
        emit restoreFinished(true);
        return;
    }

    // Any exception from parsing, checking or applying ends the restore as failed, and the stored
    // text stays untouched.
    try {
        qm::logger().d(text.toStdString());
        const nlohmann::json map = qm::parseJsonText<nlohmann::json>(text.toStdString());
        if (!map.is_object()) throw std::runtime_error("the saved build is not an object");
        if (!map.contains("character") || !map["character"].is_string())
            throw std::runtime_error("\"character\" is not a text");
        if (!map.contains("weapon") || !map["weapon"].is_string())
            throw std::runtime_error("\"weapon\" is not a text");
        // The whole build is checked before anything of it is set.
        checkBuildJson(map);
        const std::string characterId = characterIdOf(map["character"].get<std::string>());
        const std::string weaponId = weaponIdOf(map["weapon"].get<std::string>());
        loadCharacterDetail(characterId);
        loadWeaponDetail(weaponId);
        gs.setCurrentCharacter(characterId);
        gs.setWeaponSelect(weaponId);
        if (auto* buffPanel = panelAs<BuffPanel>(PanelKey::buffPanel)) buffPanel->setBuild(QString(), &map);
    } catch (const nlohmann::json::parse_error&) {
        restoreFailed(text, QStringLiteral("not valid JSON"));
        return;
    } catch (const qm::JsonDepthError&) {
        restoreFailed(text, QStringLiteral("not valid JSON"));
        return;
    } catch (const std::exception& e) {
        restoreFailed(text, QString::fromStdString(e.what()));
        return;
    }
    restoreState_ = RestoreState::restored;
    emit restoreFinished(true);
}

void MyHomePage::restoreFailed(const QString& storedText, const QString& why) {
    restoreState_ = RestoreState::failed;
    // Kept so that the first write after a change can store it under the rejected key.
    rejectedText_ = storedText;
    qm::logger().e("restoring the saved build failed: " + why.toStdString() + "; the stored build is kept");
    messages().showError(QStringLiteral("The saved build could not be restored. It is kept unchanged."),
                         "(" + why + ")");
    // Auto-save resumes once the user changes the build; their edits are worth saving then.
    failureWatch_ = connect(&StateBridge::instance(), &StateBridge::changed, this, [this] {
        changedSinceFailure_ = true;
        disconnect(failureWatch_);
    });
    emit restoreFinished(false);
}

bool MyHomePage::autoSaveTick() {
    // Nothing is written while the restore is pending, so defaults cannot overwrite a build that
    // has not been read yet.
    if (restoreState_ == RestoreState::pending) {
        qm::logger().d("auto-save waits for the restore");
        return false;
    }
    if (restoreState_ == RestoreState::failed) {
        if (!changedSinceFailure_) return false;
        // Keep the text that could not be restored before the first save replaces it.
        if (!prefs().setBuildText(prefkeys::savedstateRejected, rejectedText_)) return false;
        // Switching to restored means the rejected text is written only once. A failed write above
        // leaves the state failed, so the next tick tries again.
        restoreState_ = RestoreState::restored;
    }
    try {
        const std::string json = services_.exportBuild();
        // A false from the store means nothing was saved, and the tick reports no write.
        if (!prefs().setBuildText(prefkeys::savedstate, QString::fromStdString(json))) return false;
    } catch (const std::exception& e) {
        qm::logger().e(std::string("auto-save failed: ") + e.what());
        return false;
    }
    qm::logger().d("saved");
    return true;
}

void MyHomePage::fetchserverversion() {
    const QUrl url(appSettings().contentUrl("/api/version"));
    http().get(url, {}, [this](const HttpResponse& version) {
        // An unanswered request ends the check at once. An answered one goes on to the notices
        // with its body and status, whatever that status is.
        if (!version.answered()) {
            qm::logger().e("version check: " + version.describe().toStdString());
            emit serverVersionChecked(false);
            return;
        }
        requestNotices(version.body, version.status);
    }, this);
}

void MyHomePage::requestNotices(const QByteArray& versionBody, int versionStatus) {
    const QUrl url(appSettings().contentUrl("/api/notificaiton"));
    http().get(url, {}, [this, versionBody, versionStatus](const HttpResponse& notice) {
        auto& v = qm::vars();
        try {
            if (!notice.answered()) throw std::runtime_error("notices: " + notice.describe().toStdString());
            // Both bodies are parsed before the status check, so a version body that is not JSON
            // fails the check before "Failed to load" is reached.
            const nlohmann::json versionAnswer = qm::parseJsonText<nlohmann::json>(versionBody.toStdString());
            const nlohmann::json noticeAnswer = qm::parseJsonText<nlohmann::json>(notice.body.toStdString());
            if (versionStatus != 200) throw std::runtime_error("Failed to load");

            const std::string serverVersion = attributeText(versionAnswer, "version");
            qm::logger().i(serverVersion);
            // serverVersion is set before its number check, so a failed check can leave it
            // changed. serverInfoChanged is emitted on failure too.
            v.serverVersion = serverVersion;
            bool ok = false;
            const double server = QString::fromStdString(serverVersion).trimmed().toDouble(&ok);
            if (!ok) throw std::runtime_error("the server's version is not a number: " + serverVersion);
            // Decimal comparison: "3.10" is 3.1, older than 3.6.
            v.newVersionAvailable = QString(kAppVersion).toDouble() < server;

            const std::string suffix = noticeSuffix();
            if (!suffix.empty()) {
                // With the suffix "en" the keys are "emergencyen" and "historyen"; a missing key
                // throws and ends the check as failed.
                v.noticeEmergency = attributeText(noticeAnswer, "emergency" + suffix);
                v.noticeHistory = attributeText(noticeAnswer, "history" + suffix);
            }
        } catch (const std::exception& e) {
            qm::logger().e(std::string("version check: ") + e.what());
            emit serverInfoChanged();
            emit serverVersionChecked(false);
            return;
        }
        emit serverInfoChanged();
        emit serverVersionChecked(true);
    }, this);
}

void MyHomePage::showImportUIDDialog() { importUid_->showImportUIDDialog(); }

bool MyHomePage::eventFilter(QObject* watched, QEvent* event) {
    // A tap outside any input field takes the focus away from the field being edited.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Acts only on presses on the page or its descendants, and only on widgets that do not
        // take focus by click. A press on another input field lets the focus move the usual way.
        if (w && (w == this || isAncestorOf(w)) && !(w->focusPolicy() & Qt::ClickFocus)) {
            QWidget* focused = QApplication::focusWidget();
            // The focused widget keeps its focus when it lies outside the page, is the pressed
            // widget, or is an ancestor of it; for example, a press on a child of the focused
            // field keeps the field focused.
            if (focused && isAncestorOf(focused) && w != focused && !focused->isAncestorOf(w)) focused->clearFocus();
        }
    }
    // The press is never swallowed; it still reaches its target.
    return QWidget::eventFilter(watched, event);
}

}  // namespace qm::app
