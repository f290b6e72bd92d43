#pragma once
// Where the count-down button's time comes from: the event loop's timers in the program, a hand
// that advances it in tests. Callbacks run on the UI thread.
#include <QObject>
#include <QtGlobal>
#include <functional>
#include <map>

class QElapsedTimer;

namespace qm::app {

class ButtonClock {
public:
    virtual ~ButtonClock() = default;
    // Milliseconds since some fixed start.
    virtual qint64 elapsedMs() const = 0;
    // Calls `fn` every `intervalMs` until cancelled; returns the handle for cancel().
    virtual int every(int intervalMs, std::function<void()> fn) = 0;
    // Stops a periodic call; an unknown or already cancelled handle is ignored.
    virtual void cancel(int handle) = 0;
};

// The event loop's timers and a monotonic clock.
ButtonClock& systemButtonClock();

// A clock that stands still until advance() moves it. Due calls run in time order; after each
// one the queued calls of the event loop are delivered, as they would be between two real ticks.
class ManualButtonClock : public ButtonClock {
public:
    qint64 elapsedMs() const override { return now_; }
    int every(int intervalMs, std::function<void()> fn) override;
    void cancel(int handle) override;
    void advance(qint64 ms);
    // Periodic calls now running.
    int active() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int interval;
        qint64 due;
        std::function<void()> fn;
    };
    qint64 now_ = 0;
    int next_ = 1;
    std::map<int, Entry> entries_;
};

}  // namespace qm::app
