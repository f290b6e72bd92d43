#pragma once
// The theme switcher: one light colour theme per element (theme ids 1 to 8, from the element's
// swatch) and a fallback theme for id 0 and any unknown id. The chosen id is remembered in the
// preference "selectedThemeId".
//
// Widgets read their colours from ThemeSwitcher::instance().current() (named roles) or from the
// application palette, which apply() keeps in step, and refresh on themeChanged().
#include <QColor>
#include <QMap>
#include <QObject>
#include <QPalette>

#include "utils/element_type.h"

namespace qm::app {

class Preferences;

struct Theme {
    int id = 0;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor background;
    QColor onBackground;
    QColor surface;
    QColor onSurface;

    // A palette for Qt widgets built from the roles (window = background, base = surface,
    // highlight = primary, button = secondary).
    QPalette palette() const;
};

// The theme of one element (its swatch: primary = shade 500, secondary = shade 100, ...).
Theme themeForElement(qm::ElementType element);
// The fallback light theme (for the user-defined element and unknown ids).
const Theme& fallbackTheme();
// Ids 1 to 8, one theme per element other than the user-defined one.
const QMap<int, Theme>& getThemeCollection();

class ThemeSwitcher : public QObject {
    Q_OBJECT
public:
    static ThemeSwitcher& instance();

    // Reads the remembered id (default 0: the fallback theme) and applies it.
    void init(Preferences* prefs = nullptr);

    const Theme& current() const { return current_; }
    int currentId() const { return currentId_; }
    // Switches to the theme of `id` (unknown ids give the fallback), remembers the id and
    // notifies when it changed.
    void setTheme(int id);
    // The theme of `id`, or the fallback.
    static const Theme& themeOf(int id);

signals:
    void themeChanged();

private:
    ThemeSwitcher();
    void apply();

    int currentId_ = 0;
    Theme current_;
    Preferences* prefs_ = nullptr;
};

// A colour of the ten-shade palette as a QColor.
inline QColor argb(std::uint32_t v) { return QColor::fromRgba(v); }

}  // namespace qm::app
