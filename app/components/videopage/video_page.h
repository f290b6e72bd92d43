#pragma once
// The recommended videos of the makers' content server.
// Until its content is built, the page is its title bar (FullPage) over an empty body.
#include <QWidget>

namespace qm::app {

class VideoPage : public QWidget {
public:
    // The title key of its full page.
    static constexpr const char* kTitle = "Recommended Video";
    explicit VideoPage(QWidget* parent = nullptr) : QWidget(parent) { setObjectName("VideoPage"); }
};

}  // namespace qm::app
