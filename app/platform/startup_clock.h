#pragma once
// Time since the program started (for the start-up log line).
#include <QElapsedTimer>

namespace qm::app {

// Started on first use; main() touches it first thing.
inline QElapsedTimer& startupClock() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

}  // namespace qm::app
