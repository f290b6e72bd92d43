/*
 * Provides two ButtonClock implementations. The system clock runs a QTimer for each periodic call,
 * parented to a private QObject and looked up by an integer handle that starts at 1, so 0 never
 * names a call. The manual clock keeps due times and runs its calls only inside advance(), in time
 * order. After each call it delivers the posted events, so queued builds run as they would between
 * real ticks.
 */
#include "components/argon_timer_button/button_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <limits>

namespace qm::app {

namespace {

class SystemButtonClock : public ButtonClock {
public:
    SystemButtonClock() { started_.start(); }
    qint64 elapsedMs() const override { return started_.elapsed(); }

    int every(int intervalMs, std::function<void()> fn) override {
        auto* timer = new QTimer(&owner_);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(intervalMs);
        QObject::connect(timer, &QTimer::timeout, &owner_, std::move(fn));
        timer->start();
        const int handle = next_++;
        timers_[handle] = timer;
        return handle;
    }

    // deleteLater is used because a callback can cancel its own timer while that timer is still
    // emitting timeout.
    void cancel(int handle) override {
        auto it = timers_.find(handle);
        if (it == timers_.end()) return;
        it->second->stop();
        it->second->deleteLater();
        timers_.erase(it);
    }

private:
    QElapsedTimer started_;
    QObject owner_;
    std::map<int, QTimer*> timers_;
    int next_ = 1;
};

}  // namespace

// A function-local static, built on first use and shared by every button that passes no clock.
ButtonClock& systemButtonClock() {
    static SystemButtonClock clock;
    return clock;
}

int ManualButtonClock::every(int intervalMs, std::function<void()> fn) {
    const int handle = next_++;
    // Intervals below 1 become 1, so an entry can never stay due at the same instant and keep
    // advance() looping.
    entries_[handle] = Entry{std::max(1, intervalMs), now_ + std::max(1, intervalMs), std::move(fn)};
    return handle;
}

void ManualButtonClock::cancel(int handle) { entries_.erase(handle); }

// A 16 ms entry advanced by 50 runs at 16, 32 and 48 ms, and the clock then rests at 50.
void ManualButtonClock::advance(qint64 ms) {
    const qint64 end = now_ + ms;
    for (;;) {
        // The earliest due call (the lower handle first on a tie: it was started first).
        int handle = 0;
        qint64 due = std::numeric_limits<qint64>::max();
        for (const auto& [h, e] : entries_)
            if (e.due < due) {
                due = e.due;
                handle = h;
            }
        // A handle of 0 means there are no entries.
        if (handle == 0 || due > end) break;
        now_ = due;
        Entry& e = entries_[handle];
        e.due += e.interval;
        // The copy keeps the callable alive if it erases its own entry.
        const std::function<void()> fn = e.fn;  // the call may cancel its own entry
        fn();
        QCoreApplication::sendPostedEvents();
    }
    now_ = end;
    QCoreApplication::sendPostedEvents();
}

}  // namespace qm::app
