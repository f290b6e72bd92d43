#pragma once
// The floating speed-dial button of the main frame, bottom right over the page body. It holds
// the body's scroll area (to scroll the page to panels) and the opener of the showcase import
// dialog. Entries are added to menu(); the button opens it.
#include <QPointer>
#include <QToolButton>
#include <functional>

class QMenu;
class QScrollArea;

namespace qm::app {

class FloatingAction : public QToolButton {
    Q_OBJECT
public:
    FloatingAction(QScrollArea* scrollController, std::function<void()> onImportUid, QWidget* parent);

    QMenu* menu() const { return menu_; }
    QScrollArea* scrollController() const { return scrollController_; }
    const std::function<void()>& onImportUid() const { return onImportUid_; }

    // Keeps the button at the bottom-right corner of its parent.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyle();

    QPointer<QScrollArea> scrollController_;
    std::function<void()> onImportUid_;
    QMenu* menu_;
};

}  // namespace qm::app
