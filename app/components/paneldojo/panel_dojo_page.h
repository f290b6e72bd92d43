#pragma once
// The community builds page: verified, community and saved builds.
// Until its content is built, the page is its title bar (FullPage) over an empty body.
#include <QWidget>

namespace qm::app {

class PanelDojoPage : public QWidget {
public:
    // The title key of its full page.
    static constexpr const char* kTitle = "Panel Dojo";
    explicit PanelDojoPage(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("PanelDojoPage"); }
};

}  // namespace qm::app
