#pragma once
// A drawer over the left edge of its parent: a dimmed scrim over the page and the drawer's
// content beside it. A tap on the scrim closes it.
#include <QWidget>

namespace qm::app {

class Drawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 304;
    Drawer(QWidget* content, QWidget* parent);
    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    QWidget* content() const { return content_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void place();
    QWidget* content_;
};

}  // namespace qm::app
