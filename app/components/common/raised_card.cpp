/*
 * Paints a rounded white card with a hand-drawn shadow around one centred child. A left press
 * followed by a release inside the card becomes tapped(). pictureCard sizes a contained picture to
 * fit inside the card's padding, its shadow and a further 2 px.
 */
#include "components/common/raised_card.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qm::app {

namespace {
// The shadow is painted, not a graphics effect: effects do not draw inside a FitBox.
constexpr int kShadow = 2;
constexpr double kRadius = 4;
}  // namespace

RaisedCard::RaisedCard(QWidget* child, QWidget* parent, int padding) : QFrame(parent) {
    setObjectName("raisedCard");
    setAttribute(Qt::WA_TranslucentBackground);
    auto* col = new QVBoxLayout(this);
    // The margins add the shadow band to the padding, shifted 1 px down to match the face that
    // paintEvent draws.
    col->setContentsMargins(padding + kShadow, padding + kShadow - 1, padding + kShadow, padding + kShadow + 1);
    col->setSpacing(0);
    if (child) col->addWidget(child, 0, Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void RaisedCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The face sits 2 px in at the sides, 1 px at the top and 3 px at the bottom, leaving room for
    // the lower shadow.
    const QRectF card = QRectF(rect()).adjusted(kShadow, kShadow - 1, -kShadow, -kShadow - 1);
    // A soft shadow below: a few widening, fading outlines.
    for (int i = kShadow; i >= 1; --i) {
        QPainterPath shade;
        // Each ring is i px wider than the face and shifted 1 px down. The rings overlap, so the
        // shade darkens toward the face.
        shade.addRoundedRect(card.adjusted(-i, -i + 1, i, i + 1), kRadius + i, kRadius + i);
        p.fillPath(shade, QColor(0, 0, 0, 22));
    }
    QPainterPath face;
    face.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(face, Qt::white);
}

void RaisedCard::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Accepting the press makes this card, not its parent, receive the matching release.
    event->setAccepted(pressed_);
}

void RaisedCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton && inside) emit tapped();
    pressed_ = false;
}

ImageView* containedPicture(int side, QWidget* parent) {
    ImageOptions o;
    o.width = side;
    o.height = side;
    o.fit = ImageFit::contain;
    return getImageComponent({}, o, {}, parent);
}

RaisedCard* pictureCard(int side, ImageView** picture, QWidget* parent) {
    constexpr int padding = 4;
    // Example: side 64 gives a picture of 64 − 2·(4 + 2) − 2 = 50 px.
    ImageView* pic = containedPicture(side - 2 * (padding + kShadow) - 2);
    auto* card = new RaisedCard(pic, parent, padding);
    card->setFixedSize(side, side);
    if (picture) *picture = pic;
    return card;
}

}  // namespace qm::app
