#pragma once
// The drawer's list entries.
//
// DrawerTile: one entry: a leading widget (an icon or a picture), a title, an optional subtitle
// and an optional trailing widget. A tap (press and release inside, or Enter/Space) emits
// tapped() while the tile is enabled; a disabled tile is drawn grey.
//
// SectionHeader: a thin divider in the theme's primary colour at half opacity, then the
// header text in the theme's small title style.
#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;
class QHBoxLayout;

namespace qm::app {

class DrawerTile : public QFrame {
    Q_OBJECT
public:
    explicit DrawerTile(QWidget* leading, const QString& title, QWidget* parent = nullptr);

    void setSubtitle(const QString& text, const QColor& color = QColor(), int pixelSize = 12);
    void setTrailing(QWidget* trailing);
    void setTitle(const QString& title);
    QString title() const { return titleText_; }
    QString subtitle() const;
    QColor subtitleColor() const { return subtitleColor_; }
    QLabel* titleLabel() const { return title_; }
    QWidget* leading() const { return leading_; }
    // What a user's tap does (when enabled).
    void tap();

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QWidget* leading_;
    QLabel* title_;
    QString titleText_;
    QLabel* subtitle_ = nullptr;
    QColor subtitleColor_;
    QHBoxLayout* row_;
    bool pressed_ = false;
    bool hovered_ = false;
};

class SectionHeader : public QWidget {
    Q_OBJECT
public:
    SectionHeader(const QString& text, const QColor& primary, QWidget* parent = nullptr);
    QString text() const;

private:
    QLabel* label_;
};

}  // namespace qm::app
