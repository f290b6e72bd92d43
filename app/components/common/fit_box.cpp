/*
 * Puts one child widget into a graphics scene through a proxy and draws it scaled by the view's
 * transform, so input still reaches the child. natural() is the child's size hint raised to its
 * minimum hint. scaleFor turns a width into a factor of at most 1. fit() resizes the child to its
 * natural size, scales the view and fixes the view's height to match. fit runs on each resize and,
 * one event-loop turn later, after each layout request from the child.
 */
#include "components/common/fit_box.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QTimer>
#include <cmath>

namespace qm::app {

FitBox::FitBox(QWidget* child, QWidget* parent) : QGraphicsView(parent), child_(child) {
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet("QGraphicsView { background: transparent; border: none; }");
    viewport()->setAutoFillBackground(false);
    child_->setAttribute(Qt::WA_TranslucentBackground);
    child_->resize(child_->sizeHint());
    proxy_ = scene()->addWidget(child_);
    child_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Until a layout gives it its width, it stands at its natural size (a layout that asks the
    // height first then gets that of scale 1, never a sliver).
    child_->resize(natural());
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(natural())));
    setFixedHeight(natural().height());
}

QSize FitBox::natural() const { return child_->sizeHint().expandedTo(child_->minimumSizeHint()); }

double FitBox::scaleFor(int width) const {
    const QSize n = natural();
    // A child with no width, or a view with no width yet, draws at scale 1 instead of dividing by
    // zero.
    if (n.width() <= 0 || width <= 0) return 1;
    // Example: a natural width of 400 in a 300 px view gives 0.75, while in a 500 px view the min
    // keeps 1.
    return std::min(1.0, double(width) / n.width());
}

QSize FitBox::sizeHint() const { return natural(); }

QSize FitBox::minimumSizeHint() const { return {40, 10}; }

// Rounds up so a fractional scaled height never cuts off the last row. A natural height of 41 at
// 0.75 is 30.75, so this returns 31.
int FitBox::heightForWidth(int width) const { return int(std::ceil(natural().height() * scaleFor(width))); }

void FitBox::fit() {
    const QSize n = natural();
    child_->resize(n);
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(n)));
    scale_ = scaleFor(width());
    resetTransform();
    QGraphicsView::scale(scale_, scale_);
    const int h = int(std::ceil(n.height() * scale_));
    // Skips setFixedHeight when both limits already match, so a fit that changes nothing leaves
    // the size constraints untouched.
    if (minimumHeight() != h || maximumHeight() != h) setFixedHeight(h);
    // Centring on the scene keeps the child in the middle when the view is wider than the scaled
    // child.
    centerOn(scene()->sceneRect().center());
}

void FitBox::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

bool FitBox::eventFilter(QObject* watched, QEvent* event) {
    // The child's natural size changes with its texts (a language change): fit again.
    if (watched == child_ && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] { fit(); updateGeometry(); });
    return QGraphicsView::eventFilter(watched, event);
}

}  // namespace qm::app
