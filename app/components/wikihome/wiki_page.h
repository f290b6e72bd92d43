#pragma once
// The in-app wiki page. For now it names the current character (the build variable
// currentcharacter) in the UI language; the character, weapon and artifact lists come later.
#include <QWidget>

class QLabel;

namespace qm::app {

class WikiPage : public QWidget {
    Q_OBJECT
public:
    explicit WikiPage(QWidget* parent = nullptr);
    QString characterNameText() const;

private:
    void refresh();
    QLabel* name_;
};

}  // namespace qm::app
