/*
 * The footer: a wrapping row of four action buttons and two scale sliders bound to GlobalState,
 * with a credit line below it. Share builds a JSON request from the current character and the
 * exported build text, posts it with the configured bearer token, checks the share id in the
 * answer and opens a ShareDialog with the link. Paste either turns on the unreleased-content mode,
 * when the clipboard matches the configured code, or hands the text to the buff panel. Save
 * appends the exported build to the stored list. refresh() copies the scale values from
 * GlobalState on each StateBridge change, and Services can replace the preferences and the HTTP
 * client.
 */
#include "components/footer_panel/footer_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include "calculator/build_reader.h"
#include "calculator/global_state.h"
#include "components/buff_panel/buff_panel.h"
#include "components/footer_panel/action_button.h"
#include "components/footer_panel/wrap_layout.h"
#include "platform/app_settings.h"
#include "platform/bottom_messages.h"
#include "platform/core_link.h"
#include "platform/http_client.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/preferences.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "platform/url_launcher.h"
#include "utils/log.h"
#include "utils/palette.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

// The two bar-scale sliders, in the order of FooterPanel::scales_.
struct ScaleSpec {
    // Member-function pointers let one loop read and write either scale.
    const char* key;
    int (qm::GlobalState::*get)() const;
    void (qm::GlobalState::*set)(int);
};
// kScales[i] describes scales_[i]; the loops index both with the size of scales_, so the two must
// have the same length.
constexpr ScaleSpec kScales[2] = {{"Stat scale", &qm::GlobalState::statScale, &qm::GlobalState::setStatScale},
                                  {"Dmg scale", &qm::GlobalState::dmgScale, &qm::GlobalState::setDmgScale}};

constexpr const char* kCreditKey = "Made by the Quillmark team · quillmark.app";

// Mouse-selectable black text on a transparent background at the given pixel size.
QLabel* selectableText(QWidget* parent, int px) {
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent; font-size: %1px;").arg(px));
    return label;
}

QString sliderStyle() {
    return QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %2; border-radius: 2px; }"
                          "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                          "QSlider::add-page:horizontal { background: %2; border-radius: 2px; }"
                          "QSlider::handle:horizontal { background: %1; width: 16px; margin: -6px 0; "
                          "border-radius: 8px; }")
        .arg(argb(qm::palette::grey.primary()).name(), argb(qm::palette::grey.shade(200)).name());
}

}  // namespace

bool isShareId(const QString& id) {
    // Compiled once and anchored at both ends: it accepts 1 to 20 decimal digits, or hex groups of
    // 8-4-4-4-12 joined by hyphens. "12345" matches; "12a" does not.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:[0-9]{1,20}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})$"));
    return pattern.match(id).hasMatch();
}

std::optional<QString> shareIdOf(const nlohmann::json& answer) {
    // Anything other than an object holding an object under "data" gives no id.
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object()) return std::nullopt;
    const nlohmann::json& data = answer["data"];
    const auto it = data.find("id");
    if (it == data.end()) return std::nullopt;
    QString id;
    // Unsigned is tested first; a negative integer becomes "-5", which the pattern then rejects.
    // Floats, booleans and other kinds give no id.
    if (it->is_number_unsigned())
        id = QString::number(it->get<unsigned long long>());
    else if (it->is_number_integer())
        id = QString::number(it->get<long long>());
    else if (it->is_string())
        id = QString::fromStdString(it->get<std::string>());
    else
        return std::nullopt;
    // Numbers and strings both go through the same pattern check before they count as an id.
    return isShareId(id) ? std::optional<QString>(id) : std::nullopt;
}

// ---------------------------------------------------------------------------------------------

ShareDialog::ShareDialog(const QString& id, QWidget* anchor)
    : OverlayDialog(anchor, QStringLiteral("Share Link:")), id_(id) {
    auto* content = new QWidget;
    content->setMinimumWidth(440);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(0);
    // The link is selectable and wraps, so a long link can still be read and copied by hand.
    linkLabel_ = selectableText(content, 15);
    linkLabel_->setWordWrap(true);
    col->addWidget(linkLabel_);
    col->addSpacing(10);
    open_ = new ActionButton(ActionIcon::link, QStringLiteral("Open Link"), content);
    col->addWidget(open_, 0, Qt::AlignLeft);
    col->addSpacing(10);
    copy_ = new ActionButton(ActionIcon::copy, QStringLiteral("Copy Link"), content);
    col->addWidget(copy_, 0, Qt::AlignLeft);
    body()->addWidget(content);
    connect(open_, &QPushButton::clicked, this, &ShareDialog::openLink);
    connect(copy_, &QPushButton::clicked, this, &ShareDialog::copyLink);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ShareDialog::retranslate);
    retranslate();
}

void ShareDialog::retranslate() {
    // The link is rebuilt on each language change from the translated shared-build page prefix
    // followed by the id.
    link_ = tl(QString::fromLatin1(kSharedBuildPageKey)) + id_;
    linkLabel_->setText(link_);
}

bool ShareDialog::openLink() {
    // If the URL cannot be launched, the failure is logged and shown as an error, and false is
    // returned.
    const QUrl url(link_, QUrl::StrictMode);
    UrlLauncher& launcher = UrlLauncher::instance();
    if (launcher.canLaunch(url) && launcher.launch(url)) return true;
    qm::logger().e("Could not launch " + link_.toStdString());
    messages().showError(QStringLiteral("Could not launch"), link_);
    return false;
}

void ShareDialog::copyLink() {
    // The clipboard gets exactly the link shown in the label.
    QApplication::clipboard()->setText(link_);
    messages().showConfirmation(QStringLiteral("Copied to your clipboard !"));
}

// ---------------------------------------------------------------------------------------------

FooterPanel::FooterPanel(std::function<void()> onImportUid, QWidget* parent)
    : FooterPanel(std::move(onImportUid), Services{}, parent) {}

FooterPanel::FooterPanel(std::function<void()> onImportUid, Services services, QWidget* parent)
    : QWidget(parent), onImportUid_(std::move(onImportUid)), services_(services) {
    setObjectName("footerPanel");
    // Registered under its panel key so that other code can look the footer up.
    registerPanel(PanelKey::footerPanel, this);

    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addSpacing(10);

    auto* row = new QWidget(this);
    auto* wrap = new WrapLayout(row, 10, 10);
    wrap->setContentsMargins(10, 0, 10, 0);
    share_ = new ActionButton(ActionIcon::share, QStringLiteral("Share Build"), row);
    import_ = new ActionButton(ActionIcon::playlist, QStringLiteral("Import from uid"), row);
    paste_ = new ActionButton(ActionIcon::paste, QStringLiteral("Paste Build"), row);
    save_ = new ActionButton(ActionIcon::save, QStringLiteral("Save Build"), row);
    // The buttons enter the wrapping row in this order, ahead of the two scale boxes.
    for (QWidget* w : {static_cast<QWidget*>(share_), static_cast<QWidget*>(import_), static_cast<QWidget*>(paste_),
                       static_cast<QWidget*>(save_)})
        wrap->addWidget(w);
    // scaleBox() fills the label, slider and value pointers of each ScaleBox; the connections
    // below use them, so this must run first.
    for (ScaleBox& scale : scales_) wrap->addWidget(scaleBox(scale));
    col->addWidget(row);

    credit_ = selectableText(this, 12);
    credit_->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: 12px;").arg(argb(qm::palette::grey.shade(700)).name()));
    credit_->setAlignment(Qt::AlignCenter);
    col->addSpacing(6);
    col->addWidget(credit_);

    connect(share_, &QPushButton::clicked, this, &FooterPanel::shareBuild);
    connect(import_, &QPushButton::clicked, this, &FooterPanel::importFromUid);
    connect(paste_, &QPushButton::clicked, this, &FooterPanel::pasteBuild);
    connect(save_, &QPushButton::clicked, this, &FooterPanel::saveBuild);
    // Each lambda captures its own setter, so moving a slider writes straight into GlobalState.
    for (std::size_t i = 0; i < scales_.size(); ++i)
        connect(scales_[i].slider, &QSlider::valueChanged, this,
                [set = kScales[i].set](int v) { (qm::GlobalState::instance().*set)(v); });

    connect(&StateBridge::instance(), &StateBridge::changed, this, &FooterPanel::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &FooterPanel::retranslate);
    // Sets the initial texts and slider values before any signal arrives.
    retranslate();
    refresh();
}

// Without an injected service the app-wide singleton is used; the HTTP client below works the same
// way.
Preferences& FooterPanel::prefs() const { return services_.prefs ? *services_.prefs : Preferences::instance(); }

HttpClient& FooterPanel::http() const { return services_.http ? *services_.http : HttpClient::instance(); }

QWidget* FooterPanel::scaleBox(ScaleBox& scale) {
    auto* box = new QWidget(this);
    // A fixed width makes each scale box wrap as one unit in the row.
    box->setFixedWidth(300);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    scale.label = selectableText(box, 15);
    scale.slider = new QSlider(Qt::Horizontal, box);
    // Whole scales from 1 to 10, one per step and per page.
    scale.slider->setRange(1, 10);
    scale.slider->setSingleStep(1);
    scale.slider->setPageStep(1);
    scale.slider->setStyleSheet(sliderStyle());
    scale.slider->setCursor(Qt::PointingHandCursor);
    scale.value = new QLabel(box);
    // Right-aligned and wide enough for "10".
    scale.value->setFixedWidth(22);
    scale.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    scale.value->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: 14px;").arg(argb(qm::palette::grey.shade(700)).name()));
    row->addWidget(scale.label);
    row->addWidget(scale.slider, 1);
    row->addWidget(scale.value);
    return box;
}

void FooterPanel::refresh() {
    const auto& gs = qm::GlobalState::instance();
    for (std::size_t i = 0; i < scales_.size(); ++i) {
        const int v = (gs.*kScales[i].get)();
        // Blocking signals keeps setValue() from firing valueChanged, which would write the same
        // value back into GlobalState during the refresh.
        const QSignalBlocker block(scales_[i].slider);
        scales_[i].slider->setValue(v);
        scales_[i].value->setText(QString::number(v));
    }
}

void FooterPanel::retranslate() {
    // Labels are re-read from their keys on every language change.
    for (std::size_t i = 0; i < scales_.size(); ++i) scales_[i].label->setText(tl(kScales[i].key));
    credit_->setText(tl(QString::fromUtf8(kCreditKey)));
}

void FooterPanel::shareBuild() {
    // uploading_ is cleared only in the response callback, so a second click while a request is
    // running does nothing.
    if (uploading_) {
        qm::logger().i("an upload is already running");
        return;
    }
    const QString token = appSettings().uploadToken;
    // Without a token no request is built or sent.
    if (token.isEmpty()) {
        qm::logger().e("share: no upload token is configured");
        messages().showError(QStringLiteral("Sharing is not available: no upload token is configured."));
        return;
    }
    QByteArray body;
    // Exporting the build or serialising it may throw; any exception here aborts the share with an
    // error message.
    try {
        nlohmann::ordered_json request;
        request["data"]["character"] = qm::vars().currentcharacter;
        request["data"]["buildinfo"] = exportBuildText();
        // ordered_json keeps "character" before "buildinfo" in the sent text.
        body = QByteArray::fromStdString(request.dump());
    } catch (const std::exception& e) {
        qm::logger().e(std::string("share: ") + e.what());
        messages().showError(QStringLiteral("Error:"), QString::fromStdString(e.what()));
        return;
    }
    const HttpHeaders headers{{"content-type", "application/json; charset=UTF-8"},
                              {"Authorization", "Bearer " + token.toLatin1()}};
    // The flag is set only once the body has been built, so the early returns above never leave it
    // stuck.
    uploading_ = true;
    requestWithProgress(http(), "POST", QUrl(appSettings().contentUrl("/api/dbuilds/")), headers, body,
                        QStringLiteral("Failed to post"), [this](const HttpResponse& r) {
        uploading_ = false;
        // At most the first 2000 characters of the answer are logged.
        qm::logger().i("share answer: " + r.body.left(2000).toStdString());
        if (!r.ok()) {
            emit uploadFinished(false);
            return;
        }
        // An answer without a valid id counts as a failed upload even when the HTTP status was
        // fine.
        const nlohmann::json answer = parseAnswer(r.body);
        const std::optional<QString> id = shareIdOf(answer);
        if (!id) {
            messages().showError(QStringLiteral("The server's answer holds no valid share id."));
            emit uploadFinished(false);
            return;
        }
        showSimpleDialogs(*id);
        emit uploadFinished(true);
    }, this);
}

ShareDialog* FooterPanel::showSimpleDialogs(const QString& id) {
    // An open share dialog is dismissed before the new one opens.
    if (shareDialog_) shareDialog_->dismiss();
    shareDialog_ = new ShareDialog(id, this);
    shareDialog_->open();
    return shareDialog_;
}

void FooterPanel::importFromUid() {
    if (onImportUid_) onImportUid_();
}

void FooterPanel::pasteBuild() {
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard is only logged; no refresh follows.
    if (text.isEmpty()) {
        qm::logger().i("paste: the clipboard holds no text");
        return;
    }
    // The clipboard may hold anything the user copied; only its size goes to the log.
    qm::logger().i("paste: " + std::to_string(text.size()) + " characters, device locale " +
                   QLocale::system().name().toStdString());
    try {
        const QString code = appSettings().spoilerCode;
        // An empty configured code never matches, so the mode cannot be turned on by pasting an
        // empty string.
        if (!code.isEmpty() && text == code) {
            qm::vars().spoilermode = true;
            qm::logger().i("spoilermode:true");
            messages().showMode(QStringLiteral("Unreleased Content Mode Activated"));
        } else if (auto* buffPanel = panelAs<BuffPanel>(PanelKey::buffPanel)) {
            const QByteArray utf8 = text.toUtf8();
            // The limit is measured in UTF-8 bytes, not characters; exceeding it throws into the
            // catch below, which shows the error.
            if (static_cast<std::size_t>(utf8.size()) > qm::kMaxSavedBuildBytes)
                throw std::runtime_error("Not a build: the text is larger than 64 KiB (" +
                                         std::to_string(utf8.size()) + " bytes)");
            buffPanel->setBuild(text);
        } else {
            qm::logger().i("paste: the options panel is not there; nothing applied");
        }
    } catch (const std::exception& e) {
        qm::logger().i(std::string("paste failed: ") + e.what());
        messages().showError(QStringLiteral("Error:"), QString::fromStdString(e.what()));
    }
    // Runs after every outcome, including errors, so the sliders show whatever state the paste
    // left behind.
    refresh();
}

void FooterPanel::saveBuild() {
    try {
        const std::optional<QStringList> stored = prefs().getBuildList(prefkeys::items);
        // An unreadable list stops the save, so the stored builds are not replaced by a list that
        // holds only the new one.
        if (!stored) throw std::runtime_error("the saved builds could not be read; they are kept and nothing was saved");
        QStringList items = *stored;
        qm::logger().i("items: " + std::to_string(items.size()) + " saved builds");
        // A list already above kMaxSavedBuilds keeps its length: the entry at index 1 is removed
        // and one is appended, while index 0 stays.
        if (items.size() > kMaxSavedBuilds) items.removeAt(1);
        items.append(QString::fromStdString(exportBuildText()));
        // A failed write is reported as an error, like a failed read.
        if (!prefs().setBuildList(prefkeys::items, items)) throw std::runtime_error("the saved builds could not be written");
    } catch (const std::exception& e) {
        qm::logger().e(std::string("save failed: ") + e.what());
        messages().showError(QStringLiteral("Error:"), QString::fromStdString(e.what()));
        return;
    }
    // The confirmation is reached only when both the read and the write succeeded.
    messages().showConfirmation(QStringLiteral("Your build is saved.Please check your saved builds in Panel Dojo"));
}

}  // namespace qm::app
