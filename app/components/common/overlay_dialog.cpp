/*
 * Builds a modal inside the window: a child of the anchor's window that paints a dark scrim, with
 * a white shadowed card holding a wrapped title over a scroll area whose content layout is body().
 * open() sets open_, sizes the card through place() and shows the dialog; place runs again
 * whenever the window resizes while the dialog is open. Every close goes through done, which acts
 * once, emits finished and deletes the dialog later.
 */
#include "components/common/overlay_dialog.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "components/common/raised_card.h"
#include "platform/localization.h"

namespace qm::app {

namespace {
// The smallest gap kept between the card and each window edge.
constexpr int kMargin = 24;
}

OverlayDialog::OverlayDialog(QWidget* anchor, const QString& titleKey)
    : QWidget(anchor ? anchor->window() : nullptr), titleKey_(titleKey) {
    setObjectName("overlayDialog");
    setFocusPolicy(Qt::StrongFocus);
    card_ = new QFrame(this);
    card_->setObjectName("dialogCard");
    card_->setStyleSheet("QFrame#dialogCard { background: white; border-radius: 8px; }");
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 90));
    card_->setGraphicsEffect(shadow);
    auto* col = new QVBoxLayout(card_);
    col->setContentsMargins(0, 20, 0, 12);
    col->setSpacing(12);
    title_ = new QLabel(card_);
    title_->setObjectName("dialogTitle");
    title_->setStyleSheet("QLabel#dialogTitle { color: #212121; font-size: 20px; padding: 0 24px; }");
    title_->setWordWrap(true);
    col->addWidget(title_);
    scroll_ = new QScrollArea(card_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
    content_ = new QWidget;
    body_ = new QVBoxLayout(content_);
    body_->setContentsMargins(16, 0, 16, 0);
    body_->setSpacing(4);
    scroll_->setWidget(content_);
    col->addWidget(scroll_, 1);
    if (parentWidget()) parentWidget()->installEventFilter(this);
    connect(&Localization::instance(), &Localization::languageChanged, this, &OverlayDialog::retranslate);
    retranslate();
    hide();
}

QPushButton* OverlayDialog::addChoice(const QSize& size, int cardSide, const QString& path,
                                      const PlaceholderSpec& spec, std::function<QString()> name,
                                      std::function<void()> onChoose) {
    auto* button = new QPushButton;
    button->setObjectName("choice");
    button->setFixedSize(size);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("QPushButton#choice { background: transparent; border: none; border-radius: 4px; }"
                          "QPushButton#choice:hover { background: rgba(0, 0, 0, 20); }"
                          "QLabel#choiceName { color: black; font-size: 16px; }");
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(10);
    ImageView* picture = nullptr;
    RaisedCard* card = pictureCard(cardSide, &picture, button);
    picture->setSource(path, spec);
    auto* label = new QLabel(name(), button);
    label->setObjectName("choiceName");
    label->setWordWrap(true);
    row->addWidget(card);
    row->addWidget(label, 1);
    // The card accepts the press itself, so without this link a press on the picture would not
    // click the button.
    connect(card, &RaisedCard::tapped, button, &QPushButton::click);
    connect(&Localization::instance(), &Localization::languageChanged, label, [label, name] { label->setText(name()); });
    connect(button, &QPushButton::clicked, this, [this, onChoose = std::move(onChoose)] {
        onChoose();
        // onChoose runs before done, so whatever it sets is already in place when finished fires.
        done(QStringLiteral("user1"));
    });
    body_->addWidget(button);
    return button;
}

QString OverlayDialog::titleText() const { return title_->text(); }

void OverlayDialog::retranslate() { title_->setText(tl(titleKey_)); }

void OverlayDialog::open() {
    open_ = true;
    place();
    show();
    raise();
    setFocus();
}

void OverlayDialog::place() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    // adjustSize comes first so the size hint counts widgets added to the body since the last
    // placement.
    content_->adjustSize();
    const QSize want = content_->sizeHint();
    const int barW = scroll_->verticalScrollBar()->sizeHint().width();
    // The width is the content's wish plus the scroll bar and 8 px, capped at the window less both
    // margins but never below 120. Example: content 300, bar 12, window 400 gives min(320, 352) =
    // 320.
    const int w = std::min(want.width() + barW + 8, std::max(120, width() - 2 * kMargin));
    // The chrome is the title's height plus the card layout's 20 px top margin, its 12 px bottom
    // margin and the 12 px spacing below the title.
    const int chrome = title_->sizeHint().height() + 20 + 12 + 12;
    // The height is capped the same way, so a tall body scrolls inside the card.
    const int h = std::min(want.height() + chrome + 4, std::max(120, height() - 2 * kMargin));
    card_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void OverlayDialog::done(const QString& result) {
    // This guard makes a second close, such as a tap while deletion is pending, do nothing, so
    // finished fires once.
    if (!open_) return;
    open_ = false;
    hide();
    emit finished(result);
    deleteLater();
}

void OverlayDialog::dismiss() { done(QString()); }

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && open_) place();
    return QWidget::eventFilter(watched, event);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    // A press that reaches the dialog from inside the card is ignored; only a press on the scrim
    // dismisses.
    if (!card_->geometry().contains(event->position().toPoint())) dismiss();
}

void OverlayDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return dismiss();
    QWidget::keyPressEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

}  // namespace qm::app
