#include <QApplication>

#include "main_window.h"
#include "platform/bundle.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillmark");
    QApplication::setOrganizationName("Quillmark");
    qm::app::locateBundle();

    qm::app::MainWindow window;
    window.resize(1400, 1000);
    window.show();
    return app.exec();
}
