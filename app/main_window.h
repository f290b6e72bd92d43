/*
 * Declares that bare main window, built with an optional parent.
 */
#pragma once
#include <QMainWindow>

namespace qm::app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace qm::app
