#pragma once
// The application object: the window titled "Quillmark" whose home is the home page, inside the
// element theme switcher (the palette follows the chosen theme) and the localisation service.
// Bottom messages cover the bottom edge of the window's content.
#include <QMainWindow>
#include <QObject>

#include "components/home_page/my_home_page.h"

namespace qm::app {

class MyApp : public QMainWindow {
    Q_OBJECT
public:
    explicit MyApp(MyHomePage::Services services = {}, QWidget* parent = nullptr);
    MyHomePage* home() const { return home_; }

private:
    MyHomePage* home_;
};

}  // namespace qm::app
