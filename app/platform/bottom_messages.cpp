/*
 * Drives a single message bar over the bottom edge of a host widget. show records the message
 * state, builds the bar lazily as a child of the host, colours and places it, and starts a
 * single-shot timer that hides it. hideCurrent is the one ending shared by the timer, the close
 * button and hideProgress. An event filter on the host places the bar again after each resize, and
 * a language change rebuilds the text from the stored key.
 */
#include "platform/bottom_messages.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "platform/localization.h"
#include "platform/theme.h"
#include "utils/palette.h"

namespace qm::app {

BottomMessages& messages() { return BottomMessages::instance(); }

BottomMessages& BottomMessages::instance() {
    static BottomMessages* m = new BottomMessages();  // lives as long as the program
    return *m;
}

BottomMessages::BottomMessages() {
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &BottomMessages::hideCurrent);
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        if (label_ && kind_ != MessageKind::none) label_->setText(composed());
    });
}

void BottomMessages::attach(QWidget* host) {
    if (host_) host_->removeEventFilter(this);
    // The old host's bar is dropped and rebuilt on demand under the new host. The current message
    // is forgotten without a messageHidden signal.
    if (bar_) bar_->deleteLater();
    bar_ = nullptr;
    host_ = host;
    if (host_) host_->installEventFilter(this);
    kind_ = MessageKind::none;
}

QWidget* BottomMessages::bar() const { return bar_.data(); }

void BottomMessages::ensureBar() {
    // Without a host no bar is made, yet show still records the state and starts the timer.
    if (bar_ || !host_) return;
    bar_ = new QFrame(host_);
    bar_->setObjectName("bottomMessage");
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(16, 6, 8, 6);
    label_ = new QLabel(bar_);
    label_->setWordWrap(true);
    label_->setStyleSheet("color: white; font-size: 14px;");
    close_ = new QToolButton(bar_);
    close_->setText(QStringLiteral("×"));
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    close_->setStyleSheet("QToolButton { color: white; font-size: 18px; border: none; padding: 4px 10px; }");
    connect(close_, &QToolButton::clicked, this, &BottomMessages::hideCurrent);
    row->addWidget(label_, 1);
    row->addWidget(close_, 0);
    bar_->hide();
}

void BottomMessages::place() {
    if (!bar_ || !host_) return;
    const int w = host_->width();
    bar_->setFixedWidth(w);
    bar_->adjustSize();
    // The height is at least 48 px and grows with wrapped text; raise keeps the bar above siblings
    // added later.
    const int h = std::max(48, bar_->sizeHint().height());
    bar_->setGeometry(0, host_->height() - h, w, h);
    bar_->raise();
}

bool BottomMessages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host_ && event->type() == QEvent::Resize) place();
    // The resize still reaches the host, because the filter only observes it.
    return QObject::eventFilter(watched, event);
}

QString BottomMessages::composed() const { return detail_.isEmpty() ? tl(key_) : tl(key_) + " " + detail_; }

int BottomMessages::show(MessageKind kind, const QString& key, const QColor& color, int durationMs,
                         const QString& detail) {
    // A replaced message reports its end before the new id is taken; ids start at 1 and only
    // increase.
    if (kind_ != MessageKind::none) emit messageHidden(id_);
    kind_ = kind;
    key_ = key;
    detail_ = detail;
    color_ = color;
    durationMs_ = durationMs;
    id_ = nextId_++;
    ensureBar();
    if (bar_) {
        label_->setText(composed());
        bar_->setStyleSheet(QStringLiteral("QFrame#bottomMessage { background: %1; }").arg(color.name()));
        place();
        bar_->show();
    }
    timer_->start(durationMs);
    emit messageShown(id_);
    return id_;
}

int BottomMessages::showError(const QString& text, const QString& detail) {
    return show(MessageKind::error, text, argb(qm::palette::red.primary()), kOneDayMs, detail);
}

int BottomMessages::showProgress(const QString& text) {
    return show(MessageKind::progress, text, argb(qm::palette::blue.primary()), kOneDayMs);
}

int BottomMessages::showConfirmation(const QString& text, int durationMs) {
    return show(MessageKind::confirmation, text, ThemeSwitcher::instance().current().primary, durationMs);
}

int BottomMessages::showMode(const QString& text) {
    return show(MessageKind::mode, text, argb(qm::palette::red.primary()), kOneDayMs);
}

void BottomMessages::hideProgress(int id) {
    // The id check keeps a slow request from hiding a newer progress message or a message of
    // another kind.
    if (kind_ == MessageKind::progress && id_ == id) hideCurrent();
}

void BottomMessages::hideCurrent() {
    if (kind_ == MessageKind::none) return;
    timer_->stop();
    const int id = id_;
    kind_ = MessageKind::none;
    if (bar_) bar_->hide();
    emit messageHidden(id);
}

QString BottomMessages::currentText() const { return kind_ == MessageKind::none ? QString() : composed(); }

}  // namespace qm::app
