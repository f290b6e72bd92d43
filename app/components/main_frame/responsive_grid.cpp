/*
 * Lays widgets out on a 12-column row grid whose spans depend on a width tier. Each widget's span
 * for the window width decides its row, and rows stack top to bottom with the spacing between
 * them. items_ and spans_ are parallel lists that every add and take keeps in step. setWindowWidth
 * makes the tier follow the window instead of the laid-out width.
 */
#include "components/main_frame/responsive_grid.h"

#include <QWidget>
#include <QWidgetItem>

namespace qm::app {

// The tier bounds are 576, 768, 992 and 1200 px: a 1000 px width falls in lg.
int ColumnSpans::forWidth(int w) const {
    if (w < 576) return xs;
    if (w < 768) return sm;
    if (w < 992) return md;
    if (w < 1200) return lg;
    return xl;
}

ResponsiveGridLayout::ResponsiveGridLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

ResponsiveGridLayout::~ResponsiveGridLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void ResponsiveGridLayout::addWidget(QWidget* w, ColumnSpans spans) {
    addChildWidget(w);
    items_.append(new QWidgetItem(w));
    spans_.append(spans);
    invalidate();
}

void ResponsiveGridLayout::setWindowWidth(int width) {
    if (width == windowWidth_) return;
    windowWidth_ = width;
    invalidate();
}

void ResponsiveGridLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    spans_.append(ColumnSpans{});
}

QLayoutItem* ResponsiveGridLayout::itemAt(int index) const { return index >= 0 && index < count() ? items_[index] : nullptr; }

QLayoutItem* ResponsiveGridLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    spans_.removeAt(index);
    return items_.takeAt(index);
}

// A widget opens a new row when it would push the row past 12 columns, unless the row is still
// empty. Spans 6, 6, 6 give rows 0, 0, 1, and a single span over 12 keeps a row to itself.
QList<int> ResponsiveGridLayout::rowsOf(int windowWidth) const {
    QList<int> rows;
    int row = 0;
    int sum = 0;
    for (const ColumnSpans& s : spans_) {
        const int span = s.forWidth(windowWidth);
        if (sum + span > 12 && sum > 0) {
            ++row;
            sum = 0;
        }
        sum += span;
        rows.append(row);
    }
    return rows;
}

int ResponsiveGridLayout::doLayout(const QRect& rect, bool apply) const {
    // A negative windowWidth_ lets the rectangle's own width pick the tier.
    const int tierWidth = windowWidth_ >= 0 ? windowWidth_ : rect.width();
    const QList<int> rows = rowsOf(tierWidth);
    const int gap = std::max(0, spacing());
    int y = rect.y();
    int x = rect.x();
    int rowHeight = 0;
    int currentRow = 0;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = items_[i];
        if (rows[i] != currentRow) {
            y += rowHeight + (rowHeight > 0 ? gap : 0);
            x = rect.x();
            rowHeight = 0;
            used = 0;
            currentRow = rows[i];
        }
        const int span = spans_[i].forWidth(tierWidth);
        // Integer columns that end exactly at the row's right edge.
        const int left = rect.x() + rect.width() * used / 12;
        const int right = rect.x() + rect.width() * (used + span) / 12;
        used += span;
        // Each column keeps half a gap on either side.
        x = left + gap / 2;
        const int w = std::max(0, right - left - gap);
        // An empty item still uses up its columns, so later widgets keep their places.
        if (item->isEmpty()) continue;
        const int h = item->hasHeightForWidth() ? std::max(item->heightForWidth(w), item->minimumSize().height())
                                                : item->sizeHint().height();
        const int bounded = std::clamp(h, item->minimumSize().height(), item->maximumSize().height());
        if (apply) item->setGeometry(QRect(x, y, w, bounded));
        rowHeight = std::max(rowHeight, bounded);
    }
    return y + rowHeight - rect.y();
}

int ResponsiveGridLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    return doLayout(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

void ResponsiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect.marginsRemoved(contentsMargins()), true);
}

QSize ResponsiveGridLayout::sizeHint() const {
    // Without a positive window width, the hint is measured at 800 px.
    const int w = windowWidth_ > 0 ? windowWidth_ : 800;
    return {w, heightForWidth(w)};
}

QSize ResponsiveGridLayout::minimumSize() const { return {0, 0}; }

}  // namespace qm::app
