#pragma once
// The toolbox page: outside web sites for players of Vellmar.
// Until its content is built, the page is its title bar (FullPage) over an empty body.
#include <QWidget>

namespace qm::app {

class WebsitePage : public QWidget {
public:
    // The title key of its full page.
    static constexpr const char* kTitle = "Vellmar toolbox";
    explicit WebsitePage(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("WebsitePage"); }
};

}  // namespace qm::app
