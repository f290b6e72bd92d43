#pragma once
// A white card with rounded corners and a soft shadow that holds one widget and reports taps.
// The shadow takes 2 px on each side inside the card's size.
#include <QFrame>

#include "platform/image_component.h"

namespace qm::app {

class RaisedCard : public QFrame {
    Q_OBJECT
public:
    // `child` may be null (fill the card's layout yourself).
    explicit RaisedCard(QWidget* child = nullptr, QWidget* parent = nullptr, int padding = 4);
    // A tap is a press and a release inside the card.
    void tap() { emit tapped(); }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A picture `side` px square, scaled to fit inside (no source yet: setSource it).
ImageView* containedPicture(int side, QWidget* parent = nullptr);
// A raised card `side` px square holding a contained picture as large as fits; the picture is
// returned through `picture` when asked for.
RaisedCard* pictureCard(int side, ImageView** picture = nullptr, QWidget* parent = nullptr);

}  // namespace qm::app
