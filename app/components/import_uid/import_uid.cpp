/*
 * Keeps the import state between openings of the dialog and runs the showcase flow.
 * showImportUIDDialog fills in the id and opens one reused dialog. request checks the id, builds
 * the address, starts the button's count-down, stores the id and sends a GET. A good reply
 * replaces showcaseData_ and avatarSlots_, and slotsChanged lets the dialog rebuild its cards from
 * them. setPanelFromUid then reads one slot's entry and writes it into the global build. running_
 * blocks overlapping requests, and each good reply schedules inappreview after a delay.
 */
#include "components/import_uid/import_uid.h"

#include <QDateTime>
#include <QTimer>

#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "components/import_uid/import_uid_dialog.h"
#include "platform/bottom_messages.h"
#include "platform/core_link.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/store_review.h"
#include "platform/theme.h"
#include "utils/log.h"
#include "variables/build_variables.h"

namespace qm::app {

ImportUid::ImportUid(QWidget* dialogParent) : ImportUid(dialogParent, Services{}) {}

ImportUid::ImportUid(QWidget* dialogParent, Services services)
    : QObject(dialogParent), dialogParent_(dialogParent), services_(services) {}

// The dialog lives in the window, which may outlast this state.
ImportUid::~ImportUid() { delete dialog_; }

ImportUidDialog* ImportUid::dialog() const { return dialog_; }

// An injected store wins; a null one falls back to the program-wide instance. http() below follows
// the same rule.
Preferences& ImportUid::prefs() const { return services_.prefs ? *services_.prefs : Preferences::instance(); }

HttpClient& ImportUid::http() const { return services_.http ? *services_.http : HttpClient::instance(); }

QString ImportUid::importUid() const { return QString::fromStdString(qm::vars().importUid); }

void ImportUid::setImportUid(const QString& uid) { qm::vars().importUid = uid.toStdString(); }

void ImportUid::showImportUIDDialog() {
    // The stored id is consulted only while the build variable is empty, so an id typed earlier in
    // this run takes precedence.
    if (importUid().isEmpty()) {
        const QString stored = prefs().getString(prefkeys::uid).value_or(QString());
        // The store is outside the program's hands: an id read back is checked like a typed one.
        if (isValidPlayerId(stored)) {
            setImportUid(stored);
        } else if (!stored.isEmpty()) {
            qm::logger().e("the stored player id is not 1 to 10 digits; ignored");
        }
    }
    // One dialog is reused while it exists; once it deletes itself, the QPointer reads null and
    // the next call builds a new one.
    if (!dialog_) dialog_ = new ImportUidDialog(*this, dialogParent_, services_.clock);
    dialog_->setUidText(importUid());
    dialog_->open();
}

void ImportUid::request(const Countdown& countdown) {
    // A second press during a request is logged and ignored; running_ is cleared at the start of
    // the reply handler.
    if (running_) {
        qm::logger().i("a showcase request is already running");
        return;
    }
    const QString uid = importUid();
    const QUrl url = showcaseUrl(uid, qm::GlobalState::instance().cnMode());
    // showcaseUrl returns an empty address exactly when the id fails isValidPlayerId, for example
    // an empty field or 11 digits.
    if (url.isEmpty()) {
        messages().showError(QStringLiteral("Please enter a player id of up to 10 digits."));
        return;
    }
    // The count-down starts only from the button's idle state and only when a start handle was
    // given.
    if (countdown.idle && countdown.start) countdown.start(kCountdownSeconds);
    // The id is saved before sending, so it is kept even when the request fails.
    prefs().setString(prefkeys::uid, uid);

    running_ = true;
    // Only the stop handle is copied into the reply handler, because the countdown argument is a
    // reference that the handler outlives.
    const std::function<void()> stop = countdown.stop;
    requestWithProgress(http(), "GET", url, {{"user-agent", showcaseUserAgent()}}, {},
                        QStringLiteral("Failed to get"), [this, stop](const HttpResponse& r) {
        running_ = false;
        if (stop) stop();
        if (!r.ok()) {
            qm::logger().e("showcase request: " + r.describe().toStdString());
            emit requestFinished(false);
            return;
        }
        OrderedJson answer = parseAnswer<OrderedJson>(r.body);
        // A discarded value means the body did not parse; valid JSON that is not an object is
        // refused the same way.
        if (answer.is_discarded() || !answer.is_object()) {
            qm::logger().e("showcase request: the answer is not a JSON object");
            messages().showError(QStringLiteral("The showcase answer could not be read."));
            emit requestFinished(false);
            return;
        }
        if (const auto list = answer.find("avatarInfoList"); list != answer.end()) qm::logger().d(list->dump());
        // The old answer and slots are replaced only here, so a failed request leaves the previous
        // cards usable.
        avatarSlots_.clear();
        const std::vector<std::string> ids = avatarIdsOf(answer);
        // Slot i is the i-th entry of avatarInfoList; entries without an id keep their slot with
        // an empty id, which gets no card.
        for (std::size_t i = 0; i < ids.size(); ++i) avatarSlots_[static_cast<int>(i)] = ids[i];
        showcaseData_ = std::move(answer);
        emit slotsChanged();
        emit requestFinished(true);
        QTimer::singleShot(services_.reviewDelayMs, this, &ImportUid::inappreview);
    }, this);
}

bool ImportUid::setPanelFromUid(int slot) {
    const auto it = avatarSlots_.find(slot);
    // Returns false when no answer exists yet, the slot is not in the map, or its character is not
    // in the catalogue.
    if (!showcaseData_ || it == avatarSlots_.end()) return false;
    const std::optional<ShowcaseCard> card = showcaseCardFor(it->second);
    if (!card) return false;

    ShowcaseBuild build;
    try {
        build = readShowcaseCharacter(*showcaseData_, slot, card->cardId, card->avatarId);
    } catch (const ShowcaseError& e) {
        qm::logger().e(std::string("showcase import: ") + e.what());
        messages().showError(QStringLiteral("This character could not be imported."),
                             "(" + QString::fromStdString(e.what()) + ")");
        return false;
    }
    // The user-defined character "diy" has no detail to load.
    if (build.character != "diy") {
        // Detail loads are best effort: a failure is logged and the import goes on.
        try {
            loadCharacterDetail(build.character);
        } catch (const std::exception& e) {
            qm::logger().e("loading the details of " + build.character + " failed: " + e.what());
        }
    }
    try {
        loadWeaponDetail(build.weapon);
    } catch (const std::exception& e) {
        qm::logger().e("loading the details of weapon " + build.weapon + " failed: " + e.what());
    }

    // The build is applied only after reading succeeded, so a ShowcaseError above leaves the build
    // unchanged.
    applyShowcaseBuild(build);
    // An unknown character keeps the diy element and so the diy theme.
    ElementType element = ElementType::diy;
    try {
        element = qm::CharacterManager::getCharacter(build.character)->elementType;
    } catch (const std::exception&) {
    }
    ThemeSwitcher::instance().setTheme(qm::themeId(element));
    emit imported(QString::fromStdString(build.character));
    return true;
}

void ImportUid::inappreview() {
    // A missing or unparseable stored date falls back to a point far enough back that the first
    // check passes wherever the store offers a review.
    const QString stored = prefs().getString(prefkeys::lastReviewDate).value_or(QStringLiteral("2000-01-01"));
    QDateTime last = QDateTime::fromString(stored, Qt::ISODate);
    if (!last.isValid()) last = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime now = QDateTime::currentDateTime();
    StoreReview& review = StoreReview::instance();
    bool requested = false;
    if (review.isAvailable() && last.daysTo(now) >= kReviewIntervalDays) {
        review.requestReview();
        // The date is saved only when a review was actually requested, so an unavailable store
        // does not restart the 365-day wait.
        prefs().setString(prefkeys::lastReviewDate, now.toString(Qt::ISODate));
        requested = true;
    }
    // Emitted on every check, with requested telling whether the prompt was shown.
    emit reviewChecked(requested);
}

}  // namespace qm::app
