#include "components/common/drop_down.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>

namespace qm::app {

DropDown::DropDown(QWidget* parent) : QToolButton(parent) {
    setObjectName("dropDown");
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        "QToolButton#dropDown { background: transparent; border: none; border-bottom: 1px solid #9E9E9E;"
        " color: #212121; text-align: left; padding: 2px 16px 2px 2px; }");
    connect(this, &QToolButton::clicked, this, &DropDown::showMenu);
}

DropDown::~DropDown() { delete menu_; }

void DropDown::setItems(const QList<QPair<QString, QString>>& items) {
    const QString keep = current_ < 0 ? QString() : itemValue(current_);
    items_ = items;
    current_ = -1;
    if (!keep.isNull()) setCurrentValue(keep);
    refreshText();
}

void DropDown::setCurrentValue(const QString& value) {
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (itemValue(i) == value) found = i;
    if (found == current_) return;  // owners select on every refresh
    current_ = found;
    refreshText();
}

void DropDown::choose(int i) {
    if (i >= 0 && i < count()) emit activated(itemValue(i));
}

void DropDown::refreshText() {
    // The arrow is part of the text so it scales with the rest inside a FitBox; a long item is
    // elided to leave room for it.
    const QString arrow = QStringLiteral(" \u25BE");
    const int room = width() - 22 - fontMetrics().horizontalAdvance(arrow);
    setText(fontMetrics().elidedText(currentText(), Qt::ElideRight, std::max(room, 10)) + arrow);
    setToolTip(currentText());
}

void DropDown::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    refreshText();
}

void DropDown::showMenu() {
    // A window of its own, made on first use.
    if (!menu_) menu_ = new QMenu;
    menu_->clear();
    for (int i = 0; i < count(); ++i) {
        QAction* a = menu_->addAction(itemText(i));
        a->setCheckable(true);
        a->setChecked(i == current_);
        connect(a, &QAction::triggered, this, [this, i] { choose(i); });
    }
    menu_->popup(menuPosition());
}

QPoint DropDown::menuPosition() const {
    const QPoint below(0, height());
    // Inside a FitBox the button lives in a scene: map through the view that shows it, so the
    // menu opens under the button as drawn.
    QWidget* top = window();
    if (QGraphicsProxyWidget* proxy = top->graphicsProxyWidget(); proxy && proxy->scene()) {
        const QList<QGraphicsView*> views = proxy->scene()->views();
        if (!views.isEmpty()) {
            QGraphicsView* view = views.front();
            const QPointF inScene = proxy->mapToScene(QPointF(mapTo(top, below)));
            return view->viewport()->mapToGlobal(view->mapFromScene(inScene));
        }
    }
    return mapToGlobal(below);
}

}  // namespace qm::app
