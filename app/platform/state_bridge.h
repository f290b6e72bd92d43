#pragma once
// The bridge from GlobalState's plain listeners to Qt: one listener that emits changed() on
// every notification, synchronously, on the UI thread. Every panel that shows the build
// connects to changed() and refreshes itself:
//
//     connect(&StateBridge::instance(), &StateBridge::changed, this, &MyPanel::refresh);
//
// It registers after the recomputation listener, so panels always read fresh results.
#include <QObject>

namespace qm::app {

class StateBridge : public QObject {
    Q_OBJECT
public:
    static StateBridge& instance();
    ~StateBridge() override;

    // Registers the listener again (after GlobalState::resetForTests dropped it).
    void reattach();

signals:
    void changed();

private:
    StateBridge();
    int handle_ = -1;
};

}  // namespace qm::app
