/*
 * Builds the drawer's entries. DrawerTile lays out one row: an optional leading widget, a column
 * holding the title and an optional subtitle, and an optional trailing widget. Its mouse and key
 * handlers all lead to tap(), which emits tapped() only while the tile is enabled. restyle()
 * recolours the labels and repaints the hover shade whenever the enabled or hover state changes.
 * SectionHeader stacks an inset divider over a bold label.
 */
#include "components/side_panel/drawer_tile.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace qm::app {

namespace {
// Alpha 0xDE is 222 of 255, the same 0.87 that the section header's label uses.
const QColor kText(0, 0, 0, 0xDE);
const QColor kDisabled(0, 0, 0, 0x61);
const QColor kSubtitle(0x75, 0x75, 0x75);

// Writes the alpha as QColor::alpha returns it, from 0 to 255.
QString css(const QColor& c) { return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()); }
}  // namespace

DrawerTile::DrawerTile(QWidget* leading, const QString& title, QWidget* parent) : QFrame(parent), leading_(leading) {
    setObjectName("drawerTile");
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(16, 6, 16, 6);
    row_->setSpacing(0);
    if (leading_) {
        leading_->setParent(this);
        // Clicks pass through the leading widget to the tile, so a press on the icon still counts
        // toward a tap.
        leading_->setAttribute(Qt::WA_TransparentForMouseEvents);
        row_->addWidget(leading_, 0, Qt::AlignVCenter);
        row_->addSpacing(16);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setWordWrap(true);
    QFont f = title_->font();
    f.setPixelSize(15);
    title_->setFont(f);
    setTitle(title);
    texts->addWidget(title_);
    row_->addLayout(texts, 1);
    restyle();
}

void DrawerTile::setSubtitle(const QString& text, const QColor& color, int pixelSize) {
    if (!subtitle_) {
        subtitle_ = new QLabel(this);
        subtitle_->setWordWrap(true);
        // The row's last item is the text column only until setTrailing appends its spacing and
        // widget, so the first subtitle has to be set before a trailing widget.
        static_cast<QVBoxLayout*>(row_->itemAt(row_->count() - 1)->layout())->addWidget(subtitle_);
    }
    subtitle_->setText(text);
    // An invalid colour, the default argument, falls back to the grey kSubtitle.
    subtitleColor_ = color.isValid() ? color : kSubtitle;
    QFont f = subtitle_->font();
    f.setPixelSize(pixelSize);
    subtitle_->setFont(f);
    // A second line of text raises the minimum height from 48 to 64.
    setMinimumHeight(64);
    restyle();
}

void DrawerTile::setTrailing(QWidget* trailing) {
    row_->addSpacing(8);
    row_->addWidget(trailing, 0, Qt::AlignVCenter);
}

void DrawerTile::setTitle(const QString& title) {
    // title() returns the text as given, so lookups by title never see the zero-width space added
    // below.
    titleText_ = title;
    // A long title may also break after a colon ("Datasource:International").
    title_->setText(QString(title).replace(QLatin1Char(':'), QStringLiteral(":\u200B")));
}

QString DrawerTile::subtitle() const { return subtitle_ ? subtitle_->text() : QString(); }

void DrawerTile::tap() {
    if (isEnabled()) emit tapped();
}

void DrawerTile::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QFrame::mousePressEvent(event);
}

void DrawerTile::mouseReleaseEvent(QMouseEvent* event) {
    // pressed_ is cleared on every release; a tap needs a left-button press on the tile and a
    // left-button release inside it.
    const bool inside = rect().contains(event->position().toPoint());
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && inside && event->button() == Qt::LeftButton) tap();
}

void DrawerTile::keyPressEvent(QKeyEvent* event) {
    // These keys are consumed here; all others go on to QFrame.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) return tap();
    QFrame::keyPressEvent(event);
}

void DrawerTile::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) restyle();
}

void DrawerTile::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    restyle();
    QFrame::enterEvent(event);
}

void DrawerTile::leaveEvent(QEvent* event) {
    hovered_ = false;
    restyle();
    QFrame::leaveEvent(event);
}

// Palettes and fonts rather than style sheets: the drawer builds some fifty tiles at a time.
void DrawerTile::restyle() {
    const bool on = isEnabled();
    auto colour = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        // The Disabled group is set too, so a disabled label shows kDisabled rather than the
        // palette's own disabled grey.
        p.setColor(QPalette::Disabled, QPalette::WindowText, c);
        l->setPalette(p);
    };
    colour(title_, on ? kText : kDisabled);
    if (subtitle_) colour(subtitle_, on ? subtitleColor_ : kDisabled);
    if (leading_) leading_->setEnabled(on);
    update();
}

void DrawerTile::paintEvent(QPaintEvent* event) {
    if (hovered_ && isEnabled()) {
        QPainter p(this);
        // Alpha 13 of 255 gives a faint shade under the contents; a disabled tile gets none.
        p.fillRect(rect(), QColor(0, 0, 0, 13));
    }
    QFrame::paintEvent(event);
}

SectionHeader::SectionHeader(const QString& text, const QColor& primary, QWidget* parent) : QWidget(parent) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 5, 0, 5);
    col->setSpacing(2);
    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    QColor half = primary;
    half.setAlphaF(0.5);
    divider->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(css(half)));
    auto* dividerRow = new QHBoxLayout;
    dividerRow->setContentsMargins(20, 0, 20, 0);
    dividerRow->addWidget(divider);
    col->addLayout(dividerRow);
    label_ = new QLabel(text, this);
    label_->setStyleSheet("color: rgba(0,0,0,0.87); font-size: 14px; font-weight: 600; background: transparent;");
    label_->setContentsMargins(22, 0, 22, 0);
    col->addWidget(label_);
}

QString SectionHeader::text() const { return label_->text(); }

}  // namespace qm::app
