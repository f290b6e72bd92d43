#pragma once
// A drop-down button: it shows the selected item's text and, when pressed, a menu of the items.
// The menu is a window of its own, so it opens in full also from inside a FitBox. Choosing an
// item reports its value through activated(); the owner stores it and selects it again.
#include <QString>
#include <QStringList>
#include <QToolButton>

class QMenu;

namespace qm::app {

class DropDown : public QToolButton {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent = nullptr);
    ~DropDown() override;

    // Items as (text, value). Keeps the selection when its value is still there.
    void setItems(const QList<QPair<QString, QString>>& items);
    int count() const { return int(items_.size()); }
    QString itemText(int i) const { return items_.value(i).first; }
    QString itemValue(int i) const { return items_.value(i).second; }
    // Selects the item of `value`; none (an empty button) when no item has it.
    void setCurrentValue(const QString& value);
    // -1 when none is selected.
    int currentIndex() const { return current_; }
    QString currentText() const { return current_ < 0 ? QString() : itemText(current_); }
    // What choosing item i does (as a click in the menu).
    void choose(int i);
    // Where the menu opens: under the button as it is drawn on the screen.
    QPoint menuPosition() const;
    // The menu while it is open (made on first use).
    QMenu* menu() const { return menu_; }

signals:
    void activated(const QString& value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMenu();
    void refreshText();

    QList<QPair<QString, QString>> items_;
    int current_ = -1;
    QMenu* menu_ = nullptr;
};

}  // namespace qm::app
