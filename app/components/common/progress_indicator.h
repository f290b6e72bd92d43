#pragma once
// A circular progress indicator: an arc turning endlessly in the given colour.
#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace qm::app {

class ProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ProgressIndicator(const QColor& color = Qt::white, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {48, 48}; }
    bool spinning() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    QColor color_;
    QVariantAnimation* anim_;
    double phase_ = 0;
};

}  // namespace qm::app
