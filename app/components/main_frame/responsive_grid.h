#pragma once
// A responsive grid row of 12 segments. Each column has a span per width tier (below 576,
// 768, 992, 1200 px, and 1200 px or more, measured on the window, not on the grid). Columns fill
// a row from left to right; a column whose span would bring the row above 12 starts a new row.
// Columns are aligned to the top of their row; a row is as high as its highest column.
#include <QLayout>
#include <QList>

namespace qm::app {

struct ColumnSpans {
    int xs = 12;  // below 576 px
    int sm = 12;  // below 768
    int md = 12;  // below 992
    int lg = 12;  // below 1200
    int xl = 12;  // 1200 and more
    int forWidth(int windowWidth) const;
};

class ResponsiveGridLayout : public QLayout {
public:
    explicit ResponsiveGridLayout(QWidget* parent = nullptr);
    ~ResponsiveGridLayout() override;

    void addWidget(QWidget* w, ColumnSpans spans);
    // The tier is chosen by this width (the window's); until set, the layout's own width.
    void setWindowWidth(int width);
    int windowWidth() const { return windowWidth_; }

    // Row of each column in the current tier (for tests and scrolling).
    QList<int> rowsOf(int windowWidth) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

private:
    int doLayout(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    QList<ColumnSpans> spans_;
    int windowWidth_ = -1;
};

}  // namespace qm::app
