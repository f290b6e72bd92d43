/*
 * Places items in rows by their size hints: arrange() fills a row until the next item and its
 * spacing would pass the width, then opens a new row. The same pass places the items (setGeometry)
 * or only measures the height that a width needs (heightForWidth), so the two always agree. Empty
 * items take no room. The layout owns its items.
 */
#include "components/footer_panel/wrap_layout.h"

#include <QWidget>

namespace qm::app {

WrapLayout::WrapLayout(QWidget* parent, int spacing, int runSpacing)
    : QLayout(parent), spacing_(spacing), runSpacing_(runSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

// Takes items from the front until takeAt returns null, deleting each one.
WrapLayout::~WrapLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrapLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* WrapLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_[index] : nullptr; }

QLayoutItem* WrapLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize WrapLayout::minimumSize() const {
    QSize size;
    // The largest minimum of any single item, since any item can end up alone on a row.
    for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize WrapLayout::sizeHint() const {
    // One row when there is room for it.
    int width = 0, height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        width += (width ? spacing_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void WrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Run {
        QList<QLayoutItem*> items;
        int width = 0;
        int height = 0;
    };
    QList<Run> runs(1);
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        Run* run = &runs.last();
        // An item wider than the area still goes onto an empty row. For example, with width 100
        // and spacing 10, items of 60 and 50 need 120, so the 50 starts the second row.
        if (!run->items.isEmpty() && run->width + spacing_ + hint.width() > area.width()) {
            runs.append(Run{});
            run = &runs.last();
        }
        run->width += (run->items.isEmpty() ? 0 : spacing_) + hint.width();
        run->height = std::max(run->height, hint.height());
        run->items.append(item);
    }
    int y = area.y();
    for (const Run& run : runs) {
        if (run.items.isEmpty()) continue;
        if (apply) {
            // The row starts where its width leaves room against the right edge; a row wider than
            // the area starts at the left.
            int x = area.x() + std::max(0, area.width() - run.width);
            for (QLayoutItem* item : run.items) {
                const QSize hint = item->sizeHint();
                const int w = std::min(hint.width(), area.width());
                item->setGeometry(QRect(x, y + (run.height - hint.height()) / 2, w, hint.height()));
                x += w + spacing_;
            }
        }
        y += run.height + runSpacing_;
    }
    // Drops the run spacing added after the last row; with no rows the height is just the margins.
    const int used = y - area.y() - (y > area.y() ? runSpacing_ : 0);
    const QMargins m = contentsMargins();
    return used + m.top() + m.bottom();
}

}  // namespace qm::app
