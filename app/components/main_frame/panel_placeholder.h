#pragma once
// Places of the main frame's panels.
//
// FramePanel: the base a grid panel may derive from to decide how it uses the column height h
// that the main frame hands every panel on each layout change. Panels that are plain widgets
// get the default: the fixed height h while the window is wider than 1200 px, else their
// natural height.
//
// PanelPlaceholder: an empty framed panel with its title, standing in the place of a panel
// whose content is not built yet (the attribute column's four result panels, the buff panel).
#include <QFrame>
#include <QString>

class QLabel;
class QVBoxLayout;

namespace qm::app {

class FramePanel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    // h: the column height; windowWidth: the window's width.
    virtual void setColumnHeight(double h, int windowWidth);
};

// The default rule for any widget: fixed h above 1200 px, natural height otherwise.
void applyColumnHeight(QWidget* panel, double h, int windowWidth);

class PanelPlaceholder : public FramePanel {
    Q_OBJECT
public:
    // `title` is a translation key; it follows the language.
    explicit PanelPlaceholder(const QString& title, QWidget* parent = nullptr);
    QString titleKey() const { return titleKey_; }
    QString shownTitle() const;
    // Where hosted widgets go (below the title).
    QVBoxLayout* body() const { return body_; }
    void setColumnHeight(double h, int windowWidth) override;

private:
    void retranslate();
    QString titleKey_;
    QLabel* title_;
    QVBoxLayout* body_;
};

}  // namespace qm::app
