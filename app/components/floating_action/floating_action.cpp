/*
 * Shows a 56 px "+" button at the bottom-right of its parent and pops its menu up above it.
 * place() recomputes the position when the parent is resized (through an event filter installed on
 * the parent) and when a bottom message shows or hides, moving the button up by however much the
 * message bar overlaps the parent's bottom edge. restyle() applies the theme colours again on each
 * theme change.
 */
#include "components/floating_action/floating_action.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMenu>
#include <QScrollArea>

#include "platform/bottom_messages.h"
#include "platform/theme.h"

namespace qm::app {

FloatingAction::FloatingAction(QScrollArea* scrollController, std::function<void()> onImportUid, QWidget* parent)
    : QToolButton(parent), scrollController_(scrollController), onImportUid_(std::move(onImportUid)), menu_(new QMenu(this)) {
    setObjectName("floatingAction");
    setFixedSize(56, 56);
    setText(QStringLiteral("+"));
    setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 90));
    setGraphicsEffect(shadow);
    connect(this, &QToolButton::clicked, this, [this] {
        // The menu opens upward, offset by its own height; with an empty menu a click does
        // nothing.
        if (!menu_->isEmpty()) menu_->popup(mapToGlobal(QPoint(0, -menu_->sizeHint().height())));
    });
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &FloatingAction::restyle);
    restyle();
    if (parent) parent->installEventFilter(this);
    // Stay above a bottom message, as it covers the bottom edge.
    connect(&messages(), &BottomMessages::messageShown, this, &FloatingAction::place);
    // Queued, so place() runs from the event loop after the hide call has returned, not inside it.
    connect(&messages(), &BottomMessages::messageHidden, this, &FloatingAction::place, Qt::QueuedConnection);
    place();
}

void FloatingAction::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    setStyleSheet(QStringLiteral("QToolButton#floatingAction { background: %1; color: %2; border: none; "
                                 "border-radius: 16px; font-size: 26px; }")
                      .arg(t.primary.name(), t.onPrimary.name()));
}

void FloatingAction::place() {
    if (!parentWidget()) return;
    int bottom = parentWidget()->height();
    // The overlap counts only when the bar is visible in the same window as the button.
    if (QWidget* bar = messages().bar(); bar && bar->isVisible() && bar->window() == window()) {
        const QPoint barTop = bar->mapToGlobal(QPoint(0, 0));
        const QPoint ownBottom = parentWidget()->mapToGlobal(QPoint(0, parentWidget()->height()));
        // Example: the parent's bottom at global y 800 and the bar's top at 740 raise the bottom
        // edge used for placement by 60 px.
        if (barTop.y() < ownBottom.y()) bottom -= ownBottom.y() - barTop.y();
    }
    // 24 px margin from the right and bottom edges.
    move(parentWidget()->width() - width() - 24, bottom - height() - 24);
    // Raising keeps the button above sibling widgets of the page body.
    raise();
}

bool FloatingAction::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    // Resize events are only observed; the base class decides what happens to the event.
    return QToolButton::eventFilter(watched, event);
}

}  // namespace qm::app
