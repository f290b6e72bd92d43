#include "platform/url_launcher.h"

#include <QDesktopServices>

#include "utils/log.h"

namespace qm::app {

bool isWebLink(const QUrl& url) {
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

UrlLauncher& UrlLauncher::instance() {
    static UrlLauncher launcher;
    return launcher;
}

bool UrlLauncher::canLaunch(const QUrl& url) const { return isWebLink(url); }

bool UrlLauncher::launch(const QUrl& url) {
    if (!canLaunch(url)) {
        qm::logger().e("refused to open a link that is no web link");
        return false;
    }
    // An opener installed through setOpenerForTests replaces QDesktopServices.
    return opener_ ? opener_(url) : QDesktopServices::openUrl(url);
}

}  // namespace qm::app
