#pragma once
// The sponsor page.
// Until its content is built, the page is its title bar (FullPage) over an empty body.
#include <QWidget>

namespace qm::app {

class DonatePage : public QWidget {
public:
    // The title key of its full page.
    static constexpr const char* kTitle = "Buy Me a Coffee";
    explicit DonatePage(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("DonatePage"); }
};

}  // namespace qm::app
