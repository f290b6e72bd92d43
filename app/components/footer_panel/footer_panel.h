#pragma once
// The footer, the last row of the main frame: four actions that move the build in and out of
// the program and the two bar-scale sliders.
//
//   Share Build      uploads the build to the content server (bearer token of the settings) and
//                    shows the share link; without a token it says so and sends nothing.
//   Import from uid  opens the showcase import dialog (onImportUid).
//   Paste Build      applies the clipboard's build through the buff panel's setBuild, or switches
//                    the unreleased-content mode on when the clipboard holds its access code.
//   Save Build       appends the build to the saved list "items" (at most 101: the second oldest
//                    goes first, the oldest stays).
//   Stat scale, Dmg scale   GlobalState::statScale and dmgScale, whole values 1 to 10.
//
// The share id of the server's answer must be digits or a UUID before it becomes part of a link;
// only http(s) links are opened. The clipboard's content is never logged, only its length.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "components/common/overlay_dialog.h"

class QLabel;
class QSlider;

namespace qm::app {

class ActionButton;
class HttpClient;
class Preferences;

// The web page of shared builds: a translation key whose English text is the address the id is
// appended to.
inline constexpr const char* kSharedBuildPageKey = "https://quillmark.app/build.html?id=";

// Whether a share id may become part of a link: 1 to 20 digits, or a UUID.
bool isShareId(const QString& id);
// The share id of an upload answer ("data" -> "id", a whole number or a text); none when it is
// missing or does not look like an id.
std::optional<QString> shareIdOf(const nlohmann::json& answer);

// The share dialog, modal inside the window: the link as selectable text, "Open Link" and
// "Copy Link". It deletes itself once closed.
class ShareDialog : public OverlayDialog {
    Q_OBJECT
public:
    ShareDialog(const QString& id, QWidget* anchor);
    QString link() const { return link_; }
    ActionButton* openButton() const { return open_; }
    ActionButton* copyButton() const { return copy_; }
    QLabel* linkLabel() const { return linkLabel_; }

    // Opens the link in the browser when it is a web link; else a red "Could not launch".
    bool openLink();
    void copyLink();

private:
    void retranslate();

    QString id_;
    QString link_;
    QLabel* linkLabel_;
    ActionButton* open_;
    ActionButton* copy_;
};

class FooterPanel : public QWidget {
    Q_OBJECT
public:
    // A save with more builds stored than this first removes the second oldest.
    static constexpr int kMaxSavedBuilds = 100;

    struct Services {
        Preferences* prefs = nullptr;  // default: the program's store
        HttpClient* http = nullptr;    // default: the program's client
    };

    explicit FooterPanel(std::function<void()> onImportUid, QWidget* parent = nullptr);
    FooterPanel(std::function<void()> onImportUid, Services services, QWidget* parent = nullptr);

    void shareBuild();
    void importFromUid();
    void pasteBuild();
    void saveBuild();
    // Opens the share dialog of a shared build's id (it deletes itself when closed).
    ShareDialog* showSimpleDialogs(const QString& id);

    bool uploadRunning() const { return uploading_; }
    ActionButton* shareButton() const { return share_; }
    ActionButton* importButton() const { return import_; }
    ActionButton* pasteButton() const { return paste_; }
    ActionButton* saveButton() const { return save_; }
    QSlider* statScaleSlider() const { return scales_[0].slider; }
    QSlider* dmgScaleSlider() const { return scales_[1].slider; }
    ShareDialog* shareDialog() const { return shareDialog_; }

signals:
    void uploadFinished(bool ok);

private:
    // A bar-scale slider with its caption and its value.
    struct ScaleBox {
        QSlider* slider = nullptr;
        QLabel* label = nullptr;
        QLabel* value = nullptr;
    };
    QWidget* scaleBox(ScaleBox& scale);
    void refresh();
    void retranslate();
    Preferences& prefs() const;
    HttpClient& http() const;

    std::function<void()> onImportUid_;
    Services services_;
    ActionButton* share_;
    ActionButton* import_;
    ActionButton* paste_;
    ActionButton* save_;
    std::array<ScaleBox, 2> scales_;  // stat scale, damage scale
    QLabel* credit_;
    QPointer<ShareDialog> shareDialog_;
    bool uploading_ = false;
};

}  // namespace qm::app
