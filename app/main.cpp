#include <QApplication>
#include <QScreen>

#include "calculator/global_state.h"
#include "my_app.h"
#include "platform/app_settings.h"
#include "platform/bundle.h"
#include "platform/core_link.h"
#include "platform/localization.h"
#include "platform/startup_clock.h"
#include "platform/theme.h"

namespace {
// Creates the build state first, so its recomputation listener exists before any component.
void setDebug() { qm::GlobalState::instance(); }
}  // namespace

int main(int argc, char** argv) {
    qm::app::startupClock();
    setDebug();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillmark");
    QApplication::setOrganizationName("Quillmark");
    qm::app::locateBundle();
    qm::app::loadAppSettings();
    qm::app::installBackgroundScheduler();
    qm::app::Localization::instance().init();
    qm::app::ThemeSwitcher::instance().init();

    qm::app::MyApp window;
    // 1400 x 1000, or the screen's room when it is smaller.
    QSize size(1400, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size());
    window.resize(size);
    window.show();
    return app.exec();
}
