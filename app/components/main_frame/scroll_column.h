#pragma once
// Vertically scrolling columns.
//
// columnScrollArea: a scroll area for one column of content: no frame, the content as wide as
// the view and never a sideways scroll bar. Its view is see-through, so the background of the
// panel behind it shows.
//
// ScrollColumn: a grid panel that stacks its entries in such a scroll area over a background
// colour. While the window is wider than 1200 px it takes the column height h and its content
// scrolls; otherwise it stands at the natural height of its content, without a scroll bar, and
// measures again whenever the content's layout changes (rows scaled to fit settle only once
// they know their width).
//
//     auto* col = new ScrollColumn(background, QMargins(8, 8, 8, 8), 8);
//     col->column()->addWidget(card);
//     col->column()->addStretch(1);
#include <QColor>
#include <QMargins>

#include "components/main_frame/panel_placeholder.h"

class QScrollArea;
class QVBoxLayout;

namespace qm::app {

QScrollArea* columnScrollArea(QWidget* parent);

class ScrollColumn : public FramePanel {
    Q_OBJECT
public:
    ScrollColumn(const QColor& background, const QMargins& margins, int spacing, QWidget* parent = nullptr);

    // Where the entries go, top to bottom.
    QVBoxLayout* column() const { return column_; }
    QScrollArea* scrollArea() const { return scroll_; }

    void setColumnHeight(double h, int windowWidth) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitNaturalHeight();

    QColor background_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* column_;
    bool wide_ = false;
};

}  // namespace qm::app
