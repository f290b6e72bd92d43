#pragma once
// A switch: a rounded track with a round thumb that stands right (in the theme's primary
// colour) when on and left (grey) when off. Toggling emits QAbstractButton::toggled.
#include <QAbstractButton>
#include <QColor>

namespace qm::app {

class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);
    void setActiveColor(const QColor& color);
    QSize sizeHint() const override { return {40, 24}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor active_ = QColor(0x21, 0x96, 0xF3);
};

}  // namespace qm::app
