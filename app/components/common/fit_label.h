#pragma once
// A one-line text that is centred and scaled down (never up) to fit its width.
#include <QColor>
#include <QWidget>

namespace qm::app {

class FitLabel : public QWidget {
    Q_OBJECT
public:
    explicit FitLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return text_; }
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    void setPixelSize(int px);
    // The factor the text is drawn at now (1 when it fits).
    double scale() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    QColor color_ = Qt::black;
    int pixelSize_ = 15;
};

}  // namespace qm::app
