/*
 * Covers the whole parent with a translucent scrim and places the content at its left edge, at
 * most kWidth wide. The parent's resizes re-place it while it is shown, and a press outside the
 * content hides it.
 */
#include "components/main_frame/drawer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qm::app {

Drawer::Drawer(QWidget* content, QWidget* parent) : QWidget(parent), content_(content) {
    content_->setParent(this);
    content_->setAutoFillBackground(true);
    // Lets eventFilter follow the parent's resizes; the parent is dereferenced here, so it must
    // not be null.
    parent->installEventFilter(this);
    hide();
}

void Drawer::place() {
    if (!parentWidget()) return;
    setGeometry(parentWidget()->rect());
    content_->setGeometry(0, 0, std::min(kWidth, width()), height());
}

void Drawer::open() {
    place();
    show();
    raise();
}

void Drawer::close() { hide(); }

bool Drawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) place();
    return QWidget::eventFilter(watched, event);
}

void Drawer::mousePressEvent(QMouseEvent* event) {
    if (!content_->geometry().contains(event->position().toPoint())) close();
}

void Drawer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

}  // namespace qm::app
