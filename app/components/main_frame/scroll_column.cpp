/*
 * Builds the scroll area used for grid columns, and ScrollColumn, a panel that sizes one of them.
 * setColumnHeight takes the column height and the window width. Above 1200 px it fixes the panel
 * at that height, with a scroll bar as needed; otherwise it fixes the panel at the content's
 * natural height, and the event filter on the content re-measures after each layout change.
 */
#include "components/main_frame/scroll_column.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qm::app {

QScrollArea* columnScrollArea(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

ScrollColumn::ScrollColumn(const QColor& background, const QMargins& margins, int spacing, QWidget* parent)
    : FramePanel(parent), background_(background) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = columnScrollArea(this);
    // Off until setColumnHeight sees a window wider than 1200 px.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_ = new QWidget;
    column_ = new QVBoxLayout(content_);
    column_->setContentsMargins(margins);
    column_->setSpacing(spacing);
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(false);  // setWidget turns it on; the column paints its colour
    outer->addWidget(scroll_);
    content_->installEventFilter(this);
}

void ScrollColumn::setColumnHeight(double h, int windowWidth) {
    wide_ = windowWidth > 1200;
    if (wide_) {
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The cast drops the fraction: h = 612.7 fixes the panel at 612 px.
        setFixedHeight(static_cast<int>(h));
    } else {
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fitNaturalHeight();
    }
}

void ScrollColumn::fitNaturalHeight() {
    const int w = scroll_->viewport()->width();
    // A viewport of width 0, not yet laid out, falls back to the content's size hint.
    const int h = content_->hasHeightForWidth() && w > 0 ? content_->heightForWidth(w) : content_->sizeHint().height();
    // The second test makes the first call fix the panel even when its height already matches.
    if (h != height() || minimumHeight() != maximumHeight()) setFixedHeight(h);
}

bool ScrollColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::LayoutRequest && !wide_) fitNaturalHeight();
    return FramePanel::eventFilter(watched, event);
}

void ScrollColumn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
}

}  // namespace qm::app
