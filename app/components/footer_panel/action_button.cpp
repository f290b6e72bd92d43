/*
 * A primary-coloured push button with a white glyph and a translated label. restyle() and
 * retranslate() run once in the constructor and again on every theme or language change. key_
 * keeps the untranslated label, so each translation starts from the key and not from the shown
 * text.
 */
#include "components/footer_panel/action_button.h"

#include <QGraphicsDropShadowEffect>

#include "platform/localization.h"
#include "platform/theme.h"

namespace qm::app {

ActionButton::ActionButton(ActionIcon icon, const QString& labelKey, QWidget* parent)
    : QPushButton(parent), icon_(icon), key_(labelKey) {
    setObjectName("actionButton");
    setCursor(Qt::PointingHandCursor);
    setIconSize(QSize(24, 24));
    setMinimumHeight(40);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 80));
    setGraphicsEffect(shadow);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &ActionButton::restyle);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ActionButton::retranslate);
    restyle();
    retranslate();
}

void ActionButton::restyle() {
    const QColor primary = ThemeSwitcher::instance().current().primary;
    // The glyph is drawn again on every restyle and is always white, whatever the theme.
    setIcon(actionIcon(icon_, Qt::white));
    setStyleSheet(QStringLiteral("QPushButton#actionButton { background: %1; color: white; border: none; "
                                 "border-radius: 4px; padding: 6px 16px 6px 12px; font-size: 14px; "
                                 "font-weight: 500; }"
                                 "QPushButton#actionButton:hover { background: %2; }"
                                 "QPushButton#actionButton:pressed { background: %3; }")
                      .arg(primary.name(), primary.lighter(110).name(), primary.darker(115).name()));
}

// The leading space separates the text from the icon.
void ActionButton::retranslate() { setText(QStringLiteral(" ") + tl(key_)); }

}  // namespace qm::app
