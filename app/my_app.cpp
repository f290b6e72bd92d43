/*
 * Builds the top-level window around the home page and makes that page the host of the bottom
 * message bar. The window palette follows the current theme, both at start-up and on every theme
 * change.
 */
#include "my_app.h"

#include "platform/bottom_messages.h"
#include "platform/theme.h"

namespace qm::app {

MyApp::MyApp(MyHomePage::Services services, QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Quillmark"));
    home_ = new MyHomePage(std::move(services), this);
    setCentralWidget(home_);
    messages().attach(home_);
    setPalette(ThemeSwitcher::instance().current().palette());
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this,
            [this] { setPalette(ThemeSwitcher::instance().current().palette()); });
}

}  // namespace qm::app
