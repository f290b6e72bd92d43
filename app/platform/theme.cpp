/*
 * Builds colour themes and switches the running application between them. themeForElement derives
 * a theme from an element's swatch, getThemeCollection keeps those themes in a map keyed by theme
 * id and built on first use, and fallbackTheme covers id 0 and any id missing from that map.
 * ThemeSwitcher is one shared object holding the current id and theme. init must run first: it
 * attaches the preferences store, reads the remembered id and applies that theme. After that,
 * setTheme stores each requested id and, when the id actually changes, swaps the theme, pushes its
 * palette to the application and emits themeChanged.
 */
#include "platform/theme.h"

#include <QApplication>

#include "platform/preferences.h"
#include "utils/palette.h"

namespace qm::app {

// Roles not set here keep the values of a default-constructed QPalette. The disabled text roles
// reuse the translucent black of the placeholder text.
QPalette Theme::palette() const {
    QPalette p;
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, background);
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 0x61));
    p.setColor(QPalette::Button, secondary);
    p.setColor(QPalette::ButtonText, onSecondary);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, onPrimary);
    p.setColor(QPalette::Link, primary);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, onSurface);
    p.setColor(QPalette::BrightText, onPrimary);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 0, 0x61));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 0, 0x61));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 0, 0, 0x61));
    return p;
}

// The element's info must carry a swatch, because its colour pointer is dereferenced without a
// check.
Theme themeForElement(qm::ElementType element) {
    const Swatch& s = *qm::info(element).color;
    Theme t;
    t.id = qm::themeId(element);
    t.primary = argb(s.shade(500));
    t.onPrimary = Qt::white;
    t.secondary = argb(s.shade(100));
    t.onSecondary = Qt::black;
    t.error = argb(qm::palette::yellow.primary());
    t.onError = argb(s.shade(700));
    t.background = Qt::white;
    t.onBackground = argb(s.shade(50));
    t.surface = Qt::white;
    t.onSurface = Qt::black;
    return t;
}

// The lambda runs only on the first call, and every later call returns the same object, so the
// reference stays valid for the rest of the program.
const Theme& fallbackTheme() {
    // The default light scheme of the current Material generation.
    static const Theme t = [] {
        Theme f;
        f.id = 0;
        f.primary = QColor(0x67, 0x50, 0xA4);
        f.onPrimary = Qt::white;
        f.secondary = QColor(0xE8, 0xDE, 0xF8);  // secondary container: keeps the app bar light
        f.onSecondary = QColor(0x1D, 0x19, 0x2B);
        f.error = QColor(0xB3, 0x26, 0x1E);
        f.onError = Qt::white;
        f.background = QColor(0xFF, 0xFB, 0xFE);
        f.onBackground = QColor(0x1C, 0x1B, 0x1F);
        f.surface = QColor(0xFF, 0xFB, 0xFE);
        f.onSurface = QColor(0x1C, 0x1B, 0x1F);
        return f;
    }();
    return t;
}

const QMap<int, Theme>& getThemeCollection() {
    static const QMap<int, Theme> themes = [] {
        QMap<int, Theme> m;
        // Elements whose themeId is 0 or below are skipped, so themeOf sends them to the fallback.
        // If two elements share an id, QMap::insert keeps the later one.
        for (qm::ElementType e : qm::kAllElementTypes)
            if (qm::themeId(e) > 0) m.insert(qm::themeId(e), themeForElement(e));
        return m;
    }();
    return themes;
}

ThemeSwitcher& ThemeSwitcher::instance() {
    static ThemeSwitcher* s = new ThemeSwitcher();  // lives as long as the program
    return *s;
}

// Starting from the fallback means current() is usable before init, and it agrees with the initial
// currentId_ of 0.
ThemeSwitcher::ThemeSwitcher() : current_(fallbackTheme()) {}

const Theme& ThemeSwitcher::themeOf(int id) {
    const auto& c = getThemeCollection();
    const auto it = c.constFind(id);
    // The returned reference points into the static map or to the fallback, and both outlive every
    // caller.
    return it == c.constEnd() ? fallbackTheme() : *it;
}

void ThemeSwitcher::init(Preferences* prefs) {
    prefs_ = prefs ? prefs : &Preferences::instance();
    // A missing stored value gives 0, which selects the fallback theme.
    currentId_ = prefs_->getInt(prefkeys::selectedThemeId).value_or(0);
    current_ = themeOf(currentId_);
    apply();
    // This emits even when the stored id equals the previous one, unlike setTheme.
    emit themeChanged();
}

void ThemeSwitcher::setTheme(int id) {
    // The id is saved before the equality check, so choosing the current theme again still stores
    // it; for example, setTheme(3) while 3 is current writes 3 and returns without emitting.
    // Before init, prefs_ is null and nothing is saved.
    if (prefs_) prefs_->setInt(prefkeys::selectedThemeId, id);
    if (id == currentId_) return;
    currentId_ = id;
    current_ = themeOf(id);
    apply();
    emit themeChanged();
}

void ThemeSwitcher::apply() {
    // Only a QApplication receives the palette. Under a plain QCoreApplication, current_ still
    // changes but no palette is set.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setPalette(current_.palette());
}

}  // namespace qm::app
