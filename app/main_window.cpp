/*
 * A bare main window: its constructor only sets the title.
 */
#include "main_window.h"

namespace qm::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Quillmark"); }

}  // namespace qm::app
