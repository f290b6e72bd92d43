#pragma once
// The URL launcher: opens web links in the platform's browser. Only absolute http and https
// links with a host are opened; anything else (a translation file pointing a link key at
// "file:", a script or a bare word) is refused, so a link text can never run something local.
//
// Tests replace the opener so no browser starts.
#include <QString>
#include <QUrl>
#include <functional>

namespace qm::app {

// Whether `url` is an absolute http(s) link with a host.
bool isWebLink(const QUrl& url);

class UrlLauncher {
public:
    using Opener = std::function<bool(const QUrl&)>;

    static UrlLauncher& instance();

    // Whether the link can be opened: a web link, and an opener is there.
    bool canLaunch(const QUrl& url) const;
    // Opens the link; false when it is no web link or the platform refused it.
    bool launch(const QUrl& url);

    // Tests: what opens links (nullptr restores the platform's browser).
    void setOpenerForTests(Opener opener) { opener_ = std::move(opener); }

private:
    UrlLauncher() = default;
    Opener opener_;
};

}  // namespace qm::app
