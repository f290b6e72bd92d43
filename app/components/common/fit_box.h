#pragma once
// Shows one widget at its natural size, scaled down (never up) to fit the width it is given, and
// keeps it fully usable: clicks, drags and keys reach the scaled widget. Its height follows the
// scale. Widgets inside do not inherit style sheets from outside the box: style them directly.
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace qm::app {

class FitBox : public QGraphicsView {
    Q_OBJECT
public:
    explicit FitBox(QWidget* child, QWidget* parent = nullptr);
    QWidget* child() const { return child_; }
    // The factor the child is drawn at now (1 when it fits).
    double scale() const { return scale_; }
    // The scale for a given width.
    double scaleFor(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    QSize natural() const;

    QWidget* child_;
    QGraphicsProxyWidget* proxy_;
    double scale_ = 1;
};

}  // namespace qm::app
