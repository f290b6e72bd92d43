#pragma once
// The showcase import by player id: what the home page keeps between openings of the import
// dialog (the last answer, the characters' slots, the typed id) and what the dialog does (the
// request, the import of one character, the yearly review prompt).
//
// The request: the id must be 1 to 10 digits; it is stored under "uid", percent-encoded into the
// address and sent with the one header "user-agent". While it runs, the "Loading....." message
// shows and the button counts down; both end when it returns, and a failure shows in red. A
// press while a request runs starts nothing.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "components/import_uid/showcase_import.h"

class QWidget;

namespace qm::app {

class ButtonClock;
class HttpClient;
class ImportUidDialog;
class Preferences;

class ImportUid : public QObject {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 100;
    static constexpr int kReviewDelayMs = 10'000;
    static constexpr int kReviewIntervalDays = 365;

    struct Services {
        Preferences* prefs = nullptr;  // default: the program's store
        HttpClient* http = nullptr;    // default: the program's client
        int reviewDelayMs = kReviewDelayMs;
        ButtonClock* clock = nullptr;  // the count-down's time; default: the event loop's timers
    };

    // The count-down of the button that sent the request.
    struct Countdown {
        std::function<void(int)> start;
        std::function<void()> stop;
        bool idle = true;
    };

    // `dialogParent`: the window the dialog is modal over.
    explicit ImportUid(QWidget* dialogParent);
    ImportUid(QWidget* dialogParent, Services services);
    ~ImportUid() override;

    // Prepares the id (the last one typed in this run, else the stored one when it is valid) and
    // opens the dialog (it stays open until closed; the state outlives it). An open dialog is
    // kept.
    void showImportUIDDialog();
    // The dialog while it exists (it deletes itself once closed).
    ImportUidDialog* dialog() const;

    // The id typed so far (the build variable importUid).
    QString importUid() const;
    void setImportUid(const QString& uid);

    // The request of the dialog's button.
    void request(const Countdown& countdown);
    bool requestRunning() const { return running_; }

    // Imports the character of `slot` into the build; false (with a red message) when the answer
    // cannot be read, and then nothing changed.
    bool setPanelFromUid(int slot);

    const std::optional<OrderedJson>& showcaseData() const { return showcaseData_; }
    // Slot (the position in the answer's list) -> character id, in slot order.
    const std::map<int, std::string>& avatarSlots() const { return avatarSlots_; }

    // The review prompt: at most once in 365 days, and only where the store offers a review.
    void inappreview();

signals:
    void slotsChanged();
    void requestFinished(bool ok);
    void imported(const QString& characterId);
    void reviewChecked(bool requested);

private:
    Preferences& prefs() const;
    HttpClient& http() const;

    QPointer<QWidget> dialogParent_;
    Services services_;
    QPointer<ImportUidDialog> dialog_;
    std::optional<OrderedJson> showcaseData_;
    std::map<int, std::string> avatarSlots_;
    bool running_ = false;
};

}  // namespace qm::app
