#pragma once
// Work that the program starts without waiting for it (detail files of the catalogues). The core
// has no event loop: by default tasks wait in a queue until runBackgroundTasks, and the app
// installs a scheduler that posts them to its own loop, so they run after the current step.
#include <cstddef>
#include <functional>

namespace qm {

using BackgroundTask = std::function<void()>;
using BackgroundScheduler = std::function<void(BackgroundTask)>;

// Hands the task to the scheduler (the default queue when none is installed).
void runInBackground(BackgroundTask task);
// Installs a scheduler; an empty one restores the default queue. Returns the previous one.
BackgroundScheduler setBackgroundScheduler(BackgroundScheduler scheduler);
// Runs the queued tasks in order, including tasks they queue; returns how many ran. A task that
// throws is logged and the rest still run.
std::size_t runBackgroundTasks();

}  // namespace qm
